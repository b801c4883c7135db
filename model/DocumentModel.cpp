// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentModel.h"

#include "Bauteil.h"
#include "ComponentLinks.h"
#include "ComponentNumbers.h"
#include "DocumentFileIO.h"
#include "ElementWalk.h"
#include "TextExpansion.h"

#include <algorithm>

void TDocumentModel::AfterChange(TDocumentChange change) {
  // Links first: the texts of children show their parents' identifiers and values.
  if (!change.Arrived.empty()) {
    if (change.Page && !InDocument(*change.Page))
      RebuildParentChildLinks(CollectComponents(change.Page->Elements), change.Arrived);
    else
      RebuildParentChildLinks(Doc, change.Arrived);
  }
  // Texts. Identifiers carry their page's number while the switch is on, so a page that
  // came, went or moved, or the switch itself, changes them.
  const bool identifiers =
      change.PageNumbersSwitched || (change.PagesChanged && Doc.ComponentPageNumbers);
  if (identifiers || change.TextsChanged) {
    // Expanded, not merely laid out again: a text set anew without its page would show its
    // variables, and an identifier its bare text.
    TTextExpander(Doc).RefreshTexts();
    if (OnTextsRefreshed) OnTextsRefreshed();
  }
  if (change.Modified) Doc.Modified = true;
}

std::vector<const TElementList*> TDocumentModel::NumberingLists(const TPageData& page) const {
  return ::NumberingLists(Doc, page);
}

bool TDocumentModel::InDocument(const TPageData& page) const {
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
  Histories.clear();
  return LoadInto(Doc, path, language, options);
}

void TDocumentModel::Adopt(TDocument&& document) {
  Histories.clear();
  Doc = std::move(document);
}

TFileError TDocumentModel::AppendPageFile(const QString& path,
                                          const TDocumentReadOptions& options) {
  const bool numbersBefore = Doc.ComponentPageNumbers;
  const TFileError error = ::AppendPageFile(path, Doc, options);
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
  if (!error) AfterChange({});
  return error;
}

TFileError TDocumentModel::LoadFormSheet(const QString& path, const TDocumentReadOptions& options) {
  const TFileError error = LoadFormSheetFile(path, Doc, options);
  if (!error) AfterChange({});
  return error;
}

TFileError TDocumentModel::LoadLibraryPage(const QString& path) {
  TPageData* page = Doc.Current();
  if (!page) return {TFileError::CannotRead, path, {}};
  TPageData read;
  std::vector<TElement*> loaded;
  if (const TFileError error = LoadLibraryFile(path, read, &loaded)) return error;
  page->Name = read.Name;
  page->Elements = std::move(read.Elements);
  RebuildParentChildLinks(Doc, loaded);
  AfterChange({});
  return {};
}

// Undo.

TUndoHistory& TDocumentModel::History(const TPageData& page) {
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
  reading.LoadedComponents = &change.Arrived;
  bool numbers = Doc.ComponentPageNumbers;
  const bool stepped =
      undo ? history.Undo(page, numbers, reading) : history.Redo(page, numbers, reading);
  if (!stepped) return false;
  change.PageNumbersSwitched = numbers != Doc.ComponentPageNumbers;
  Doc.ComponentPageNumbers = numbers;
  // The page's components are new objects now: children on any page find them again.
  AfterChange(std::move(change));
  return true;
}

void TDocumentModel::ClearHistories() {
  for (auto& [page, history] : Histories)
    history.Clear();
}

void TDocumentModel::ForgetPage(const TPageData& page) {
  Histories.erase(&page);
}
