// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CanvasServices.h"
#include "Document.h"
#include "DocumentFile.h"
#include "DocumentModel.h"
#include "FileMessages.h"
#include "PageFormat.h"

#include <functional>
#include <vector>

class QTabBar;
class TEditor;
class TScrollBoxEx;

// The document's pages as the main window shows them: one page canvas per page, in the
// order of the pages, one tab each, and the current page's canvas in the page area. The
// document itself, with the pages' undo histories, is the document model's, which every
// canvas made here is given. The document always has a page after any operation here.
class TDocumentPages {
public:
  static constexpr int PageNameMax = 30;

  // Every canvas gets `services`, with this document's model.
  TDocumentPages(TScrollBoxEx& box, QTabBar& tabs, TCanvasServices services = {});
  ~TDocumentPages();
  TDocumentPages(const TDocumentPages&) = delete;
  TDocumentPages& operator=(const TDocumentPages&) = delete;

  TDocumentModel& Model() { return DocModel; }
  TDocument& Document() { return DocModel.Document(); }
  const TDocument& Document() const { return DocModel.Document(); }
  int Count() const { return static_cast<int>(Editors.size()); }
  int CurrentIndex() const { return Doc.CurrentPage; }
  TEditor* Current() const;
  TEditor& Editor(int index) const { return *Editors.at(index); }

  // Every page canvas made here is handed over before it is first shown, to connect it.
  std::function<void(TEditor&)> OnPageCreated;
  // The current page changed (also when the last page went and a new one came).
  std::function<void(TEditor&)> OnCurrentChanged;

  // Appends a page named `name` (cut to 30 characters) with the tool of the current page,
  // makes it current and fits it into the page area.
  TEditor& CreatePage(const QString& name);
  void RemoveAllPages();
  // Reads a whole document in place of the pages. Whatever the outcome the document has at
  // least one page afterwards; a file that is not read leaves no file name.
  TFileError LoadDocument(const QString& path, int language);
  // Takes a document read elsewhere in place of the pages, so that a file that fails to read
  // never costs the pages shown until then.
  void AdoptDocument(TDocument&& document);
  void SwitchTo(int index);

  // The page list operations of the "Blatt" menu. Each leaves the page it made or kept
  // current, refreshes the captions and marks the document modified; `position` counts from
  // 0 and is clamped to the list.
  TEditor& NewPage(const QString& name, int position);
  // An exact copy of the current page through its page record, named `name` (cut to 30
  // characters); copied parent components get fresh identifiers.
  TEditor& CopyCurrentPage(const QString& name, int position);
  // Removes the current page; false, and nothing changes, when it is the only one.
  bool DeleteCurrentPage();
  // Takes back the command that made the current page (new page, copy, page file) when the
  // page's own undo history is used up: the pages it made go, the page current before it
  // comes back. False, and nothing changes, otherwise.
  bool CanUndoPageCommand() const;
  bool UndoPageCommand();
  // Puts the pages into the order of `names`, one entry per page; equal names are
  // interchangeable. The current page stays current wherever it goes.
  void SortByNames(const QStringList& names);
  // Appends the page of a page file, merging its variables, and moves it to `position`. A
  // file that is not read adds no page.
  TFileError InsertPageFile(const QString& path, int position,
                            const TDocumentReadOptions& options = {});
  // Gives the current page new properties and fits its canvas to the new size.
  void ApplyProperties(const TPageProperties& properties);
  // Moves a page with its canvas and tab; the current page stays current.
  void MovePage(int from, int to);
  // "n: name " with page numbers on the tabs, otherwise "name ".
  void RefreshTabCaptions();
  QString TabCaption(int index) const;
  // The same without the trailing blank, for menus and lists of the pages.
  QString ListCaption(int index) const;

private:
  TEditor& AddCanvas(TPageData& page);
  void ShowCurrent(int index);
  TEditor& PlaceNewLastPage(int position);
  // Undo on the page made last takes back the pages made since `countBefore`.
  void RecordMadePages(size_t countBefore, const TPageData* currentBefore);
  // Removes the page at `index` with its canvas and tab, without making another current.
  void RemovePageAt(int index);
  // Pages came, went or moved: the model refreshes what shows page numbers.
  void PagesChanged();

  TScrollBoxEx& Box;
  QTabBar& Tabs;
  TCanvasServices Services;
  TDocumentModel DocModel;
  // The model's document; the pages here mirror its pages.
  TDocument& Doc;
  std::vector<TEditor*> Editors; // owned; the current one lives in the page area meanwhile
  bool Switching = false;
};
