// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PartsListExport.h"
#include "PartsListLines.h"
#include "PartsListPrint.h"
#include "PartsListSource.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTextEdit;
class TPrompts;
class TSListExportDlg;

// The component list window: the list as text the user may edit, print, copy, save or open
// as rich text and export. The window and its options live as long as the program; the
// components it lists only while it is shown.
class TSListForm : public QDialog {
public:
  TSListForm(TPrompts& prompts, int language, QWidget* parent = nullptr);
  ~TSListForm() override;

  // Takes the components and page captions to list and builds the text; Execute shows the
  // window modally and lets go of the components when it closes.
  void Load(TPartsListSource source);
  void Execute(TPartsListSource source);
  // Builds the text anew from the components, dropping what the user edited.
  void Rebuild();

  TPartsListOptions ListOptions() const;
  TPartsListMargins Margins() const;
  // What the export reads: the lines of the text and how the list was built.
  QStringList TextLines() const;
  TPartsExportOptions ExportOptions() const;

  void Print();
  void CopyToClipboard();
  void OpenRtf();
  void SaveRtf();
  void Export();

  TSListExportDlg& ExportDialog() { return *ExportDlg; }

  QCheckBox* CB_FileData = nullptr;
  QCheckBox* CB_CollectValues = nullptr;
  QRadioButton* RB_Quantity = nullptr;
  QRadioButton* RB_Alphabetical = nullptr;
  QSpinBox* SE_Top = nullptr;
  QSpinBox* SE_Left = nullptr;
  QTextEdit* RE_List = nullptr;
  QLabel* L_Status = nullptr;
  QPushButton* B_Print = nullptr;
  QPushButton* B_Copy = nullptr;
  QPushButton* B_Open = nullptr;
  QPushButton* B_Save = nullptr;
  QPushButton* B_Export = nullptr;
  QPushButton* B_Close = nullptr;

private:
  void ShowLineCount();
  QString FolderOfDocument() const;

  TPrompts& Prompts;
  int Language;
  TPartsListSource Source;
  // The options the shown text was built with; the export reads the text by them.
  TPartsListOptions BuiltWith;
  TSListExportDlg* ExportDlg = nullptr;
};
