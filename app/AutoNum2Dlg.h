// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Renumbering.h"

#include <QDialog>

class QGroupBox;
class QRadioButton;
class QSpinBox;

// The second step of renumbering: the geometric order and its grid in mm. The grid matters
// only when sorting, so it is disabled otherwise.
class TAutoNum2Dlg : public QDialog {
public:
  TAutoNum2Dlg(const TRenumberSettings& start, int language, QWidget* parent = nullptr);

  TRenumberSettings Settings() const;

  QRadioButton* RB_Keine;
  QRadioButton* RB_Spalten;
  QRadioButton* RB_Zeilen;
  QGroupBox* GB_Raster;
  QSpinBox* SE_Raster;

private:
  void SortChanged();
};
