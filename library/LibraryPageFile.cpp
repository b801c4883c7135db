// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryPageFile.h"

#include "Bauteil.h"
#include "ComponentLinks.h"
#include "DocumentFile.h"
#include "DocumentStream.h"
#include "ElementWalk.h"
#include "LibraryEntries.h"
#include "SafeFileWriter.h"
#include "Stream.h"

QByteArray WriteLibraryPageBytes(const TPageData& page) {
  TStreamWriter stream;
  WriteHeader(stream);
  // The current-page and last-page indexes, both 0 for a single page. ReadLibraryPageName skips
  // exactly these two to reach the page name.
  stream.WriteI32(0);
  stream.WriteI32(0);
  WritePageRecord(stream, page, true);
  return stream.Data();
}

TFileError SaveLibraryPage(const QString& path, const TPageData& page, bool keepFileInfo) {
  QString why;
  // WriteFileSafely's reason goes into the error together with the path.
  if (!WriteFileSafely(path, WriteLibraryPageBytes(page), keepFileInfo, &why))
    return {TFileError::CannotWrite, path, why};
  return {};
}

namespace {
// Keeps the components of a page read from a file and links parents and children among them.
void SettleComponents(TPageData& page, std::vector<TElement*> loaded) {
  RebuildParentChildLinks(TopLevelComponents(page.Elements), loaded);
  RebuildEntries(page.Elements);
}
} // namespace

TLibraryPageRead ReadLibraryPage(const QString& path, TPageData& page) {
  // Cleared first, so a file that cannot be read leaves the page empty.
  page.Elements.clear();
  QByteArray bytes;
  QString why;
  if (!ReadWholeFile(path, bytes, &why)) {
    TLibraryPageRead result;
    result.Error = {TFileError::CannotRead, path, why};
    return result;
  }
  return ReadLibraryPageBytes(bytes, path, page);
}

TLibraryPageRead ReadLibraryPageBytes(const QByteArray& bytes, const QString& path,
                                      TPageData& page) {
  TLibraryPageRead result;
  // Cleared here too, because this function can also be called directly without ReadLibraryPage.
  page.Elements.clear();
  std::vector<TElement*> loaded;
  // The read goes into a separate page, so nothing from a failed read reaches page. Its whole
  // components go to Readable instead.
  TPageData read;
  try {
    // A foreign file returns at once, leaving Readable empty.
    if (ReadLibraryBytes(bytes, read, &loaded, &result.Notes) == TReadOutcome::ForeignFile) {
      result.Error = {TFileError::ForeignFile, path, {}};
      return result;
    }
  } catch (const TReadError& e) {
    result.Error = {TFileError::Damaged, path, e.Message()};
  } catch (const std::bad_alloc&) {
    // Running out of memory is reported as damage, with the reason in the message.
    result.Error = {TFileError::Damaged, path,
                    QStringLiteral("it needs more memory than there is")};
  }
  if (result.Error) {
    // Every component the failed read left is one read whole; links are rebuilt among them.
    result.Readable.Name = read.Name;
    result.Readable.Elements = std::move(read.Elements);
    std::vector<TElement*> all;
    ForEachElement(result.Readable.Elements, TWalkDepth::GroupsAndBodies, [&](TElement& element) {
      if (element.Kind == ekBauteil) all.push_back(&element);
    });
    SettleComponents(result.Readable, all);
    return result;
  }
  // Only these fields are taken over from the file. Fields of page that are not assigned here keep
  // the values they had.
  page.Name = read.Name;
  page.Height = read.Height;
  page.Width = read.Width;
  page.FormatIndex = read.FormatIndex;
  page.Portrait = read.Portrait;
  page.GridPitch = read.GridPitch;
  page.ScrollX = read.ScrollX;
  page.ScrollY = read.ScrollY;
  page.Zoom = read.Zoom;
  page.Elements = std::move(read.Elements);
  // On success the components come from the reader's own list, while the failure path collects
  // them by walking the elements.
  SettleComponents(page, loaded);
  return result;
}
