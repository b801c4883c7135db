// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GeneratedShapes.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;

// The special-form dialog "Spezialformen": one page each for regular polygons, stars,
// tables and sine curves, with the choices of the form the special-form tool draws. It
// shows a TSpecialForm and gives one back; the page shown is part of it.
class TVieleckDlg : public QDialog {
public:
  static constexpr int HelpContext = 2100;

  TVieleckDlg(int language, const TSpecialForm& start, QWidget* parent = nullptr);

  TSpecialForm Form() const;
  std::function<void(int context)> OnHelp;

  QTabWidget* PageControl;
  // Polygon.
  QSpinBox* SE_Ecken;
  QSpinBox* SE_VieleckOffset;
  QRadioButton* RB_VieleckLinie;
  QRadioButton* RB_VieleckPolygon;
  // Star.
  QSpinBox* SE_Zacken;
  QSpinBox* SE_Zackentiefe;
  QSpinBox* SE_SternOffset;
  QRadioButton* RB_SternLinie;
  QRadioButton* RB_SternPolygon;
  // Table.
  QSpinBox* SE_Spalten;
  QSpinBox* SE_Zeilen;
  QCheckBox* CB_Rahmen;
  QCheckBox* CB_Textfelder;
  QLabel* L_Texthoehe;
  QSpinBox* SE_Texthoehe;
  QLabel* L_Prozent;
  // Sine curve.
  QSpinBox* SE_Schwingungen;

private:
  void Fill(const TSpecialForm& form);
  // The text height is asked for only when the cells get texts.
  void EnableTextHeight();
};
