// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingsDialogData.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TDimensionPage;
class TFontPresetsPage;
class TTextTablePage;
class TGeneralPage;
class TFoldersPage;
class TGridPage;
class TScalePage;
class TBackupPage;

// "Einstellungen": the program's settings on ten pages chosen from a tree, the page's title
// above them. It fills and reads a TSettingsDialogData; what confirming changes is
// ApplySettingsDialog's. The library folders page belongs to the library, which puts it in
// (SetLibraryPage); it changes the library's list at once.
class TSettingsDlg : public QDialog {
public:
  explicit TSettingsDlg(int language, QWidget* parent = nullptr);

  // Fills every page; selects the page when it is one (TSettingsPage).
  void Fill(const TSettingsDialogData& data, int page = -1);
  TSettingsDialogData Read() const;
  void SelectPage(int page);
  int CurrentPage() const;
  // Only the page the caller chose can be used, as in the component editor.
  void SetTreeLocked(bool locked);
  void SetLibraryPage(QWidget* page);
  // Where the colour buttons keep their custom colours.
  void SetCustomColorFile(const QString& file);

  // Opens the help at a topic.
  std::function<void(int topic)> OnHelp;
  // Tells the user something (a variable defined twice, a scale that is no number); unset,
  // a message box says it.
  std::function<void(const QString& text)> OnTell;

  QTreeWidget* TV_Seiten;
  QLabel* L_Titel;
  QStackedWidget* Seiten;
  TGeneralPage* General;
  TFoldersPage* Folders;
  QWidget* LibraryHolder;
  TFontPresetsPage* Fonts;
  TTextTablePage* TextConstants;
  TTextTablePage* UserVariables;
  TGridPage* Grid;
  TDimensionPage* Dimensions;
  TScalePage* Scale;
  TBackupPage* Backup;
  QPushButton* B_OK;
  QPushButton* B_Abbrechen;
  QPushButton* B_Hilfe;

  void accept() override;

private:
  // False, after telling why, while the page holds what may not be left behind.
  bool MayLeave(int page);
  void Tell(const QString& text);
  void ShowPage(int page);

  int Language;
  bool Selecting = false;
};
