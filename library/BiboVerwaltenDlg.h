// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LibraryFileTransfer.h"
#include "Settings.h"

#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Bibliotheken verwalten": two library folders side by side, each with its library page
// files, and the buttons that copy and move the chosen files from one to the other or delete
// them. Only files change; the folder records stay as they are.
class TBiboVerwaltenDlg : public QDialog {
public:
  TBiboVerwaltenDlg(int language, std::vector<TBiboEintrag> folders, QWidget* parent = nullptr);

  // Asks a Yes/No question and tells the user something; unset, message boxes do.
  std::function<bool(const QString& text)> AskYesNo;
  std::function<void(const QString& text)> OnTell;
  // Files were copied, moved or deleted.
  std::function<void()> OnFilesChanged;

  // One side of the dialog.
  struct TPane {
    QComboBox* CB_Bibo = nullptr;
    QLabel* L_Ordner = nullptr;
    QTreeWidget* LV_Dateien = nullptr;
    QPushButton* B_Loeschen = nullptr;
    QString Folder;
  };
  TPane Panes[2];
  // [0] from pane 1 to pane 2, [1] back.
  QPushButton* B_Kopieren[2];
  QPushButton* B_Verschieben[2];
  QPushButton* B_Schliessen;

  // Shows the folder record in the pane and lists its files.
  void ChooseFolder(int pane, int record);
  // The paths of the pane's chosen files, in list order.
  QStringList SelectedFiles(int pane) const;
  void Transfer(int from, TTransferKind kind);
  void DeleteSelected(int pane);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void ListPane(int pane);
  // The folder label shortened with an ellipsis to the width it has; the tooltip is whole.
  void FitFolderLabel(int pane);
  void RefreshButtons();
  bool Ask(const QString& text);
  void Tell(const QString& text);

  int Language;
  std::vector<TBiboEintrag> Folders;
};
