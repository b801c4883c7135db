// SPDX-License-Identifier: GPL-3.0-or-later
#include "DimensionPage.h"

#include "ColorButton.h"
#include "DimensionPresets.h"
#include "FontChoice.h"
#include "SettingsPreviews.h"
#include "SettingsTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// This is both the preview label's fixed size and the size DimensionPreview draws at, so the image
// fills the label exactly.
constexpr QSize PreviewSize{300, 90};
} // namespace

TDimensionPage::TDimensionPage(int language, QWidget* parent) : QWidget(parent) {
  const auto text = [language](const TUiText& t) { return UiText(t, language); };
  SE_Pfeilwinkel = new QSpinBox(this);
  SE_Pfeilwinkel->setRange(5, 90);
  SE_Pfeillaenge = new QSpinBox(this);
  SE_Pfeillaenge->setRange(1, 99);
  CB_Nachkomma = new QComboBox(this);
  // The item index equals the number of decimal places. Fill and Read convert between that index
  // and the NK factor with DecimalPlacesOf and DecimalFactorOf.
  for (int places = 0; places <= MaxDecimalPlaces; ++places)
    CB_Nachkomma->addItem(QString::number(places));
  CB_Dezimalpunkt = new QCheckBox(text(txSetDecimalPoint), this);
  B_Hilfslinie = new TColorButton(this);
  B_Masslinie = new TColorButton(this);
  B_Text = new TColorButton(this);
  CB_Font = NewFontNameBox(this);
  SE_Hoehe = NewTextHeightBox(this);
  CB_Fett = new QCheckBox(text(txSetBold), this);
  CB_Kursiv = new QCheckBox(text(txSetItalic), this);
  PB_Vorschau = new QLabel(this);
  PB_Vorschau->setFixedSize(PreviewSize);
  PB_Vorschau->setFrameShape(QFrame::StyledPanel);
  B_Default = new QPushButton(text(txSetDimensionDefaults), this);
  B_AlleAendern = new QPushButton(text(txSetChangeAllDimensions), this);
  // With autoDefault off, a focused button of these two never becomes the default, so Enter in a
  // host dialog does not restore the defaults or change all dimensions.
  for (QPushButton* button : {B_Default, B_AlleAendern})
    button->setAutoDefault(false);

  auto* numbers = new QGridLayout;
  numbers->addWidget(new QLabel(text(txSetArrowAngle), this), 0, 0);
  numbers->addWidget(SE_Pfeilwinkel, 0, 1);
  numbers->addWidget(new QLabel(text(txSetArrowLength), this), 1, 0);
  numbers->addWidget(SE_Pfeillaenge, 1, 1);
  numbers->addWidget(new QLabel(text(txSetDecimalPlaces), this), 2, 0);
  numbers->addWidget(CB_Nachkomma, 2, 1);
  numbers->addWidget(CB_Dezimalpunkt, 3, 0, 1, 2);
  numbers->setColumnStretch(2, 1);

  auto* colors = new QHBoxLayout;
  colors->addWidget(new QLabel(text(txSetExtensionLine), this));
  colors->addWidget(B_Hilfslinie);
  colors->addSpacing(12);
  colors->addWidget(new QLabel(text(txSetDimensionLine), this));
  colors->addWidget(B_Masslinie);
  colors->addSpacing(12);
  colors->addWidget(new QLabel(text(txSetDimensionText), this));
  colors->addWidget(B_Text);
  colors->addStretch(1);

  auto* font = new QGridLayout;
  font->addWidget(new QLabel(text(txSetFont), this), 0, 0);
  font->addWidget(CB_Font, 0, 1, 1, 3);
  font->addWidget(new QLabel(text(txSetHeight), this), 1, 0);
  font->addWidget(SE_Hoehe, 1, 1);
  font->addWidget(CB_Fett, 1, 2);
  font->addWidget(CB_Kursiv, 1, 3);
  font->setColumnStretch(4, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(B_Default);
  buttons->addWidget(B_AlleAendern);
  buttons->addStretch(1);

  auto* column = new QVBoxLayout(this);
  column->addLayout(numbers);
  column->addLayout(colors);
  column->addLayout(font);
  column->addWidget(PB_Vorschau);
  column->addLayout(buttons);
  column->addStretch(1);

  connect(SE_Pfeilwinkel, &QSpinBox::valueChanged, this,
          [this] { Edited(SE_Pfeilwinkel, dfArrowAngle); });
  connect(SE_Pfeillaenge, &QSpinBox::valueChanged, this,
          [this] { Edited(SE_Pfeillaenge, dfArrowLength); });
  connect(CB_Nachkomma, &QComboBox::currentIndexChanged, this,
          [this] { Edited(CB_Nachkomma, dfDecimalPlaces); });
  connect(CB_Dezimalpunkt, &QCheckBox::toggled, this,
          [this] { Edited(CB_Dezimalpunkt, dfDecimalPoint); });
  // The colour buttons pass no control, so they are never painted as changed. Their bit still goes
  // into Changed under MultiEdit, and the preview is redrawn.
  B_Hilfslinie->OnChanged = [this] { Edited(nullptr, dfExtensionColor); };
  B_Masslinie->OnChanged = [this] { Edited(nullptr, dfLineColor); };
  B_Text->OnChanged = [this] { Edited(nullptr, dfTextColor); };
  // editTextChanged also fires on the setEditText call in Fill; the Filling check in Edited keeps
  // that from counting as a change.
  connect(CB_Font, &QComboBox::editTextChanged, this, [this] { Edited(CB_Font, dfFontName); });
  connect(SE_Hoehe, &QSpinBox::valueChanged, this, [this] { Edited(SE_Hoehe, dfFontHeight); });
  connect(CB_Fett, &QCheckBox::toggled, this, [this] { Edited(CB_Fett, dfBold); });
  connect(CB_Kursiv, &QCheckBox::toggled, this, [this] { Edited(CB_Kursiv, dfItalic); });
  // Read is compared before and after the defaults are filled in, so only fields the defaults
  // actually changed get their bit. Example: if only the arrow length differs from the standard
  // presets, only dfArrowLength is reported. These fields are reported without a control, so none
  // of them is painted.
  connect(B_Default, &QPushButton::clicked, this, [this] {
    // Every field the defaults change counts as changed by the user.
    const TDimensionPresets before = Read();
    // Fill saves and restores Filling, so Filling stays true through the whole fill and is cleared
    // only here.
    Filling = true;
    Fill(StandardDimensionPresets());
    Filling = false;
    const TDimensionPresets after = Read();
    const std::pair<bool, unsigned> fields[] = {
        {before.Pfeilwinkel != after.Pfeilwinkel, dfArrowAngle},
        {before.Pfeillaenge != after.Pfeillaenge, dfArrowLength},
        {before.NK != after.NK, dfDecimalPlaces},
        {before.Dezimalpunkt != after.Dezimalpunkt, dfDecimalPoint},
        {before.Col_Hilfslinie != after.Col_Hilfslinie, dfExtensionColor},
        {before.Col_Masslinie != after.Col_Masslinie, dfLineColor},
        {before.Col_Text != after.Col_Text, dfTextColor},
        {before.Fontname != after.Fontname, dfFontName},
        {before.Fonthoehe != after.Fonthoehe, dfFontHeight},
        {before.Font_Bold != after.Font_Bold, dfBold},
        {before.Font_Italic != after.Font_Italic, dfItalic}};
    for (const auto& [changed, bit] : fields)
      if (changed) Edited(nullptr, bit);
  });
  // The current page values go to OnChangeAll as they are read, whether or not MultiEdit marks
  // exist.
  connect(B_AlleAendern, &QPushButton::clicked, this, [this] {
    if (OnChangeAll) OnChangeAll(Read());
  });
}

// Visibility is checked at each show, so an OnChangeAll set after construction takes effect the
// next time the page is shown.
void TDimensionPage::showEvent(QShowEvent* event) {
  B_AlleAendern->setVisible(bool(OnChangeAll));
  QWidget::showEvent(event);
}

void TDimensionPage::SetCustomColorFile(const QString& file) {
  for (TColorButton* button : {B_Hilfslinie, B_Masslinie, B_Text})
    button->CustomColorFile = file;
}

// Fill restores the caller's Filling instead of clearing it, so B_Default's surrounding Filling
// stays in force. Because Edited ignores every change signal during the fill, the preview is
// redrawn once, at the end.
void TDimensionPage::Fill(const TDimensionPresets& presets) {
  const bool filling = Filling;
  Filling = true;
  SE_Pfeilwinkel->setValue(presets.Pfeilwinkel);
  SE_Pfeillaenge->setValue(presets.Pfeillaenge);
  CB_Nachkomma->setCurrentIndex(DecimalPlacesOf(presets.NK));
  CB_Dezimalpunkt->setChecked(presets.Dezimalpunkt);
  B_Hilfslinie->SetColor(presets.Col_Hilfslinie);
  B_Masslinie->SetColor(presets.Col_Masslinie);
  B_Text->SetColor(presets.Col_Text);
  CB_Font->setEditText(presets.Fontname);
  SE_Hoehe->setValue(presets.Fonthoehe);
  CB_Fett->setChecked(presets.Font_Bold);
  CB_Kursiv->setChecked(presets.Font_Italic);
  Filling = filling;
  RefreshPreview();
}

// The font name is trimmed, so spaces typed around it are neither stored nor counted as a
// difference by B_Default.
TDimensionPresets TDimensionPage::Read() const {
  TDimensionPresets presets;
  presets.Pfeilwinkel = SE_Pfeilwinkel->value();
  presets.Pfeillaenge = SE_Pfeillaenge->value();
  presets.NK = DecimalFactorOf(CB_Nachkomma->currentIndex());
  presets.Dezimalpunkt = CB_Dezimalpunkt->isChecked();
  presets.Col_Hilfslinie = B_Hilfslinie->Color();
  presets.Col_Masslinie = B_Masslinie->Color();
  presets.Col_Text = B_Text->Color();
  presets.Fontname = CB_Font->currentText().trimmed();
  presets.Fonthoehe = SE_Hoehe->value();
  presets.Font_Bold = CB_Fett->isChecked();
  presets.Font_Italic = CB_Kursiv->isChecked();
  return presets;
}

// Edited returns early while Filling is set. Under MultiEdit it adds the bit to Changed and paints
// the control, if one is given. Example: with Changed 0, editing the arrow angle sets Changed to
// dfArrowAngle. Outside MultiEdit only the preview is redrawn.
void TDimensionPage::Edited(QWidget* field, unsigned bit) {
  if (Filling) return;
  if (MultiEdit) {
    Changed |= bit;
    if (field) Mark(field, true);
  }
  RefreshPreview();
}

void TDimensionPage::Mark(QWidget* field, bool marked) {
  QWidget* target = field;
  // For an editable combo box the line edit is painted, since its text area is what shows the Base
  // colour.
  if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit()) target = box->lineEdit();
  target->setAutoFillBackground(marked);
  QPalette palette = target->palette();
  const QColor sky = QColor::fromRgb(ChangedFieldColor);
  // This is the page's own palette; unmarking restores Base, Window and Button from it.
  const QPalette standard = QWidget::palette();
  palette.setColor(QPalette::Base, marked ? sky : standard.color(QPalette::Base));
  palette.setColor(QPalette::Window, marked ? sky : standard.color(QPalette::Window));
  palette.setColor(QPalette::Button, marked ? sky : standard.color(QPalette::Button));
  target->setPalette(palette);
}

// Only controls that Mark can have painted are listed; the colour buttons are never painted, so
// they are left out.
void TDimensionPage::ClearMarks() {
  Changed = 0;
  for (QWidget* field :
       std::initializer_list<QWidget*>{SE_Pfeilwinkel, SE_Pfeillaenge, CB_Nachkomma,
                                       CB_Dezimalpunkt, CB_Font, SE_Hoehe, CB_Fett, CB_Kursiv})
    Mark(field, false);
}

// The preview is drawn from the current control values on the page's Base colour, at the device
// pixel ratio, so it stays sharp on high-density screens.
void TDimensionPage::RefreshPreview() {
  const qreal ratio = devicePixelRatioF();
  PB_Vorschau->setPixmap(QPixmap::fromImage(
      DimensionPreview(PreviewSize, Read(), palette().color(QPalette::Base), ratio)));
}
