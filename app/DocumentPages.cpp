// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentPages.h"

#include "DocumentFileIO.h"
#include "Editor.h"
#include "ScrollBoxEx.h"

#include <QTabBar>

TDocumentPages::TDocumentPages(TScrollBoxEx& box, QTabBar& tabs) : Box(box), Tabs(tabs) {
  QObject::connect(&Tabs, &QTabBar::currentChanged, &Tabs, [this](int index) {
    if (!Switching && index >= 0) SwitchTo(index);
  });
}

TDocumentPages::~TDocumentPages() {
  Box.SetPage(nullptr);
  for (TEditor* editor : Editors) {
    // The window that listens is going away too.
    editor->Events = {};
    delete editor;
  }
}

TEditor* TDocumentPages::Current() const {
  const int index = Doc.CurrentPage;
  return index >= 0 && index < Count() ? Editors[index] : nullptr;
}

TEditor& TDocumentPages::AddCanvas(TPageData& page) {
  auto* editor = new TEditor(&page);
  Editors.push_back(editor);
  if (OnPageCreated) OnPageCreated(*editor);
  Switching = true;
  Tabs.addTab(QString());
  Switching = false;
  return *editor;
}

TEditor& TDocumentPages::CreatePage(const QString& name) {
  const TToolMode tool = Current() ? Current()->ToolMode : tmStandard;
  TEditor& editor = AddCanvas(Doc.AddPage(name.left(PageNameMax)));
  editor.ToolMode = tool;
  RefreshTabCaptions();
  SwitchTo(Count() - 1);
  editor.ZoomPage();
  return editor;
}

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

TFileError TDocumentPages::LoadDocument(const QString& path, int language) {
  RemoveAllPages();
  const TFileError error = LoadDocumentFile(path, Doc, {}, language);
  for (const auto& page : Doc.Pages)
    AddCanvas(*page);
  RefreshTabCaptions();
  ShowCurrent(Doc.CurrentPage);
  return error;
}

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

QString TDocumentPages::TabCaption(int index) const {
  const QString& name = Doc.Pages.at(index)->Name;
  if (Doc.PageTabNumbers) return QString::number(index + 1) + QStringLiteral(": ") + name + u' ';
  return name + u' ';
}

void TDocumentPages::RefreshTabCaptions() {
  for (int i = 0; i < Count(); ++i)
    Tabs.setTabText(i, TabCaption(i));
}
