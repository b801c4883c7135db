// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontPresetsPage.h"

#include "ColorButton.h"
#include "FontChoice.h"
#include "SettingsPreviews.h"
#include "SettingsTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
// Both the rendered preview and the fixed size of its label, in device-independent pixels.
constexpr QSize PreviewSize{300, 70};
// The tabs from left to right, with the preset each edits.
const std::pair<const TUiText*, TTextPresetKind> Tabs[TextPresetCount] = {
    {&txSetFontTabText, tpText},
    {&txSetFontTabTextRect, tpTextRect},
    {&txSetFontTabContact, tpKontakt},
    {&txSetFontTabIdentifier, tpBez},
    {&txSetFontTabValue, tpWert}};
} // namespace

TFontPresetsPage::TFontPresetsPage(int language, QWidget* parent)
    : QWidget(parent), Language(language) {
  RB_Merken = new QRadioButton(UiText(txSetFontsFollow, language), this);
  RB_Vorbelegen = new QRadioButton(UiText(txSetFontsFixed, language), this);
  auto* choice = new QButtonGroup(this);
  // In one button group, the two radio buttons exclude each other.
  choice->addButton(RB_Merken);
  choice->addButton(RB_Vorbelegen);
  TC_Art = new QTabBar(this);
  // The tabs keep their natural width instead of filling the bar.
  TC_Art->setExpanding(false);
  // A tab's index is its position in Tabs, which ShowPreset maps to a preset kind.
  for (const auto& [text, kind] : Tabs)
    TC_Art->addTab(UiText(*text, language));
  CB_Font = NewFontNameBox(this);
  B_Farbe = new TColorButton(this);
  SE_Hoehe = NewTextHeightBox(this);
  CB_Fett = new QCheckBox(UiText(txSetBold, language), this);
  CB_Kursiv = new QCheckBox(UiText(txSetItalic, language), this);
  PB_Vorschau = new QLabel(this);
  PB_Vorschau->setFixedSize(PreviewSize);
  PB_Vorschau->setFrameShape(QFrame::StyledPanel);

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(UiText(txSetFont, language), this), 0, 0);
  fields->addWidget(CB_Font, 0, 1, 1, 3);
  fields->addWidget(new QLabel(UiText(txSetColor, language), this), 1, 0);
  fields->addWidget(B_Farbe, 1, 1, Qt::AlignLeft);
  fields->addWidget(new QLabel(UiText(txSetHeight, language), this), 2, 0);
  fields->addWidget(SE_Hoehe, 2, 1);
  fields->addWidget(CB_Fett, 2, 2);
  fields->addWidget(CB_Kursiv, 2, 3);
  fields->setColumnStretch(4, 1);
  auto* column = new QVBoxLayout(this);
  column->addWidget(RB_Merken);
  column->addWidget(RB_Vorbelegen);
  column->addSpacing(8);
  column->addWidget(TC_Art);
  column->addLayout(fields);
  column->addWidget(PB_Vorschau);
  column->addStretch(1);

  connect(TC_Art, &QTabBar::currentChanged, this, [this](int tab) {
    // StoreFields has to run first: Shown still names the tab being left, so the fields go into
    // that preset before ShowPreset moves Shown to the new one.
    StoreFields();
    ShowPreset(tab);
  });
  const auto edited = [this] {
    // Edits made while ShowPreset fills the fields are ignored.
    if (Loading) return;
    StoreFields();
    RefreshPreview();
  };
  connect(CB_Font, &QComboBox::editTextChanged, this, edited);
  connect(SE_Hoehe, &QSpinBox::valueChanged, this, edited);
  connect(CB_Fett, &QCheckBox::toggled, this, edited);
  connect(CB_Kursiv, &QCheckBox::toggled, this, edited);
  // The colour button reports its changes through the same handler as the other fields.
  B_Farbe->OnChanged = edited;
  // Watching one button is enough, since the group toggles both at each switch.
  connect(RB_Vorbelegen, &QRadioButton::toggled, this, [this] { RefreshEnabling(); });
}

void TFontPresetsPage::SetCustomColorFile(const QString& file) {
  B_Farbe->CustomColorFile = file;
}

void TFontPresetsPage::Fill(const TFontPresetChoice& fonts) {
  // The whole set of presets is replaced; the fields only show the current tab's.
  Presets = fonts.Presets;
  (fonts.FollowLastUsed ? RB_Merken : RB_Vorbelegen)->setChecked(true);
  // The current tab stays as it was, and its preset fills the fields.
  ShowPreset(TC_Art->currentIndex());
  RefreshEnabling();
}

TFontPresetChoice TFontPresetsPage::Read() const {
  // Every edit is stored into Presets as it happens, so Read needs no StoreFields first.
  return {RB_Merken->isChecked(), Presets};
}

void TFontPresetsPage::ShowPreset(int tab) {
  // An index out of range, such as -1 for a bar without a current tab, leaves the fields as they
  // are.
  if (tab < 0 || tab >= TextPresetCount) return;
  Shown = Tabs[tab].second;
  const TTextPreset& preset = Presets[Shown];
  // Without Loading, the first setter's signal would store the rest of the old fields into the
  // newly shown preset, giving it the previous tab's colour and height.
  Loading = true;
  CB_Font->setEditText(preset.Name);
  B_Farbe->SetColor(preset.Color);
  SE_Hoehe->setValue(preset.Height);
  CB_Fett->setChecked(preset.Bold);
  CB_Kursiv->setChecked(preset.Italic);
  Loading = false;
  RefreshPreview();
}

void TFontPresetsPage::StoreFields() {
  if (Loading) return;
  TTextPreset& preset = Presets[Shown];
  // The name is kept trimmed and cut to 255 characters.
  preset.Name = CB_Font->currentText().trimmed().left(255);
  preset.Color = B_Farbe->Color();
  preset.Height = SE_Hoehe->value();
  preset.Bold = CB_Fett->isChecked();
  preset.Italic = CB_Kursiv->isChecked();
}

void TFontPresetsPage::RefreshPreview() {
  PB_Vorschau->setPixmap(QPixmap::fromImage(
      TextPresetPreview(PreviewSize, Presets[Shown], UiText(txSetPreviewSample, Language),
                        palette().color(QPalette::Base), devicePixelRatioF())));
}

void TFontPresetsPage::RefreshEnabling() {
  // The tab bar stays enabled, so the fixed presets can be browsed even while the fields are
  // disabled.
  const bool fixed = RB_Vorbelegen->isChecked();
  for (QWidget* field :
       std::initializer_list<QWidget*>{CB_Font, B_Farbe, SE_Hoehe, CB_Fett, CB_Kursiv})
    field->setEnabled(fixed);
}
