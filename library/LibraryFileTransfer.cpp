// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryFileTransfer.h"

#include "LibraryFolder.h"
#include "SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {
QString WithSlash(const QString& folder) {
  const QString path = QDir::fromNativeSeparators(folder);
  return path.endsWith(u'/') ? path : path + u'/';
}

bool SameFolder(const QString& a, const QString& b) {
  const QString left = QFileInfo(a).canonicalFilePath();
  return !left.isEmpty() && left == QFileInfo(b).canonicalFilePath();
}
} // namespace

TLibraryFileListing ListLibraryFiles(const QString& folder) {
  TLibraryFileListing listing;
  listing.State = LibraryFolderState(folder);
  if (listing.State != TFolderState::Present) return listing;
  const QFileInfoList all = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
  for (const QFileInfo& info : all) {
    if (info.suffix().compare(QStringLiteral("LIB"), Qt::CaseInsensitive) != 0) continue;
    const QString path = info.absoluteFilePath();
    listing.Files.push_back({ReadLibraryPageName(path).value_or(QString()), info.fileName(), path});
  }
  std::stable_sort(listing.Files.begin(), listing.Files.end(),
                   [](const TLibraryFileRow& a, const TLibraryFileRow& b) {
                     const int byName = a.PageName.compare(b.PageName, Qt::CaseInsensitive);
                     if (byName != 0) return byName < 0;
                     return a.FileName.compare(b.FileName, Qt::CaseInsensitive) < 0;
                   });
  return listing;
}

QString LibraryTransferTarget(const QString& source, const QString& targetFolder) {
  const QString target = WithSlash(targetFolder) + QFileInfo(source).fileName();
  return QFileInfo::exists(target) ? NextLibraryFileName(WithSlash(targetFolder)) : target;
}

TTransferOutcome TransferLibraryFile(const QString& source, const QString& targetFolder,
                                     TTransferKind kind) {
  TTransferOutcome outcome;
  outcome.Source = source;
  if (kind == TTransferKind::Move && SameFolder(QFileInfo(source).absolutePath(), targetFolder))
    return outcome;
  QByteArray bytes;
  QString why;
  if (!ReadWholeFile(source, bytes, &why)) {
    outcome.Error = why;
    return outcome;
  }
  if (LibraryFolderState(targetFolder) != TFolderState::Present) {
    outcome.Error = QDir::toNativeSeparators(targetFolder);
    return outcome;
  }
  const QString target = LibraryTransferTarget(source, targetFolder);
  if (!WriteFileSafely(target, bytes, false, &why)) {
    outcome.Error = why;
    return outcome;
  }
  outcome.Target = target;
  if (kind == TTransferKind::Move) {
    outcome.SourceRemoved = DeleteLibraryFile(source, &why);
    if (!outcome.SourceRemoved) outcome.Error = why;
  }
  return outcome;
}

bool DeleteLibraryFile(const QString& path, QString* why) {
  QFile file(path);
  if (file.remove() || !file.exists()) return true;
  if (why) *why = file.errorString();
  return false;
}
