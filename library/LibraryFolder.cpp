// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryFolder.h"

#include "DocumentStream.h"
#include "Settings.h"
#include "Stream.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace {
// Magic, current-page index, last-page index and the page name's short string.
constexpr int NameHeaderSize = HeaderSize + 4 + 4 + 1 + LibraryPageNameMax;
} // namespace

std::optional<QString> ReadLibraryPageName(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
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

std::vector<TLibraryPageRef> ScanLibraryFolder(const QString& folder, QStringList* skipped) {
  std::vector<TLibraryPageRef> pages;
  // An empty path would list the working folder.
  if (folder.isEmpty()) return pages;
  QDir dir(folder);
  if (!dir.exists()) return pages;
  // Name filters follow the file system's letter case; the extension is matched here instead.
  const QFileInfoList all = dir.entryInfoList(QDir::Files, QDir::Name);
  for (const QFileInfo& info : all) {
    if (info.suffix().compare(QStringLiteral("LIB"), Qt::CaseInsensitive) != 0) continue;
    const QString path = info.absoluteFilePath();
    if (const std::optional<QString> name = ReadLibraryPageName(path))
      pages.push_back({*name, path});
    else if (skipped)
      *skipped << info.fileName();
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
    if (!QFileInfo::exists(path)) return path;
  }
}

QString LibraryFolderPath(const TBiboEintrag& entry) {
  // A record whose folder was never chosen names no folder, not the root.
  if (entry.Folder.isEmpty()) return {};
  QString folder = QDir::fromNativeSeparators(entry.Folder);
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}
