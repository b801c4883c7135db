// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingsDialogData.h"
#include "UserTexts.h"

class QMenu;
class TExtendedTextDlg;
class TForm1;
class TLibraryFoldersPage;
class TLibraryFolderList;
class TPrompts;
class TSettingsDlg;

// The settings dialog in the main window: "Optionen" > "Grundeinstellungen...", the status
// bar's scale, the grid button and grid menu, the library panel's "Bibliotheken..." and the
// extended text entry's "Definieren..." open it. The dialog lives as long as the window and
// keeps the text constants; confirming it applies the pages (ApplySettingsDialog) and
// refreshes what shows them.
class TSettingsCommands {
public:
  TSettingsCommands(TForm1& window, TPrompts& prompts, int language, bool componentEditor);
  ~TSettingsCommands();
  TSettingsCommands(const TSettingsCommands&) = delete;
  TSettingsCommands& operator=(const TSettingsCommands&) = delete;

  // Binds the commands and connects the status bar and the library panel.
  void Bind();

  // Fills the pages from the current state, shows the dialog at the page (none: the page
  // last shown) and applies them on OK. True when confirmed.
  bool Open(int page = -1);
  // From the extended text entry: the dialog at the user variables or the text constants,
  // taking only those on OK.
  bool DefineUserVariables();
  bool DefineTextConstants();
  void ConnectDefineButtons(TExtendedTextDlg& dialog);

  // The grid distance of the current page from a grid menu, in drawing units, with the
  // page, the grid text and the rulers refreshed.
  void SetGridPitch(int units);

  TSettingsDlg& Dialog() const { return *Dlg; }
  TLibraryFoldersPage& LibraryPage() const { return *Folders; }
  QMenu& GridMenu() const { return *Grid; }
  TUserTexts& TextConstants() { return Texts; }

private:
  TSettingsTarget Target();
  bool Run(int page, TApplyScope scope);
  void Refresh(const TSettingsChanges& changes);
  void RepaintRulers();
  void ChangeAllDimensions(const TDimensionPresets& presets);
  void ConnectLibraryPage();
  void LibraryChanged(const TLibraryFolderList& folders, bool showActive);
  void BuildGridMenu();

  TForm1& Window;
  TPrompts& Prompt;
  int Lang;
  TUserTexts Texts;
  TSettingsDlg* Dlg;            // owned by the window
  TLibraryFoldersPage* Folders; // owned by the dialog
  QMenu* Grid;                  // owned by the window
};
