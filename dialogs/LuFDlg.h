// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FieldMarks.h"
#include "OutlineFillProperties.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class TColorSwatch;

// "Umriss und Füllung": the outline (pattern, width, colours) and the fill (colour, style) of
// closed shapes and the other kinds without a dialog of their own, or of the fill preset. A
// preview shows a rectangle with the dialog's values.
class TLuFDlg : public QDialog {
public:
  // Without `withPattern` the outline's pattern and second colour are not offered: the kind
  // has none.
  TLuFDlg(int language, bool withPattern, QWidget* parent = nullptr);

  void LoadFromFields(const TOutlineFillFields& fields);
  TOutlineFillFields Fields() const { return Values; }
  TFieldMarks& Marks() { return FieldMarks; }

  static constexpr int HelpContext = 2900;
  // The Help button asks for the help at `HelpContext`.
  std::function<void(int context)> OnHelp;

  QComboBox* CB_PenStyle;
  QSpinBox* SE_Breite;
  TColorSwatch* P_Farbe;
  TColorSwatch* P_Farbe2;
  QCheckBox* CB_Zweifarbig;
  QCheckBox* CB_NoLine;
  TColorSwatch* P_FFarbe;
  QComboBox* CB_Style;
  QCheckBox* CB_NoFill;
  QLabel* PB_Vorschau;

private:
  void ShowValues();
  // Greys out what "kein Umriss" and "keine Füllung" switch off, and draws the lists and the
  // preview in the current values.
  void Refresh();

  TOutlineFillFields Values;
  TFieldMarks FieldMarks;
  bool WithPattern;
  bool Showing = false;
  std::vector<QWidget*> OutlineControls;
  std::vector<QWidget*> FillControls;
};
