// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentFile.h"

#include "ComponentLinks.h"
#include "DocumentStream.h"
#include "FileVersion.h"
#include "ReadErrorTexts.h"
#include "Stream.h"
#include "TextExpansion.h"

#include <algorithm>

namespace {
TElementReadContext ContextFor(const TDocumentReadOptions& options, TPageData& page,
                               std::vector<TElement*>* loaded) {
  TElementReadContext context =
      options.ContextForPage ? options.ContextForPage(page) : TElementReadContext{};
  context.LoadedComponents = loaded;
  return context;
}

// Pages hold at least their fixed fields; a page count beyond what the bytes can hold is
// damage, not a reason to allocate.
constexpr qsizetype MinLibraryPageRecord = 31 + 4 + 4 + 1 + 1 + 4 + 8 + 4 + 4;
constexpr qsizetype MinPageRecord = MinLibraryPageRecord + 8;

// A page count of zero or less holds no pages.
int32_t ReadLastPageIndex(TStreamReader& stream, qsizetype minRecord) {
  const int32_t last = std::max(-1, stream.ReadI32());
  stream.CheckCount(int64_t(last) + 1, minRecord, txReadItemPages);
  return last;
}

// Hands what a read left out to the document when the read ends, also when it fails.
class TNotesKeeper {
public:
  TNotesKeeper(const TStreamReader& stream, TDocument& document)
      : Stream(stream), Document(document) {}
  ~TNotesKeeper() { Document.ReadNotes = Stream.Notes; }
  TNotesKeeper(const TNotesKeeper&) = delete;
  TNotesKeeper& operator=(const TNotesKeeper&) = delete;

private:
  const TStreamReader& Stream;
  TDocument& Document;
};

// The pages, current-page index and switches of a document or page file. With append the
// variables are merged rather than replaced and the newest page becomes current.
void ReadPages(TStreamReader& stream, TDocument& document, const TDocumentReadOptions& options,
               bool append) {
  if (!append) document.UserVariables.Clear();
  if (FileVersion >= 60)
    ReadUserVariables(stream, document.UserVariables, options.AskReplaceVariable);
  if (!append && FileVersion >= 61) {
    const TSwitches switches = ReadSwitches(stream);
    document.ComponentPageNumbers = switches.ComponentPageNumbers;
    document.PageTabNumbers = switches.PageTabNumbers;
  }
  const int32_t storedCurrent = std::max(0, stream.ReadI32());
  const int32_t last = ReadLastPageIndex(stream, MinPageRecord);
  const int firstNew = static_cast<int>(document.Pages.size());
  std::vector<TElement*> loaded;
  for (int32_t i = 0; i <= last; ++i) {
    auto page = std::make_unique<TPageData>();
    TPageData& target = *page;
    document.Pages.push_back(std::move(page));
    document.LastPageInPart = true;
    ReadPageRecord(stream, target, false, ContextFor(options, target, &loaded));
    document.LastPageInPart = false;
    ++document.PagesReadWhole;
  }
  RebuildParentChildLinks(document, loaded);
  if (FileVersion >= 50 && FileVersion <= 60) {
    const TSwitches switches = ReadSwitches(stream);
    document.ComponentPageNumbers = switches.ComponentPageNumbers;
    document.PageTabNumbers = switches.PageTabNumbers;
  }
  // Only now are the page count, the parents and the switch for page numbers known.
  TTextExpander(document).RefreshTexts(firstNew);
  const int count = static_cast<int>(document.Pages.size());
  if (append) {
    document.CurrentPage = count - 1;
    document.Modified = true;
  } else {
    // A stored index beyond the pages read selects the last page.
    document.CurrentPage = std::min(firstNew + storedCurrent, count - 1);
  }
}
} // namespace

QByteArray WriteDocumentBytes(const TDocument& document, TFileVariant variant) {
  TStreamWriter stream;
  static const TPageData EmptyPage;
  const TPageData* current =
      document.CurrentPage >= 0 && document.CurrentPage < int(document.Pages.size())
          ? document.Pages[document.CurrentPage].get()
          : &EmptyPage;
  switch (variant) {
  case TFileVariant::Document:
    WriteHeader(stream);
    WriteUserVariables(stream, document.UserVariables);
    WriteSwitches(stream, document);
    stream.WriteI32(document.CurrentPage);
    stream.WriteI32(static_cast<int32_t>(document.Pages.size()) - 1);
    for (const auto& page : document.Pages)
      WritePageRecord(stream, *page, false);
    break;
  case TFileVariant::PageFile:
    WriteHeader(stream);
    WriteUserVariables(stream, document.UserVariables);
    stream.WriteI32(0);
    stream.WriteI32(0);
    WritePageRecord(stream, *current, false);
    break;
  case TFileVariant::Library:
    WriteHeader(stream);
    stream.WriteI32(0);
    stream.WriteI32(0);
    WritePageRecord(stream, *current, true);
    break;
  case TFileVariant::FormSheet: {
    stream.WriteI32(-CurrentFileVersion);
    WriteUserVariables(stream, document.UserVariables);
    int32_t count = 0;
    for (const TElementPtr& element : current->Elements)
      count += element->FormSheet ? 1 : 0;
    stream.WriteI32(count - 1);
    for (const TElementPtr& element : current->Elements)
      if (element->FormSheet) WriteElement(stream, *element);
    break;
  }
  }
  return stream.Data();
}

TReadOutcome ReadDocumentBytes(const QByteArray& bytes, TDocument& document,
                               const TDocumentReadOptions& options) {
  // Component identifiers of version 50 and 60 files depend on the switch read after the
  // pages; when it differs from the one in force, the pages are read again with it.
  for (int attempt = 0; attempt < 2; ++attempt) {
    TStreamReader stream(bytes);
    const TNotesKeeper notes(stream, document);
    const THeader header = ReadHeader(stream);
    if (!header.IsVelto) return TReadOutcome::ForeignFile;
    if (options.Version) *options.Version = header.Version;
    TFileVersionScope version(header.Version);
    const bool inForce = document.ComponentPageNumbers;
    document.Pages.clear();
    document.PagesReadWhole = 0;
    document.LastPageInPart = false;
    ReadPages(stream, document, options, false);
    const bool needsSecondRead =
        FileVersion >= 50 && FileVersion <= 60 && document.ComponentPageNumbers != inForce;
    if (!needsSecondRead) break;
  }
  return TReadOutcome::Accepted;
}

TReadOutcome AppendPagesBytes(const QByteArray& bytes, TDocument& document,
                              const TDocumentReadOptions& options) {
  TStreamReader stream(bytes);
  const TNotesKeeper notes(stream, document);
  document.PagesReadWhole = 0;
  document.LastPageInPart = false;
  const THeader header = ReadHeader(stream);
  if (!header.IsVelto) return TReadOutcome::ForeignFile;
  if (options.Version) *options.Version = header.Version;
  TFileVersionScope version(header.Version);
  ReadPages(stream, document, options, true);
  return TReadOutcome::Accepted;
}

TReadOutcome ReadLibraryBytes(const QByteArray& bytes, TPageData& page,
                              std::vector<TElement*>* loadedComponents, TReadNotes* notes,
                              int* versionRead) {
  TStreamReader stream(bytes);
  const THeader header = ReadHeader(stream);
  if (!header.IsVelto) return TReadOutcome::ForeignFile;
  if (versionRead) *versionRead = header.Version;
  TFileVersionScope version(header.Version);
  stream.ReadI32(); // current page index: a library file has one page
  const int32_t last = ReadLastPageIndex(stream, MinLibraryPageRecord);
  TElementReadContext context;
  context.LoadedComponents = loadedComponents;
  // Components registered before a failure may have been destroyed with a record cut short;
  // the caller's list must not keep them.
  const size_t registered = loadedComponents ? loadedComponents->size() : 0;
  try {
    for (int32_t i = 0; i <= last; ++i)
      ReadPageRecord(stream, page, true, context);
  } catch (...) {
    if (loadedComponents) loadedComponents->resize(registered);
    if (notes) *notes = stream.Notes;
    throw;
  }
  if (notes) *notes = stream.Notes;
  return TReadOutcome::Accepted;
}

void ReadFormSheetBytes(const QByteArray& bytes, TDocument& document, TPageData& page,
                        const TDocumentReadOptions& options) {
  TStreamReader stream(bytes);
  const TNotesKeeper notes(stream, document);
  const int32_t first = stream.ReadI32();
  int version = 40;
  if (first < -1)
    version = first == INT32_MIN ? INT32_MAX : -first;
  else
    stream = TStreamReader(bytes); // a version 40 form sheet starts with its element list
  if (options.Version) *options.Version = version;
  TFileVersionScope scope(version);
  if (FileVersion >= 60)
    ReadUserVariables(stream, document.UserVariables, options.AskReplaceVariable);
  std::vector<TElement*> loaded;
  TElementList elements;
  ReadElementList(stream, elements, ContextFor(options, page, &loaded));
  for (TElementPtr& element : elements) {
    element->SetFormSheet(true);
    page.Elements.push_back(std::move(element));
  }
  RebuildParentChildLinks(document, loaded);
  // The sheet goes onto the page it is read into, or the current page when it is read aside.
  const TTextExpander expander(document);
  const int pageIndex = expander.PageIndexOf(&page);
  expander.RefreshTexts(page.Elements, pageIndex >= 0 ? pageIndex : document.CurrentPage);
  document.Modified = true;
}
