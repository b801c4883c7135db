// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DimensionProperties.h"
#include "FieldMarks.h"

#include <QDialog>

class QCheckBox;
class TFontNameBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;
class TColorSwatch;

// "Bemassung": diameter sign, prefix, value (measured or fixed), suffix and tolerances in one
// row; below them, shown or hidden with "Weniger"/"Mehr", the dimension's style.
class TBemassungDlg : public QDialog {
public:
  // `autoValue` is what the value field shows while "Auto" is checked.
  TBemassungDlg(int language, const TDimensionFields& fields, const QString& autoValue,
                QWidget* parent = nullptr);

  TDimensionFields Fields() const;
  TFieldMarks& Marks() { return FieldMarks; }

  QToolButton* SB_DM;
  QLineEdit* E_Prefix;
  QLineEdit* E_Wert;
  QCheckBox* CB_Auto;
  QLineEdit* E_Einheit;
  QLineEdit* E_Tol_Oben;
  QLineEdit* E_Tol_Unten;
  QWidget* P_Style;
  QSpinBox* SE_ArrowAngle;
  QSpinBox* SE_ArrowLength;
  QSpinBox* SE_Decimals;
  QCheckBox* CB_DecimalPoint;
  TColorSwatch* P_ExtensionColor;
  TColorSwatch* P_LineColor;
  TColorSwatch* P_TextColor;
  TFontNameBox* CB_Font;
  QSpinBox* SE_FontHeight;
  QCheckBox* CB_Bold;
  QCheckBox* CB_Italic;
  QPushButton* B_Mehr;

private:
  void ShowStyle(bool shown);
  void ShowAuto();

  int Language;
  TDimensionFields Values;
  QString AutoValue;
  TFieldMarks FieldMarks;
  bool Showing = false;
};
