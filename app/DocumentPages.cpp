// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentPages.h"

#include "DocumentFileIO.h"
#include "DocumentStream.h"
#include "Editor.h"
#include "FileVersion.h"
#include "PageCaption.h"
#include "ScrollBoxEx.h"
#include "Stream.h"

#include <QTabBar>

// The model pointer is set before any canvas exists, so every canvas gets it. Tab changes by the
// user switch pages; Switching silences the tab changes made by code.
TDocumentPages::TDocumentPages(TScrollBoxEx& box, QTabBar& tabs, TCanvasServices services)
    : Box(box), Tabs(tabs), Services(services), Doc(DocModel.Document()) {
  Services.Model = &DocModel;
  // Texts laid out anew show on every page.
  DocModel.OnTextsRefreshed = [this] {
    for (TEditor* editor : Editors)
      editor->update();
  };
  QObject::connect(&Tabs, &QTabBar::currentChanged, &Tabs, [this](int index) {
    if (!Switching && index >= 0) SwitchTo(index);
  });
}

// The page area lets go of its canvas first. Clearing Events stops the canvases from calling the
// window while they are deleted.
TDocumentPages::~TDocumentPages() {
  Box.SetPage(nullptr);
  for (TEditor* editor : Editors) {
    // The window that listens is going away too.
    editor->Events = {};
    delete editor;
  }
}

// Null whenever CurrentPage is out of range, for example after RemoveAllPages, which leaves index
// 0 with no pages.
TEditor* TDocumentPages::Current() const {
  const int index = Doc.CurrentPage;
  return index >= 0 && index < Count() ? Editors[index] : nullptr;
}

// The canvas has no parent widget; it lives in the page area only while current. OnPageCreated
// runs before the tab exists. Adding the first tab makes the tab bar report a current index, which
// Switching keeps from reaching SwitchTo.
TEditor& TDocumentPages::AddCanvas(TPageData& page) {
  auto* editor = new TEditor(&page, nullptr, Services);
  Editors.push_back(editor);
  if (OnPageCreated) OnPageCreated(*editor);
  Switching = true;
  Tabs.addTab(QString());
  Switching = false;
  return *editor;
}

// The tool is read before the new page is added, because Current() still means the old page then.
TEditor& TDocumentPages::CreatePage(const QString& name) {
  const TToolMode tool = Current() ? Current()->ToolMode : tmStandard;
  TEditor& editor = AddCanvas(Doc.AddPage(name.left(PageNameMax)));
  editor.ToolMode = tool;
  RefreshTabCaptions();
  SwitchTo(Count() - 1);
  editor.ZoomPage();
  return editor;
}

// Tabs go from the end while Switching is set, so the tab bar's index changes never reach SwitchTo
// with stale indices.
void TDocumentPages::RemoveAllPages() {
  Box.SetPage(nullptr);
  Switching = true;
  while (Tabs.count() > 0)
    Tabs.removeTab(Tabs.count() - 1);
  Switching = false;
  // The canvases go first: they tell the window about their elements as they go.
  for (TEditor* editor : Editors)
    delete editor;
  Editors.clear();
  Doc.Pages.clear();
  Doc.CurrentPage = 0;
}

// Canvases are made for whatever pages the model holds, even when reading failed; ShowCurrent
// relies on the model leaving a page and a valid current index.
TFileError TDocumentPages::LoadDocument(const QString& path, int language) {
  RemoveAllPages();
  const TFileError error = DocModel.Load(path, language);
  for (const auto& page : Doc.Pages)
    AddCanvas(*page);
  RefreshTabCaptions();
  ShowCurrent(Doc.CurrentPage);
  return error;
}

// An empty document gets a first page, and the index is clamped, so CurrentPage 5 with 3 pages
// becomes 2.
void TDocumentPages::AdoptDocument(TDocument&& document) {
  RemoveAllPages();
  DocModel.Adopt(std::move(document));
  if (Doc.Pages.empty()) Doc.AddPage(FirstPageName(0));
  Doc.CurrentPage = std::clamp(Doc.CurrentPage, 0, int(Doc.Pages.size()) - 1);
  for (const auto& page : Doc.Pages)
    AddCanvas(*page);
  RefreshTabCaptions();
  ShowCurrent(Doc.CurrentPage);
}

// The tool carries over from the page being left; when nothing is shown, the target keeps its own.
// Nothing happens when the target is already the one shown.
void TDocumentPages::SwitchTo(int index) {
  if (index < 0 || index >= Count()) return;
  TEditor* leaving = Box.Page();
  if (leaving == Editors[index]) return;
  const TToolMode tool = leaving ? leaving->ToolMode : Editors[index]->ToolMode;
  // The page that is left keeps its scroll position: the page area stored it with every
  // scroll.
  leaving = Box.SetPage(nullptr);
  if (leaving) leaving->HideOverlays();
  Editors[index]->ToolMode = tool;
  ShowCurrent(index);
}

// Sets the index, the page area and the tab before the callback, so the callback sees a consistent
// state. Switching keeps setCurrentIndex from coming back into SwitchTo.
void TDocumentPages::ShowCurrent(int index) {
  Doc.CurrentPage = index;
  TEditor& editor = *Editors[index];
  Box.SetPage(&editor);
  editor.MakeCurrent();
  Switching = true;
  Tabs.setCurrentIndex(index);
  Switching = false;
  if (OnCurrentChanged) OnCurrentChanged(editor);
}

// The page and its canvas move in step, and the current page is found again by its canvas pointer.
// With pages A B C D, A current, moving 0 to 3 gives B C D A with CurrentPage 3. Switching stays
// set across both tab calls.
void TDocumentPages::MovePage(int from, int to) {
  const int count = Count();
  if (from < 0 || from >= count) return;
  to = std::clamp(to, 0, count - 1);
  if (from == to) return;
  TEditor* current = Current();
  auto page = std::move(Doc.Pages[from]);
  Doc.Pages.erase(Doc.Pages.begin() + from);
  Doc.Pages.insert(Doc.Pages.begin() + to, std::move(page));
  TEditor* editor = Editors[from];
  Editors.erase(Editors.begin() + from);
  Editors.insert(Editors.begin() + to, editor);
  Switching = true;
  Tabs.moveTab(from, to);
  const auto found = std::find(Editors.begin(), Editors.end(), current);
  if (found != Editors.end()) {
    Doc.CurrentPage = static_cast<int>(found - Editors.begin());
    Tabs.setCurrentIndex(Doc.CurrentPage);
  }
  Switching = false;
}

// A change that carries only the page flag.
void TDocumentPages::PagesChanged() {
  TDocumentChange change;
  change.PagesChanged = true;
  DocModel.AfterChange(std::move(change));
}

// The new page is always last. It moves to `position` and becomes current; position 10 with 4
// pages ends at index 3.
TEditor& TDocumentPages::PlaceNewLastPage(int position) {
  const int last = Count() - 1;
  MovePage(last, position);
  SwitchTo(std::clamp(position, 0, last));
  RefreshTabCaptions();
  PagesChanged();
  return *Current();
}

// Records every page from `countBefore` to the end, by pointer, so later moves do not spoil the
// record. Nothing is recorded when no page came.
void TDocumentPages::RecordMadePages(size_t countBefore, const TPageData* currentBefore) {
  TMadePages made;
  made.CurrentBefore = currentBefore;
  for (size_t i = countBefore; i < Doc.Pages.size(); ++i)
    made.Pages.push_back(Doc.Pages[i].get());
  // The last page made is the one the command leaves current.
  if (!made.Pages.empty()) DocModel.RecordMadePages(*Doc.Pages.back(), std::move(made));
}

// The record is taken before PlaceNewLastPage moves the page, while it is still the last.
TEditor& TDocumentPages::NewPage(const QString& name, int position) {
  const size_t before = Doc.Pages.size();
  const TPageData* current = Doc.Current();
  CreatePage(name);
  RecordMadePages(before, current);
  return PlaceNewLastPage(position);
}

// The page is written to a memory stream and read back, which copies it exactly. The components
// read are collected in `loaded` and handed to the model as arrivals.
TEditor& TDocumentPages::CopyCurrentPage(const QString& name, int position) {
  const TPageData& source = *Doc.Pages.at(Doc.CurrentPage);
  const size_t before = Doc.Pages.size();
  TStreamWriter writer;
  WritePageRecord(writer, source, false);
  auto copy = std::make_unique<TPageData>();
  std::vector<TElement*> loaded;
  {
    // Reads in the current file version, the format the writer just produced.
    TFileVersionScope version(CurrentFileVersion);
    TStreamReader reader(writer.Data());
    TElementReadContext context;
    context.LoadedComponents = &loaded;
    ReadPageRecord(reader, *copy, false, context);
  }
  copy->Name = name.left(PageNameMax);
  const TToolMode tool = Current() ? Current()->ToolMode : tmStandard;
  TPageData& page = *copy;
  Doc.Pages.push_back(std::move(copy));
  // Copied parents get fresh identities, and their copied children follow them.
  TDocumentChange change;
  change.Arrived = std::move(loaded);
  DocModel.AfterChange(std::move(change));
  TEditor& editor = AddCanvas(page);
  editor.ToolMode = tool;
  RecordMadePages(before, &source);
  return PlaceNewLastPage(position);
}

// The canvas leaves the page area and is deleted before the page data it shows. The tab goes
// quietly, so no other page becomes current here.
void TDocumentPages::RemovePageAt(int index) {
  TEditor* editor = Editors[index];
  if (Box.Page() == editor) Box.SetPage(nullptr);
  editor->HideOverlays();
  Switching = true;
  Tabs.removeTab(index);
  Switching = false;
  Editors.erase(Editors.begin() + index);
  delete editor;
  Doc.Pages.erase(Doc.Pages.begin() + index);
}

// With pages 0 to 2 and page 2 current, deleting it leaves two pages and shows index 1.
bool TDocumentPages::DeleteCurrentPage() {
  if (Count() <= 1) return false;
  const int index = Doc.CurrentPage;
  RemovePageAt(index);
  RefreshTabCaptions();
  PagesChanged();
  // The page now at the same place, or the new last one.
  ShowCurrent(std::min(index, Count() - 1));
  return true;
}

// Only a record of the current page counts, and only when it leaves at least one page: a record of
// 3 pages in a 3-page document gives false.
bool TDocumentPages::CanUndoPageCommand() const {
  const TPageData* current = Doc.CurrentPage >= 0 && Doc.CurrentPage < int(Doc.Pages.size())
                                 ? Doc.Pages[Doc.CurrentPage].get()
                                 : nullptr;
  const TMadePages* made = current ? DocModel.MadePagesUndoneFrom(*current) : nullptr;
  // The document keeps a page.
  return made && made->Pages.size() < Doc.Pages.size();
}

// The record is copied first, because removing its pages forgets it. The index ends at the last
// removed page's place unless the page current before still exists.
bool TDocumentPages::UndoPageCommand() {
  if (!CanUndoPageCommand()) return false;
  // Removing the pages forgets the record.
  const TMadePages made = *DocModel.MadePagesUndoneFrom(*Doc.Pages[Doc.CurrentPage]);
  int index = Doc.CurrentPage;
  for (const TPageData* page : made.Pages)
    for (int i = 0; i < Count(); ++i)
      if (Doc.Pages[i].get() == page) {
        index = i;
        RemovePageAt(i);
        break;
      }
  for (int i = 0; i < Count(); ++i)
    if (Doc.Pages[i].get() == made.CurrentBefore) index = i;
  RefreshTabCaptions();
  PagesChanged();
  ShowCurrent(std::clamp(index, 0, Count() - 1));
  return true;
}

// For each position, the wanted name is searched from the back and that page swapped in; a name
// with no match leaves the page where it is. A list of the wrong length changes nothing.
void TDocumentPages::SortByNames(const QStringList& names) {
  if (names.size() != Count()) return;
  TEditor* current = Current();
  for (int i = 0; i < Count(); ++i) {
    if (Doc.Pages[i]->Name == names[i]) continue;
    for (int j = Count() - 1; j > i; --j) {
      if (Doc.Pages[j]->Name != names[i]) continue;
      std::swap(Doc.Pages[i], Doc.Pages[j]);
      std::swap(Editors[i], Editors[j]);
      break;
    }
  }
  Doc.CurrentPage =
      static_cast<int>(std::find(Editors.begin(), Editors.end(), current) - Editors.begin());
  Switching = true;
  Tabs.setCurrentIndex(Doc.CurrentPage);
  Switching = false;
  RefreshTabCaptions();
  PagesChanged();
}

// On success a canvas is made for each page read, with the current tool. The current index from
// before reading names the page current before the command, then the last new page is placed.
TFileError TDocumentPages::InsertPageFile(const QString& path, int position,
                                          const TDocumentReadOptions& options) {
  const size_t before = Doc.Pages.size();
  const int current = Doc.CurrentPage;
  TFileError error = DocModel.AppendPageFile(path, options);
  if (error) {
    // Pages read before damage showed up are not half a page file to keep.
    Doc.Pages.resize(before);
    Doc.CurrentPage = current;
    return error;
  }
  const TToolMode tool = Current() ? Current()->ToolMode : tmStandard;
  for (size_t i = before; i < Doc.Pages.size(); ++i)
    AddCanvas(*Doc.Pages[i]).ToolMode = tool;
  RecordMadePages(before, Doc.Pages[current].get());
  Doc.CurrentPage = current;
  PlaceNewLastPage(position);
  return error;
}

// Deselects every element. Setting the unchanged zoom again fits the canvas to the new page size,
// and the model is told with an empty change.
void TDocumentPages::ApplyProperties(const TPageProperties& properties) {
  TEditor* editor = Current();
  if (!editor) return;
  TPageData& page = editor->Page();
  ApplyPageProperties(page, properties);
  for (const TElementPtr& element : page.Elements)
    element->SetSelected(false);
  editor->SetZoom(editor->Zoom());
  editor->update();
  RefreshTabCaptions();
  DocModel.AfterChange({});
}

// Captions come from the document, so they follow its page numbering setting.
QString TDocumentPages::TabCaption(int index) const {
  return PageTabCaption(Doc, index);
}

QString TDocumentPages::ListCaption(int index) const {
  return PageCaption(Doc, index);
}

// Sets every tab's text anew, since moves and deletions renumber pages.
void TDocumentPages::RefreshTabCaptions() {
  for (int i = 0; i < Count(); ++i)
    Tabs.setTabText(i, TabCaption(i));
}
