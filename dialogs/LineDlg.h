// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FieldMarks.h"
#include "LineProperties.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QSpinBox;
class TColorSwatch;

// "Linieneigenschaften": width, colour, dash pattern, line ends and their size, and the second
// colour of open polylines and Bezier curves, or of the line preset. Three drop-down lists
// show the start, the pattern and the end as a line draws them.
class TLineDlg : public QDialog {
public:
  TLineDlg(int language, QWidget* parent = nullptr);

  void LoadFromFields(const TLineFields& fields);
  TLineFields Fields() const { return Values; }
  TFieldMarks& Marks() { return FieldMarks; }

  static constexpr int HelpContext = 3000;
  // The Help button asks for the help at `HelpContext`.
  std::function<void(int context)> OnHelp;

  QComboBox* SB_StartStyle;
  QComboBox* SB_Style;
  QComboBox* SB_EndStyle;
  QSpinBox* SE_Breite;
  QComboBox* CB_PfeilGroesse;
  TColorSwatch* P_Farbe;
  TColorSwatch* P_ExFarbe;
  QCheckBox* CB_Zweifarbig;

private:
  // A drop-down list with one picture per style.
  QComboBox* StyleList(int count, unsigned field, const struct TUiText& hint);
  // Draws the pictures of the lists in the current colours.
  void DrawPictures();
  void ShowValues();
  void Default();

  int Language;
  TLineFields Values;
  TFieldMarks FieldMarks;
  bool Showing = false;
};
