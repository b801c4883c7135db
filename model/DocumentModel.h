// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Document.h"
#include "DocumentFile.h"
#include "FileMessages.h"
#include "TextExpansion.h"
#include "UndoHistory.h"

#include <functional>
#include <map>
#include <vector>

class TBauteil;

// What came with a change of the document; TDocumentModel::AfterChange does what follows.
struct TDocumentChange {
  // Components that arrived: pasted, dropped, copied with a page, or put back by undo or
  // redo. Their parent-child links are rebuilt.
  std::vector<TElement*> Arrived;
  // The page they arrived on. On a page of the document they are linked with the whole
  // document; on a page outside it (a library view, the component editor's page) only with
  // that page's components. None: with the document.
  const TPageData* Page = nullptr;
  // Pages came, went or changed places: identifiers that show page numbers change with them.
  bool PagesChanged = false;
  // The switch for page numbers in identifiers was turned.
  bool PageNumbersSwitched = false;
  // Texts of elements changed and their variables want expanding again.
  bool TextsChanged = false;
  // The document now differs from its file. Elements that merely hang on the pointer
  // (a paste or a drop not yet placed) leave it as it is: their placing records the change.
  bool Modified = true;
};

// Pages that one page command made: a new page, a copy, the pages of a page file.
struct TMadePages {
  std::vector<const TPageData*> Pages;
  // The page that was current before the command; null once it has gone.
  const TPageData* CurrentBefore = nullptr;
};

// The document as the program edits it: the pages with what is stored with them, and the
// undo history of every page. Whoever changes the document (a page canvas, the main
// window's commands, velto-cli) reports the change here, and AfterChange does in one place
// what must follow it: links, texts, the modified flag.
class TDocumentModel {
public:
  TDocumentModel() = default;
  TDocumentModel(const TDocumentModel&) = delete;
  TDocumentModel& operator=(const TDocumentModel&) = delete;

  TDocument& Document() { return Doc; }
  const TDocument& Document() const { return Doc; }

  // What must follow a change: the arrived components are linked with their parents and
  // children; texts are expanded again (every text of the document when pages, the switch or
  // texts changed, else the families of the arrived components); the document is marked
  // modified. OnTextsRefreshed tells the pages to repaint.
  void AfterChange(TDocumentChange change);
  std::function<void()> OnTextsRefreshed;

  // The expansion of text variables for this document: every page canvas gives its elements
  // a handler of its page from here (HandlerFor). Its mode and page name are set by whoever
  // reads elements that must not be expanded (a library drop, the component editor).
  TTextExpander& Expander() { return TextExpander; }
  const TTextExpander& Expander() const { return TextExpander; }
  // How the texts of this document are expanded from now on, every text shown so: the
  // component editor shows a library entry's texts as typed (Off) and gives its page the
  // name of the component it edits (`pageName`, unset: the page's own).
  void SetExpansion(TExpansionMode mode, std::optional<QString> pageName = std::nullopt);
  // Turns the switch for page numbers in identifiers, as the settings dialog does: every
  // identifier and text on every page shows the change, the document is modified, and the
  // current page's undo turns the switch back. Nothing happens when the switch stands already.
  void SetComponentPageNumbers(bool on);
  // The selected elements of the page are about to be removed (deleted, cut): the children of
  // parents among them lose their parent, keeping its ID, so that undo or a paste that brings
  // the parent back links them again. Pages outside the document release only their own
  // components. What follows for the texts of those children is done here.
  void ReleaseChildrenOfRemoved(const TPageData& page);

  // The element lists whose component numbers a component placed on `page` must not
  // repeat: the whole document, or with page numbers in identifiers the page alone.
  std::vector<const TElementList*> NumberingLists(const TPageData& page) const;

  // Files. The readers (DocumentFileIO.h) hand over a finished document: they link what they
  // read and expand its texts themselves, in that order, as every reader of the files must.
  // What follows for the document as a whole (pages that came, the modified flag) is done
  // here; a read that fails keeps what the reader keeps.
  // Reads a whole document in place of this one; the histories go.
  TFileError Load(const QString& path, int language, const TDocumentReadOptions& options = {});
  // The same into a document of the caller's, for a read that must not touch the document
  // shown until it succeeded; the caller then hands it to Adopt.
  static TFileError LoadInto(TDocument& document, const QString& path, int language,
                             const TDocumentReadOptions& options = {});
  // Takes a document read elsewhere in place of this one; the histories go.
  void Adopt(TDocument&& document);
  // Appends the pages of a page file.
  TFileError AppendPageFile(const QString& path, const TDocumentReadOptions& options = {});
  // Reads a form sheet's elements into `into`, merging its variables into the document's.
  TFileError LoadFormSheet(const QString& path, TPageData& into,
                           const TDocumentReadOptions& options = {});
  // Appends a form sheet's elements to the current page.
  TFileError LoadFormSheet(const QString& path, const TDocumentReadOptions& options = {});
  // Reads a library page file onto the current page, in place of its elements and name;
  // `version`, when given, receives the file's version.
  TFileError LoadLibraryPage(const QString& path, int* version = nullptr);

  // Undo. Every page has a history of its own, made when first asked for: a page of the
  // document or a page shown outside it. A page that goes takes its history along
  // (ForgetPage), so that a new page at the same address starts afresh.
  TUndoHistory& History(const TPageData& page);
  // Records the page before a change, with the switch for page numbers in identifiers.
  void PushUndo(const TPageData& page);
  void CapturePending(const TPageData& page);
  void ClearPending(const TPageData& page);
  bool CanUndo(const TPageData& page) const;
  bool CanRedo(const TPageData& page) const;
  // Puts the page one step back (forward) and does what follows: its components are new
  // objects, linked again with the document, and the switch it restored may have turned.
  // False, and nothing changes, without a step.
  bool Undo(TPageData& page, const TElementReadContext& context);
  bool Redo(TPageData& page, const TElementReadContext& context);
  // Forgets the history of every page, as after a save.
  void ClearHistories();
  void ForgetPage(const TPageData& page);

  // Undo of the page commands that make pages. The page a command left current takes the
  // command back with its first step, once its own history is used up: its undo removes the
  // pages made, and the page numbers and page count they changed follow. Deleted pages do not
  // come back. A save forgets these as it forgets the histories.
  void RecordMadePages(const TPageData& current, TMadePages made);
  // What undo on `page` takes back when the page's own history has nothing left; null when
  // nothing.
  const TMadePages* MadePagesUndoneFrom(const TPageData& page) const;

private:
  bool Step(TPageData& page, const TElementReadContext& context, bool undo);
  bool InDocument(const TPageData& page) const;
  // The components a page's components relate to: the document's, or those of a page
  // outside it.
  std::vector<TBauteil*> RelatedComponents(const TPageData& page) const;

  TDocument Doc;
  // Reads Doc, so it comes after it.
  TTextExpander TextExpander{Doc};
  std::map<const TPageData*, TUndoHistory> Histories;
  std::map<const TPageData*, TMadePages> MadePages;
};
