#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks Velto as installed with `cmake --install`, one part per call:
#   InstallTest.sh install BUILD PREFIX        install the build into PREFIX, check the files
#   InstallTest.sh desktop PREFIX              the menu entry passes desktop-file-validate
#   InstallTest.sh mime PREFIX FIXTURES        the file types, as the desktop's MIME database
#                                              sees them through xdg-mime
#   InstallTest.sh cli PREFIX FIXTURES         the installed programs, run outside the sources
# A part whose tool is missing ends with exit code 77 and says which tool.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip_without() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
}
# The width and height of a PNG file, from its header.
png_size() {
  local bytes
  bytes=($(od -An -tu1 -j16 -N8 "$1"))
  echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

part=$1
shift
case "$part" in
install)
  build=$1 prefix=$2
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
  for file in bin/velto70 bin/velto-cli share/velto/SPRACHE.INI share/velto/TITEL.BMP \
    share/velto/help/velto70_de.html share/velto/help/velto70_en.html \
    share/velto/help/velto70_fr.html share/applications/velto70.desktop \
    share/mime/packages/velto70.xml share/thumbnailers/velto70.thumbnailer \
    share/icons/hicolor/scalable/apps/velto70.svg share/man/man1/velto70.1.gz \
    share/man/man1/velto-cli.1.gz share/doc/velto/copyright; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
  done
  for size in 16 22 24 32 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/velto70.png"
    [ -s "$icon" ] || fail "the ${size}x${size} icon is not installed"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon")"
  done
  gzip -dc "$prefix/share/man/man1/velto-cli.1.gz" | grep -q '^\.TH VELTO-CLI 1' ||
    fail "velto-cli.1.gz is no manual page"
  ;;
desktop)
  prefix=$1
  skip_without desktop-file-validate
  desktop-file-validate "$prefix/share/applications/velto70.desktop" ||
    fail "desktop-file-validate rejects velto70.desktop"
  ;;
mime)
  prefix=$1 fixtures=$2
  skip_without update-mime-database xdg-mime gio
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # A data folder of its own, as a user's ~/.local/share, with only Velto's types added to
  # the system's database.
  mkdir -p "$work/data/mime/packages" "$work/files"
  cp "$prefix/share/mime/packages/velto70.xml" "$work/data/mime/packages/"
  XDG_DATA_HOME="$work/data" update-mime-database "$work/data/mime" || fail "update-mime-database rejects velto70.xml"
  library=$(find "$prefix/share/velto/BIBO" -name '*.LIB' | head -n 1)
  [ -n "$library" ] || fail "no library page is installed"
  cp "$fixtures/drawing.vlt7" "$work/files/drawing.vlt7"
  cp "$fixtures/drawing.vlt7" "$work/files/OLD.VLT"
  cp "$fixtures/drawing.vlt7" "$work/files/drawing-without-extension"
  cp "$fixtures/page.blt" "$work/files/page.blt"
  cp "$fixtures/sheet.sbk" "$work/files/sheet.sbk"
  cp "$fixtures/sheet.sbk" "$work/files/sheet-without-extension"
  cp "$library" "$work/files/symbols.LIB"
  cp "$library" "$work/files/symbols.lib"
  # GNOME's way of asking: xdg-mime then reads the shared MIME database through GIO, as file
  # managers do.
  query() {
    env XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$work/data" XDG_DATA_DIRS=/usr/share \
      GIO_USE_VFS=local xdg-mime query filetype "$1" 2>/dev/null
  }
  while read -r file expected; do
    got=$(query "$work/files/$file")
    [ "$got" = "$expected" ] || fail "$file is \"$got\", not $expected"
    echo "$file: $got"
  done <<'TYPES'
drawing.vlt7 application/x-velto-document
OLD.VLT application/x-velto-document
drawing-without-extension application/x-velto-document
page.blt application/x-velto-page
sheet.sbk application/x-velto-form-sheet
sheet-without-extension application/x-velto-form-sheet
symbols.LIB application/x-velto-library
symbols.lib application/x-velto-library
TYPES
  ;;
cli)
  prefix=$1 fixtures=$2
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # A copy of the installation, whose language file this part changes.
  cp -a "$prefix" "$work/prefix"
  prefix=$work/prefix
  cp "$fixtures/drawing.vlt7" "$fixtures/page.blt" "$fixtures/sheet.sbk" "$work/"
  cd "$work"
  "$prefix/bin/velto70" --version | grep -qx 'velto70 (Velto) [0-9.]*' ||
    fail "velto70 --version"
  "$prefix/bin/velto-cli" --version | grep -qx 'velto-cli (Velto) [0-9.]*' ||
    fail "velto-cli --version"
  # The installed tool reads its language from the installed program folder.
  printf '[Sprache]\r\nSprache=1\r\n' >"$prefix/share/velto/SPRACHE.INI"
  "$prefix/bin/velto-cli" --help | head -n 1 | grep -q '^Usage: velto-cli' ||
    fail "the installed velto-cli does not read its SPRACHE.INI"
  "$prefix/bin/velto-cli" convert drawing.vlt7 converted.vlt7 || fail "convert failed"
  # The length byte 7 and "VELTO70".
  [ "$(head -c 8 converted.vlt7 | od -An -tx1 | tr -d ' \n')" = 0756454c544f3730 ] ||
    fail "converted.vlt7 is no current document"
  "$prefix/bin/velto-cli" info converted.vlt7 >/dev/null || fail "info cannot read the result"
  # The thumbnailer's own command line, as a file manager runs it.
  exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/thumbnailers/velto70.thumbnailer")
  for input in drawing.vlt7 page.blt sheet.sbk; do
    command=${exec_line//%i/$work/$input}
    command=${command//%o/$work/$input.png}
    command=${command//%s/256}
    PATH="$prefix/bin:$PATH" eval "$command" || fail "the thumbnailer fails on $input"
    size=$(png_size "$input.png")
    width=${size%x*} height=${size#*x}
    [ "$width" = 256 ] || [ "$height" = 256 ] || fail "the thumbnail of $input is $size"
    [ "$width" -le 256 ] && [ "$height" -le 256 ] || fail "the thumbnail of $input is $size"
  done
  ;;
*)
  fail "unknown part $part"
  ;;
esac
echo "$part: passed"
