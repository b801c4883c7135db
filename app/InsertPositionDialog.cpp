// SPDX-License-Identifier: GPL-3.0-or-later
#include "InsertPositionDialog.h"

#include "PageTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

int InsertIndex(const TInsertPosition& position, int pageCount) {
  // The page number is clamped to 1..pageCount, and to at least 1 for an empty list. For example,
  // with 5 pages, After 8 clamps to 5 and gives index 5, the end. Before 3 gives index 2. With 0
  // pages, Before gives index 0.
  const int number = std::clamp(position.Number, 1, std::max(1, pageCount));
  switch (position.Choice) {
  case TInsertPosition::First:
    return 0;
  case TInsertPosition::Before:
    return number - 1;
  case TInsertPosition::After:
    return number;
  case TInsertPosition::Last:
    // Last, and any value outside the enum, leads to the end of the list.
    break;
  }
  return pageCount;
}

TInsertPositionDialog::TInsertPositionDialog(int language, int pageCount,
                                             const TInsertPosition& start, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(UiText(txInsertPageTitle, language));
  auto* group = new QGroupBox(UiText(txInsertPosition, language), this);
  auto* choices = new QVBoxLayout(group);
  RB_First = new QRadioButton(UiText(txInsertFirst, language), group);
  RB_Last = new QRadioButton(UiText(txInsertLast, language), group);
  RB_Before = new QRadioButton(UiText(txInsertBefore, language), group);
  RB_After = new QRadioButton(UiText(txInsertAfter, language), group);
  for (QRadioButton* button : {RB_First, RB_Last, RB_Before, RB_After}) {
    choices->addWidget(button);
    connect(button, &QRadioButton::toggled, this, [this] { EnableNumber(); });
  }
  SE_Number = new QSpinBox(this);
  // The range is at least 1..1, so an empty list still gets a usable spin box. Setting the value
  // after the range clamps an out-of-range starting number.
  SE_Number->setRange(1, std::max(1, pageCount));
  SE_Number->setValue(start.Number);
  auto* number = new QFormLayout;
  number->addRow(UiText(txInsertPageNumber, language), SE_Number);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(number);
  layout->addWidget(buttons);

  QRadioButton* checked[] = {RB_First, RB_Last, RB_Before, RB_After};
  // The array must follow the order of TChoice (First, Last, Before, After), because start.Choice
  // indexes it directly.
  checked[start.Choice]->setChecked(true);
  // Enables the spin box only when the starting choice is Before or After.
  EnableNumber();
}

TInsertPosition TInsertPositionDialog::Position() const {
  TInsertPosition position;
  // Last is the fallback when none of the other three buttons is checked.
  position.Choice = RB_First->isChecked()    ? TInsertPosition::First
                    : RB_Before->isChecked() ? TInsertPosition::Before
                    : RB_After->isChecked()  ? TInsertPosition::After
                                             : TInsertPosition::Last;
  position.Number = SE_Number->value();
  return position;
}

void TInsertPositionDialog::EnableNumber() {
  SE_Number->setEnabled(RB_Before->isChecked() || RB_After->isChecked());
}
