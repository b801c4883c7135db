// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FieldMarks.h"
#include "TextRectProperties.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class TFontNameBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class TColorSwatch;

// "Mengentext": the lines of a text rectangle, its font, line height and alignment. Every
// change is shown on the page at once through OnPreview.
class TTextRectDlg : public QDialog {
public:
  TTextRectDlg(int language, QWidget* parent = nullptr);

  void LoadFromFields(const TTextRectFields& fields);
  TTextRectFields Fields() const;
  TFieldMarks& Marks() { return FieldMarks; }

  static constexpr int HelpContext = 3200;
  // The Help button asks for the help at `HelpContext`.
  std::function<void(int context)> OnHelp;

  // The values changed while the dialog is open.
  std::function<void(const TTextRectFields&)> OnPreview;

  QPlainTextEdit* Memo1;
  TFontNameBox* CB_Font;
  QCheckBox* CB_Bold;
  QCheckBox* CB_Italic;
  TColorSwatch* CB_Farbe;
  QLabel* P_Vorschau;
  QSpinBox* SE_mmHoehe;
  QComboBox* CB_Ausrichtung;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void Changed(unsigned field);
  void FollowAlignment();

  TFieldMarks FieldMarks;
  bool Showing = false;
};
