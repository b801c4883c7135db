// SPDX-License-Identifier: GPL-3.0-or-later
#include "PagePropertiesDialog.h"

#include "DialogButtons.h"
#include "PageTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Builds the group boxes, fills them from `start`, and only then connects the handlers, so the
// starting values never pass through FormatChosen, OrientationChosen or SizeEdited.
TPagePropertiesDialog::TPagePropertiesDialog(int language, const TPageProperties& start,
                                             QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(UiText(txPagePropertiesTitle, language));
  auto* format = new QGroupBox(UiText(txPageFormatGroup, language), this);
  CB_Format = new QComboBox(format);
  for (int i = 0; i < PageFormatCount; ++i)
    CB_Format->addItem(PageFormatName(i, language));
  const auto sizeBox = [format] {
    auto* box = new QSpinBox(format);
    box->setRange(PageSizeMin, PageSizeMax);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
  };
  SE_Width = sizeBox();
  SE_Height = sizeBox();
  RB_Portrait = new QRadioButton(UiText(txPagePortrait, language), format);
  RB_Landscape = new QRadioButton(UiText(txPageLandscape, language), format);
  auto* formatLayout = new QFormLayout(format);
  formatLayout->addRow(CB_Format);
  formatLayout->addRow(UiText(txPageWidth, language), SE_Width);
  formatLayout->addRow(UiText(txPageHeight, language), SE_Height);
  formatLayout->addRow(RB_Portrait);
  formatLayout->addRow(RB_Landscape);

  auto* name = new QGroupBox(UiText(txPageNameGroup, language), this);
  E_Name = new QLineEdit(name);
  // Page names are cut to 30 characters as they are typed.
  E_Name->setMaxLength(30);
  M_Description = new QPlainTextEdit(name);
  M_Description->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* nameLayout = new QVBoxLayout(name);
  nameLayout->addWidget(E_Name);
  nameLayout->addWidget(new QLabel(UiText(txPageDescription, language), name));
  nameLayout->addWidget(M_Description);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The Help button does nothing while OnHelp is unset.
  AddHelpButton(*buttons, language, [this] {
    if (OnHelp) OnHelp(HelpContext);
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(format);
  layout->addWidget(name);
  layout->addWidget(buttons);

  Filling = true;
  // A stored index outside the list falls back to the nearest end: -1 shows the first format, and
  // PageFormatCount shows the last.
  CB_Format->setCurrentIndex(std::clamp(start.FormatIndex, 0, PageFormatCount - 1));
  SE_Width->setValue(start.Width);
  SE_Height->setValue(start.Height);
  // ShownPortrait records which orientation the two size fields hold, so that OrientationChosen
  // swaps them only on a real change.
  ShownPortrait = start.Portrait;
  (start.Portrait ? RB_Portrait : RB_Landscape)->setChecked(true);
  E_Name->setText(start.Name);
  M_Description->setPlainText(start.Description);
  Filling = false;

  // QComboBox::activated fires only on a choice by the user, so SizeEdited setting index 0 does
  // not come back here.
  connect(CB_Format, &QComboBox::activated, this, [this](int index) { FormatChosen(index); });
  connect(SE_Width, &QSpinBox::valueChanged, this, [this] { SizeEdited(); });
  connect(SE_Height, &QSpinBox::valueChanged, this, [this] { SizeEdited(); });
  // The two radio buttons share a parent and exclude each other, so checking either one toggles
  // RB_Portrait; one connection covers both.
  connect(RB_Portrait, &QRadioButton::toggled, this, [this] { OrientationChosen(); });
}

TPageProperties TPagePropertiesDialog::Properties() const {
  TPageProperties properties;
  properties.FormatIndex = CB_Format->currentIndex();
  properties.Width = SE_Width->value();
  properties.Height = SE_Height->value();
  properties.Portrait = RB_Portrait->isChecked();
  properties.Name = E_Name->text();
  properties.Description = M_Description->toPlainText();
  return properties;
}

void TPagePropertiesDialog::FormatChosen(int index) {
  // A free format keeps the sizes shown: the fields cannot go below 50 mm anyway.
  const QSize size = PageFormatSize(index, RB_Portrait->isChecked());
  // For a format whose size is empty, the fields keep their values.
  if (size.isEmpty()) return;
  // Filling keeps these two setValue calls from switching the format to index 0 through
  // SizeEdited.
  Filling = true;
  SE_Width->setValue(size.width());
  SE_Height->setValue(size.height());
  Filling = false;
}

void TPagePropertiesDialog::OrientationChosen() {
  const bool portrait = RB_Portrait->isChecked();
  // Clicking the button that is already checked changes nothing and swaps nothing.
  if (portrait == ShownPortrait) return;
  ShownPortrait = portrait;
  Filling = true;
  // The sizes are swapped while Filling is set: 210 by 297 becomes 297 by 210, and the chosen
  // format stays.
  const int width = SE_Width->value();
  SE_Width->setValue(SE_Height->value());
  SE_Height->setValue(width);
  Filling = false;
}

void TPagePropertiesDialog::SizeEdited() {
  // Only a size the user types or spins makes the format the first entry; sizes the dialog sets
  // itself leave it alone.
  if (!Filling) CB_Format->setCurrentIndex(0);
}
