// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PartsListExport.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TPrompts;

// The export of the component list as delimited text: it reads the list window's text into
// three columns whenever it is shown or an option changes, previews them and saves them.
class TSListExportDlg : public QDialog {
public:
  struct TText {
    QStringList Lines;
    TPartsExportOptions Options;
  };

  TSListExportDlg(TPrompts& prompts, int language, QWidget* parent = nullptr);

  // Where the text to export comes from; the list window sets it.
  std::function<TText()> Read;

  // Reads the text anew into the preview.
  void Rebuild();
  const std::vector<TPartsRow>& Rows() const { return Grid; }
  QChar Separator() const;
  // Asks for a file and writes the rows to it; true when written.
  bool Save();

  QRadioButton* RB_Semicolon = nullptr;
  QRadioButton* RB_Tab = nullptr;
  QCheckBox* CB_FieldNames = nullptr;
  QCheckBox* CB_EmptyLines = nullptr;
  QTableWidget* SG_Preview = nullptr;
  QPushButton* B_Save = nullptr;
  QPushButton* B_Cancel = nullptr;

protected:
  void showEvent(QShowEvent* event) override;

private:
  TPrompts& Prompts;
  int Language;
  std::vector<TPartsRow> Grid;
};
