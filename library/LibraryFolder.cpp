// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryFolder.h"

#include "DocumentStream.h"
#include "Settings.h"
#include "Stream.h"

#include "NativeNames.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Magic, current-page index, last-page index and the page name's short string.
constexpr int NameHeaderSize = HeaderSize + 4 + 4 + 1 + LibraryPageNameMax;
} // namespace

std::optional<QString> ReadLibraryPageName(const QString& path) {
  QFile file;
  const int fd = ::open(NativeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    if (fd >= 0) ::close(fd);
    return std::nullopt;
  }
  const QByteArray bytes = file.read(NameHeaderSize);
  try {
    TStreamReader stream(bytes);
    if (!ReadHeader(stream).IsVelto) return std::nullopt;
    stream.ReadI32();
    stream.ReadI32();
    return stream.ReadShortString(LibraryPageNameMax);
  } catch (const TReadError&) {
    return std::nullopt;
  }
}

std::vector<TLibraryPageRef> ScanLibraryFolder(const QString& folder, QStringList* skipped,
                                               QString* unreadable) {
  std::vector<TLibraryPageRef> pages;
  // An empty path would list the working folder.
  if (folder.isEmpty() || !IsExistingFolder(folder)) return pages;
  // Listed as the system names the files, so that a name that is not UTF-8 is found again.
  DIR* dir = ::opendir(NativeName(folder).constData());
  if (!dir) {
    if (unreadable) *unreadable = QString::fromLocal8Bit(std::strerror(errno));
    return pages;
  }
  const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
  QStringList names;
  while (const dirent* entry = ::readdir(dir))
    names << NameFromNative(entry->d_name);
  ::closedir(dir);
  names.sort();
  for (const QString& fileName : names) {
    // The extension is matched in any letter case.
    if (!fileName.endsWith(QStringLiteral(".LIB"), Qt::CaseInsensitive) || fileName.size() < 5)
      continue;
    const QString path = base + fileName;
    if (!IsExistingFile(path)) continue;
    if (const std::optional<QString> name = ReadLibraryPageName(path))
      pages.push_back({*name, path});
    else if (skipped)
      *skipped << DisplayName(fileName);
  }
  std::stable_sort(pages.begin(), pages.end(),
                   [](const TLibraryPageRef& a, const TLibraryPageRef& b) {
                     const int byName = a.Name.compare(b.Name, Qt::CaseInsensitive);
                     return byName != 0 ? byName < 0 : a.Path < b.Path;
                   });
  return pages;
}

QString NextLibraryFileName(const QString& folder) {
  const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
  for (int n = 1;; ++n) {
    const QString path = base + QStringLiteral("LIB%1.LIB").arg(n);
    if (!PathExists(path)) return path;
  }
}

QString LibraryFolderPath(const TBiboEintrag& entry) {
  // A record whose folder was never chosen names no folder, not the root.
  if (entry.Folder.isEmpty()) return {};
  QString folder = QDir::fromNativeSeparators(entry.Folder);
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}
