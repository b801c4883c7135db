// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Document.h"
#include "FileMessages.h"

#include <functional>
#include <vector>

class QTabBar;
class TEditor;
class TScrollBoxEx;

// The document's pages as the main window shows them: one page canvas per page, in the
// order of the pages, one tab each, and the current page's canvas in the page area. The
// document always has a page after any operation here.
class TDocumentPages {
public:
  static constexpr int PageNameMax = 30;

  TDocumentPages(TScrollBoxEx& box, QTabBar& tabs);
  ~TDocumentPages();
  TDocumentPages(const TDocumentPages&) = delete;
  TDocumentPages& operator=(const TDocumentPages&) = delete;

  TDocument& Document() { return Doc; }
  const TDocument& Document() const { return Doc; }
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
  void SwitchTo(int index);
  // "n: name " with page numbers on the tabs, otherwise "name ".
  void RefreshTabCaptions();
  QString TabCaption(int index) const;

private:
  TEditor& AddCanvas(TPageData& page);
  void ShowCurrent(int index);

  TScrollBoxEx& Box;
  QTabBar& Tabs;
  TDocument Doc;
  std::vector<TEditor*> Editors; // owned; the current one lives in the page area meanwhile
  bool Switching = false;
};
