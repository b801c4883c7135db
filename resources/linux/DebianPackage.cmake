# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder, or `scripts/velto.sh package`.
# It holds what `cmake --install` puts under /usr; dpkg's triggers of the desktop, MIME and
# icon databases pick up the new files, so the package needs no scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velto)
set(CPACK_PACKAGE_VENDOR "Velto")
set(CPACK_PACKAGE_CONTACT "Velto developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for electrical circuit diagrams")
set(CPACK_PACKAGE_DESCRIPTION
  "Velto draws electrical circuit diagrams and similar technical line drawings on the pages\
 of a document, with components from libraries, automatic numbering, component lists,\
 printing and picture export. velto-cli converts, draws and examines the documents without\
 the editor.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link are found by dpkg-shlibdeps (Qt, zlib, libjpeg-turbo,
# giflib, the C++ runtime). The SVG support of Qt is loaded as a plug-in for the buttons'
# pictures and the help, and the fonts are asked for by name: neither is linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation")
include(CPack)
