// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoNum2Dlg.h"

#include "NumberingTexts.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

TAutoNum2Dlg::TAutoNum2Dlg(const TRenumberSettings& start, int language, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(UiText(txRenumberSortCaption, language));
  auto* sort = new QGroupBox(UiText(txRenumberSortGroup, language), this);
  RB_Keine = new QRadioButton(UiText(txRenumberSortNone, language), sort);
  RB_Spalten = new QRadioButton(UiText(txRenumberSortColumns, language), sort);
  RB_Zeilen = new QRadioButton(UiText(txRenumberSortRows, language), sort);
  auto* sortLayout = new QVBoxLayout(sort);
  // The three buttons share one parent group box, so Qt keeps them exclusive without a
  // QButtonGroup.
  for (QRadioButton* button : {RB_Keine, RB_Spalten, RB_Zeilen}) {
    sortLayout->addWidget(button);
    // Both the button that is switched off and the one switched on emit toggled, and each of them
    // calls SortChanged, which only reads the current state.
    connect(button, &QRadioButton::toggled, this, [this] { SortChanged(); });
  }
  GB_Raster = new QGroupBox(UiText(txRenumberGridGroup, language), this);
  SE_Raster = new QSpinBox(GB_Raster);
  // The limits apply to what the user types as well as to the starting value.
  SE_Raster->setRange(RenumberGridMinMm, RenumberGridMaxMm);
  SE_Raster->setSuffix(QStringLiteral(" mm"));
  // The settings keep the grid in tenths of a millimetre, while the spin box shows whole
  // millimetres. Integer division drops the rest, so 55 shows as 5 mm and comes back as 50. Values
  // outside the range are clamped first.
  SE_Raster->setValue(std::clamp(start.Grid / 10, RenumberGridMinMm, RenumberGridMaxMm));
  (new QVBoxLayout(GB_Raster))->addWidget(SE_Raster);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Cancel)->setText(UiText(txNumberingCancel, language));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sort);
  layout->addWidget(GB_Raster);
  layout->addWidget(buttons);

  (start.Sort == TRenumberSort::Columns ? RB_Spalten
   : start.Sort == TRenumberSort::Rows  ? RB_Zeilen
                                        : RB_Keine)
      ->setChecked(true);
  // Sets the grid box's enabling for the starting choice, whatever the signals have already done.
  SortChanged();
}

void TAutoNum2Dlg::SortChanged() {
  // The grid is open to editing only when a geometric sort is chosen.
  GB_Raster->setEnabled(!RB_Keine->isChecked());
}

TRenumberSettings TAutoNum2Dlg::Settings() const {
  const TRenumberSort sort = RB_Spalten->isChecked()  ? TRenumberSort::Columns
                             : RB_Zeilen->isChecked() ? TRenumberSort::Rows
                                                      : TRenumberSort::None;
  // The spin box value is turned back into tenths of a millimetre, so 5 mm is returned as 50.
  return {sort, SE_Raster->value() * 10};
}
