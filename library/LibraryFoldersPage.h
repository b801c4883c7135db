// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LibraryFolderList.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TBiboVerwaltenDlg;

// The library folders page of the settings: the named library folders with their folders,
// added, renamed, pointed elsewhere, ordered, removed and made active. Every change is handed
// on at once (OnChanged), so it holds whether the settings dialog is confirmed or not. A
// folder that is not there or cannot be read is marked in the list.
class TLibraryFoldersPage : public QWidget {
public:
  explicit TLibraryFoldersPage(int language, QWidget* parent = nullptr);

  void Fill(const TLibraryFolderList& folders);
  const TLibraryFolderList& Folders() const { return List; }
  int Selected() const;
  void SelectRow(int index);

  // The list changed. With `showActive` the library shows the active folder now (it was
  // chosen, or the record shown went away); typing in the fields only changes the records.
  std::function<void(const TLibraryFolderList& folders, bool showActive)> OnChanged;
  // "Auswählen": the active record is to be listed anew and its first page loaded.
  std::function<void(const TLibraryFolderList& folders)> OnSelect;
  // Library page files were copied, moved or deleted in the management dialog.
  std::function<void()> OnFilesChanged;
  // Questions and the folder browser; unset, message boxes and the platform's dialog ask.
  std::function<bool(const QString& text)> AskYesNo;
  std::function<void(const QString& text)> OnTell;
  std::function<QString(const QString& title, const QString& start)> BrowseFolder;
  // Called with the management dialog before it is shown, for tests to drive it.
  std::function<void(TBiboVerwaltenDlg& dialog)> OnManageDialog;

  // The buttons' commands.
  void AddFolder();
  void RemoveSelected();
  void SelectActive();
  void Browse();
  void MoveSelected(int step);
  void Manage();

  QListWidget* LB_Bibos;
  QLineEdit* E_Name;
  QLineEdit* E_Ordner;
  QToolButton* B_Ordner;
  QPushButton* B_Neu;
  QPushButton* B_Loeschen;
  QPushButton* B_Auswaehlen;
  QPushButton* B_Verwalten;
  QPushButton* B_Hoch;
  QPushButton* B_Runter;

private:
  void RefreshList();
  void ShowSelected();
  void Changed(bool showActive);
  QString Caption(int index) const;

  int Language;
  TLibraryFolderList List;
};
