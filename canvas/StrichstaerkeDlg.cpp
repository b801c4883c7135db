// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrichstaerkeDlg.h"

#include "DialogButtons.h"
#include "EditTexts.h"
#include "ElementSettings.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Lays the dialog out as a two-row grid inside one group box: the fixed-width row and the
// percentage row each hold a radio button, a spin box and a unit label. Both radio buttons have
// the same parent, so Qt's auto-exclusivity lets only one of them be checked at a time.
TStrichstaerkeDlg::TStrichstaerkeDlg(QWidget* parent) : QDialog(parent) {
  const int language = ElementSettings().Language;
  setWindowTitle(UiText(txPenWidthCaption, language));
  auto* group = new QGroupBox(UiText(txPenWidthGroup, language), this);
  FixedChoice = new QRadioButton(UiText(txPenWidthFixed, language), group);
  PercentChoice = new QRadioButton(UiText(txPenWidthPercent, language), group);
  FixedWidth = new QSpinBox(group);
  // Qt clamps any value outside the range, so a stored width above MaxStoredPenWidth shows as
  // MaxStoredPenWidth once SetChange passes it in.
  FixedWidth->setRange(0, MaxStoredPenWidth);
  FixedUnit = new QLabel(UiText(txPenWidthUnit, language), group);
  Percent = new QSpinBox(group);
  Percent->setRange(TPenWidthChange::MinPercent, TPenWidthChange::MaxPercent);
  PercentUnit = new QLabel(UiText(txPercentUnit, language), group);
  auto* grid = new QGridLayout(group);
  grid->addWidget(FixedChoice, 0, 0);
  grid->addWidget(FixedWidth, 0, 1);
  grid->addWidget(FixedUnit, 0, 2);
  grid->addWidget(PercentChoice, 1, 0);
  grid->addWidget(Percent, 1, 1);
  grid->addWidget(PercentUnit, 1, 2);

  QDialogButtonBox* buttons = AddDialogButtons(*this, language).Box;
  // The help button only hands HelpContext to OnHelp; while OnHelp is empty, a click does nothing.
  AddHelpButton(*buttons, language, [this] {
    if (OnHelp) OnHelp(HelpContext);
  });
  // One connection is enough: checking either exclusive radio button toggles FixedChoice, on or
  // off, and that re-runs EnableFields.
  connect(FixedChoice, &QRadioButton::toggled, this, [this] { EnableFields(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(buttons);
  // Starts from a default change, so that one choice is checked and the fields' enabled state
  // matches it before any caller sets its own values.
  SetChange(TPenWidthChange{});
}

TPenWidthChange TStrichstaerkeDlg::Change() const {
  TPenWidthChange change;
  // Both numbers are read whatever the choice, so handing the result back to SetChange restores
  // the unused field as well.
  change.Percentage = PercentChoice->isChecked();
  change.FixedWidth = FixedWidth->value();
  change.Percent = Percent->value();
  return change;
}

void TStrichstaerkeDlg::SetChange(const TPenWidthChange& change) {
  (change.Percentage ? PercentChoice : FixedChoice)->setChecked(true);
  FixedWidth->setValue(change.FixedWidth);
  Percent->setValue(change.Percent);
  // Called directly because setChecked emits toggled only when the state changes; re-showing the
  // same choice would otherwise leave the enabled state untouched.
  EnableFields();
}

void TStrichstaerkeDlg::EnableFields() {
  // Enables the spin box of the checked choice and disables the other one.
  const bool fixed = FixedChoice->isChecked();
  FixedWidth->setEnabled(fixed);
  FixedUnit->setEnabled(fixed);
  Percent->setEnabled(!fixed);
}
