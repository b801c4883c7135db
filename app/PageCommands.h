// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QMenu;
class QPoint;
class TForm1;
class TPrompts;

// The commands of the menus "Blatt" and "Formblatt": they ask the user through the window's
// prompts and then work on the window's pages and the current page's form sheet.
class TPageCommands {
public:
  TPageCommands(TForm1& window, TPrompts& prompts, int language);

  // Binds the commands to the window's command table.
  void Bind();
  // Adds the page list to the menu "Blatt" and the context menu to the page tabs; the
  // table's menus must exist.
  void AddMenus();
  // Lists the pages in `menu`, the current one checked; choosing one goes to it.
  void FillGoToMenu(QMenu& menu);
  QMenu& TabMenu() const { return *TabContextMenu; }

  void NewPage();
  void CopyPage();
  void DeletePage();
  void SortPages();
  void LoadPage();
  void SavePage();
  void PageProperties();

  void ToggleFormSheetEditing();
  void LoadFormSheet();
  void SaveFormSheet();
  void RemoveFormSheet();

private:
  // Asks where a page goes; nothing when cancelled.
  bool AskPosition(int& position);
  void Changed();
  // What reading the file left out, when anything.
  void TellReadNotes(const QString& path);

  void ShowTabMenu(const QPoint& at, QMenu& goTo);

  TForm1& Window;
  QMenu* TabContextMenu = nullptr; // owned by the window
  TPrompts& Prompt;
  int Lang;
};
