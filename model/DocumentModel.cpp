// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentModel.h"

#include "Bauteil.h"
#include "ComponentLinks.h"
#include "ComponentNumbers.h"
#include "ComponentRegister.h"
#include "DocumentFileIO.h"
#include "ElementWalk.h"
#include "ParentChild.h"
#include "TextExpansion.h"

#include <algorithm>

// Arrived is copied because RebuildParentChildLinks consumes change.Arrived, and RefreshFamilies
// still needs the list afterwards. The change is taken by value so that callers can move theirs
// in.
void TDocumentModel::AfterChange(TDocumentChange change) {
  // Linking empties the list of arrivals; their texts are expanded after it.
  const std::vector<TElement*> arrived = change.Arrived;
  // Links first: the texts of children show their parents' identifiers and values.
  if (!change.Arrived.empty()) {
    // A null Page fails the first test and falls through to linking against the whole document,
    // the same as a page of the document.
    if (change.Page && !InDocument(*change.Page))
      RebuildParentChildLinks(CollectComponents(change.Page->Elements), change.Arrived);
    else
      RebuildParentChildLinks(Doc, change.Arrived);
  }
  // Texts. Page numbers and the page count change with every page that comes, goes or
  // moves, and identifiers carry their page's number while the switch is on.
  const bool everyText = change.PagesChanged || change.PageNumbersSwitched || change.TextsChanged;
  // An undo that restores the other state of the page-number switch sets PageNumbersSwitched. That
  // case takes this branch and re-expands every text, not only the arrived families.
  if (everyText)
    TextExpander.RefreshTexts();
  else if (!arrived.empty())
    TextExpander.RefreshFamilies(arrived, change.Page);
  // AfterChange({}) has no arrivals and no flags, so it skips both refreshes and this callback. It
  // only marks the document modified.
  if ((everyText || !arrived.empty()) && OnTextsRefreshed) OnTextsRefreshed();
  // The flag is only ever set here, never cleared. SetExpansion passes false so that changing how
  // texts are shown leaves the document unmodified.
  if (change.Modified) Doc.Modified = true;
}

void TDocumentModel::SetExpansion(TExpansionMode mode, std::optional<QString> pageName) {
  // Mode and page name are set before AfterChange so that RefreshTexts already expands with them.
  TextExpander.Mode = mode;
  TextExpander.PageName = std::move(pageName);
  TDocumentChange change;
  change.TextsChanged = true;
  change.Modified = false;
  AfterChange(std::move(change));
}

void TDocumentModel::SetComponentPageNumbers(bool on) {
  // A repeated call pushes no undo step and leaves Modified untouched. When no page is current,
  // the switch still turns, but without an undo step.
  if (Doc.ComponentPageNumbers == on) return;
  // The step holds the switch as it stood, so undo turns it back.
  if (const TPageData* current = Doc.Current()) PushUndo(*current);
  Doc.ComponentPageNumbers = on;
  TDocumentChange change;
  change.PageNumbersSwitched = true;
  AfterChange(std::move(change));
}

void TDocumentModel::ReleaseChildrenOfRemoved(const TPageData& page) {
  // Nothing was released, so no text refresh is run and the document is not marked modified here.
  if (ReleaseChildrenOfSelected(RelatedComponents(page), page.Elements).empty()) return;
  // The children now show what a missing parent gives.
  TDocumentChange change;
  change.TextsChanged = true;
  AfterChange(std::move(change));
}

std::vector<TBauteil*> TDocumentModel::RelatedComponents(const TPageData& page) const {
  return InDocument(page) ? DocumentComponents(Doc) : CollectComponents(page.Elements);
}

std::vector<const TElementList*> TDocumentModel::NumberingLists(const TPageData& page) const {
  return ::NumberingLists(Doc, page);
}

bool TDocumentModel::InDocument(const TPageData& page) const {
  // Pages are compared by address, not content, so a copy of a document page counts as outside it.
  return std::any_of(Doc.Pages.begin(), Doc.Pages.end(),
                     [&](const auto& each) { return each.get() == &page; });
}

// Files.

TFileError TDocumentModel::LoadInto(TDocument& document, const QString& path, int language,
                                    const TDocumentReadOptions& options) {
  return LoadDocumentFile(path, document, options, language);
}

TFileError TDocumentModel::Load(const QString& path, int language,
                                const TDocumentReadOptions& options) {
  // Histories and made-page records go before the read, so a failed Load also leaves no undo.
  Histories.clear();
  MadePages.clear();
  return LoadInto(Doc, path, language, options);
}

void TDocumentModel::Adopt(TDocument&& document) {
  Histories.clear();
  MadePages.clear();
  // The adopted document brings its own Modified flag. Clearing the histories first drops entries
  // keyed by the old pages' addresses, which the new pages may reuse.
  Doc = std::move(document);
  // The document may have been given another name since it was read ("<FILENAME>").
  TextExpander.RefreshTexts();
}

TFileError TDocumentModel::AppendPageFile(const QString& path,
                                          const TDocumentReadOptions& options) {
  const bool numbersBefore = Doc.ComponentPageNumbers;
  const TFileError error = ::AppendPageFile(path, Doc, options);
  // A failed append skips AfterChange: no texts are refreshed and Modified is left as it was.
  if (error) return error;
  TDocumentChange change;
  change.PagesChanged = true;
  // An old page file brings its own switch, which holds for the whole document from now on.
  change.PageNumbersSwitched = Doc.ComponentPageNumbers != numbersBefore;
  AfterChange(std::move(change));
  return error;
}

TFileError TDocumentModel::LoadFormSheet(const QString& path, TPageData& into,
                                         const TDocumentReadOptions& options) {
  const TFileError error = LoadFormSheetFile(path, Doc, into, options);
  // Only the modified flag follows here. Linking and expanding the sheet's elements are left to
  // the reader.
  if (!error) AfterChange({});
  return error;
}

TFileError TDocumentModel::LoadFormSheet(const QString& path, const TDocumentReadOptions& options) {
  const TFileError error = LoadFormSheetFile(path, Doc, options);
  if (!error) AfterChange({});
  return error;
}

TFileError TDocumentModel::LoadLibraryPage(const QString& path, int* version) {
  TPageData* page = Doc.Current();
  // A missing current page is reported as a read failure of the path.
  if (!page) return {TFileError::CannotRead, path, {}};
  TPageData read;
  std::vector<TElement*> loaded;
  // The file is read into a separate page, so a failed read leaves the current page's name and
  // elements untouched.
  if (const TFileError error = LoadLibraryFile(path, read, &loaded, version)) return error;
  page->Name = read.Name;
  page->Elements = std::move(read.Elements);
  // Loaded components are linked against the whole document, even when the current page is outside
  // it.
  RebuildParentChildLinks(Doc, loaded);
  AfterChange({});
  return {};
}

// Undo.

TUndoHistory& TDocumentModel::History(const TPageData& page) {
  // operator[] makes an empty history on first request. CanUndo and CanRedo use find instead, so
  // asking them creates none.
  return Histories[&page];
}

void TDocumentModel::PushUndo(const TPageData& page) {
  History(page).Push(page, Doc.ComponentPageNumbers);
}

void TDocumentModel::CapturePending(const TPageData& page) {
  History(page).CapturePending(page);
}

void TDocumentModel::ClearPending(const TPageData& page) {
  History(page).ClearPending();
}

bool TDocumentModel::CanUndo(const TPageData& page) const {
  const auto found = Histories.find(&page);
  return found != Histories.end() && found->second.CanUndo();
}

bool TDocumentModel::CanRedo(const TPageData& page) const {
  const auto found = Histories.find(&page);
  return found != Histories.end() && found->second.CanRedo();
}

bool TDocumentModel::Undo(TPageData& page, const TElementReadContext& context) {
  return Step(page, context, true);
}

bool TDocumentModel::Redo(TPageData& page, const TElementReadContext& context) {
  return Step(page, context, false);
}

bool TDocumentModel::Step(TPageData& page, const TElementReadContext& context, bool undo) {
  TUndoHistory& history = History(page);
  TDocumentChange change;
  change.Page = &page;
  TElementReadContext reading = context;
  // The history's re-read of the page reports the new component objects into change.Arrived, which
  // AfterChange then links.
  reading.LoadedComponents = &change.Arrived;
  bool numbers = Doc.ComponentPageNumbers;
  // numbers goes in as the current switch and comes back as the one stored with the step. For
  // example, true stored and false now gives PageNumbersSwitched true and a full re-expansion.
  const bool stepped =
      undo ? history.Undo(page, numbers, reading) : history.Redo(page, numbers, reading);
  // Returning before the switch is assigned and AfterChange runs leaves the document unmodified.
  if (!stepped) return false;
  change.PageNumbersSwitched = numbers != Doc.ComponentPageNumbers;
  Doc.ComponentPageNumbers = numbers;
  // The page's components are new objects now: children on any page find them again.
  AfterChange(std::move(change));
  return true;
}

void TDocumentModel::ClearHistories() {
  // Entries stay in the map, emptied. Only ForgetPage removes a page's entry.
  for (auto& [page, history] : Histories)
    history.Clear();
  MadePages.clear();
}

void TDocumentModel::ForgetPage(const TPageData& page) {
  Histories.erase(&page);
  MadePages.erase(&page);
  // Every other record drops the gone page, so none keeps an address that a new page could take.
  for (auto& [current, made] : MadePages) {
    std::erase(made.Pages, &page);
    if (made.CurrentBefore == &page) made.CurrentBefore = nullptr;
  }
}

void TDocumentModel::RecordMadePages(const TPageData& current, TMadePages made) {
  // A later command from the same current page replaces the earlier record.
  MadePages[&current] = std::move(made);
}

const TMadePages* TDocumentModel::MadePagesUndoneFrom(const TPageData& page) const {
  // The page's own steps come first; the record is offered only once they are used up. A record
  // whose pages were all forgotten gives null.
  if (CanUndo(page)) return nullptr;
  const auto found = MadePages.find(&page);
  return found != MadePages.end() && !found->second.Pages.empty() ? &found->second : nullptr;
}
