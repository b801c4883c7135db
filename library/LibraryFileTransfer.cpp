// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryFileTransfer.h"

#include "LibraryFolder.h"
#include "SafeFileWriter.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {
// Converts to '/' separators and adds one trailing slash only when it is missing; for example,
// "C:\Lib" becomes "C:/Lib/".
QString WithSlash(const QString& folder) {
  const QString path = QDir::fromNativeSeparators(folder);
  return path.endsWith(u'/') ? path : path + u'/';
}

// canonicalFilePath is empty for a path that does not exist. Two missing folders therefore never
// count as the same.
bool SameFolder(const QString& a, const QString& b) {
  const QString left = QFileInfo(a).canonicalFilePath();
  return !left.isEmpty() && left == QFileInfo(b).canonicalFilePath();
}
} // namespace

TLibraryFileListing ListLibraryFiles(const QString& folder) {
  TLibraryFileListing listing;
  listing.State = LibraryFolderState(folder);
  // A folder that is not present yields its state with an empty file list.
  if (listing.State != TFolderState::Present) return listing;
  const QFileInfoList all = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
  for (const QFileInfo& info : all) {
    // Only files whose suffix is LIB, in any case, are listed.
    if (info.suffix().compare(QStringLiteral("LIB"), Qt::CaseInsensitive) != 0) continue;
    const QString path = info.absoluteFilePath();
    // A file whose page name cannot be read is still listed, with an empty page name.
    listing.Files.push_back({ReadLibraryPageName(path).value_or(QString()), info.fileName(), path});
  }
  // In the user's alphabet, so that "Schütze" comes before "Schutzgeräte" in German.
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  collator.setNumericMode(true);
  // Sorts by page name, then by file name. Numeric mode puts "2" before "10", and the stable sort
  // keeps the directory order for ties.
  std::stable_sort(listing.Files.begin(), listing.Files.end(),
                   [&](const TLibraryFileRow& a, const TLibraryFileRow& b) {
                     const int byName = collator.compare(a.PageName, b.PageName);
                     if (byName != 0) return byName < 0;
                     return collator.compare(a.FileName, b.FileName) < 0;
                   });
  return listing;
}

QString LibraryTransferTarget(const QString& source, const QString& targetFolder) {
  const QString target = WithSlash(targetFolder) + QFileInfo(source).fileName();
  // On a name clash, NextLibraryFileName picks a new name in the target folder, so an existing
  // file is never overwritten.
  return QFileInfo::exists(target) ? NextLibraryFileName(WithSlash(targetFolder)) : target;
}

TTransferOutcome TransferLibraryFile(const QString& source, const QString& targetFolder,
                                     TTransferKind kind) {
  TTransferOutcome outcome;
  outcome.Source = source;
  // A move into the folder the file already lives in does nothing: Target and Error both stay
  // empty.
  if (kind == TTransferKind::Move && SameFolder(QFileInfo(source).absolutePath(), targetFolder))
    return outcome;
  QByteArray bytes;
  QString why;
  if (!ReadWholeFile(source, bytes, &why)) {
    outcome.Error = why;
    return outcome;
  }
  if (LibraryFolderState(targetFolder) != TFolderState::Present) {
    // In this case Error holds only the target folder's path.
    outcome.Error = QDir::toNativeSeparators(targetFolder);
    return outcome;
  }
  const QString target = LibraryTransferTarget(source, targetFolder);
  if (!WriteFileSafely(target, bytes, false, &why)) {
    outcome.Error = why;
    return outcome;
  }
  outcome.Target = target;
  // The source is deleted only after the target has been written, so a failure leaves two copies
  // rather than none.
  if (kind == TTransferKind::Move) {
    outcome.SourceRemoved = DeleteLibraryFile(source, &why);
    if (!outcome.SourceRemoved) outcome.Error = why;
  }
  return outcome;
}

bool DeleteLibraryFile(const QString& path, QString* why) {
  QFile file(path);
  // A file that is already gone also counts as deleted.
  if (file.remove() || !file.exists()) return true;
  if (why) *why = file.errorString();
  return false;
}
