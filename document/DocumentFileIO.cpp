// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentFileIO.h"

#include "ReadErrorTexts.h"
#include "SafeFileWriter.h"
#include "Stream.h"

namespace {
// Runs a reader over the file's bytes and turns what goes wrong into a file error.
template <typename TRead> TFileError ReadFileWith(const QString& path, TRead read) {
  QByteArray bytes;
  QString why;
  // When the file cannot be read, the reader never runs, and the target stays as the caller left
  // it.
  if (!ReadWholeFile(path, bytes, &why)) return {TFileError::CannotRead, path, why};
  try {
    // Only ForeignFile is told apart here. Accepted falls through to the empty, successful
    // TFileError.
    if (read(bytes) == TReadOutcome::ForeignFile) return {TFileError::ForeignFile, path, {}};
  } catch (const TReadError& e) {
    // Damaged data becomes a Damaged error carrying the reader's message and reason. Whatever the
    // reader added before the throw stays in the target.
    return {TFileError::Damaged, path, e.Message(), e.Reason()};
  } catch (const std::bad_alloc&) {
    // Running out of memory, for example on a huge stored count, is also reported as damage. It
    // carries the English text together with the reason.
    const TReasonText reason(txReadNoMemory);
    return {TFileError::Damaged, path, reason.In(lgEnglish), reason};
  }
  return {};
}
} // namespace

TFileError SaveDocumentFile(const QString& path, TDocument& document, TFileVariant variant,
                            bool keepFileInfo, bool isBackup) {
  const QByteArray bytes = WriteDocumentBytes(document, variant);
  QString why;
  if (!WriteFileSafely(path, bytes, keepFileInfo, &why))
    return {TFileError::CannotWrite, path, why};
  // Only the whole-document variant clears Modified, and a backup leaves it set.
  if (variant == TFileVariant::Document && !isBackup) document.Modified = false;
  return {};
}

TFileError LoadDocumentFile(const QString& path, TDocument& document,
                            const TDocumentReadOptions& options, int language) {
  // Clearing first ensures no old pages survive any outcome. FileName is set before reading, so a
  // damaged file keeps its name.
  document.Pages.clear();
  document.FileName = path;
  TFileError error = ReadFileWith(
      path, [&](const QByteArray& bytes) { return ReadDocumentBytes(bytes, document, options); });
  // A damaged file keeps its name and the pages read before the damage. An unreadable or foreign
  // file leaves neither.
  if (error.Kind == TFileError::ForeignFile || error.Kind == TFileError::CannotRead) {
    document.Pages.clear();
    document.FileName.clear();
  }
  // A document always has a page to show.
  if (document.Pages.empty()) {
    document.AddPage(FirstPageName(language));
    document.CurrentPage = 0;
  }
  // After a damaged read, CurrentPage may still hold its old value because ReadPages sets it only
  // at its end. For example, 5 with two pages read is clamped to 1.
  document.CurrentPage = std::clamp(document.CurrentPage, 0, int(document.Pages.size()) - 1);
  return error;
}

TFileError AppendPageFile(const QString& path, TDocument& document,
                          const TDocumentReadOptions& options) {
  // Pages appended before any damage stay in the document.
  return ReadFileWith(
      path, [&](const QByteArray& bytes) { return AppendPagesBytes(bytes, document, options); });
}

TFileError LoadLibraryFile(const QString& path, TPageData& page,
                           std::vector<TElement*>* loadedComponents, int* version) {
  return ReadFileWith(path, [&](const QByteArray& bytes) {
    return ReadLibraryBytes(bytes, page, loadedComponents, nullptr, version);
  });
}

TFileError LoadFormSheetFile(const QString& path, TDocument& document, TPageData& into,
                             const TDocumentReadOptions& options) {
  return ReadFileWith(path, [&](const QByteArray& bytes) {
    ReadFormSheetBytes(bytes, document, into, options);
    // The form-sheet reader has no foreign-file outcome, so any file is taken as a form sheet and
    // failure shows only as a thrown error.
    return TReadOutcome::Accepted;
  });
}

TFileError LoadFormSheetFile(const QString& path, TDocument& document,
                             const TDocumentReadOptions& options) {
  TPageData* page = document.Current();
  // Without a current page the file is never opened, yet the error is reported as CannotRead.
  if (!page) return {TFileError::CannotRead, path, QStringLiteral("there is no page to put it on")};
  return ReadFileWith(path, [&](const QByteArray& bytes) {
    ReadFormSheetBytes(bytes, document, *page, options);
    return TReadOutcome::Accepted;
  });
}
