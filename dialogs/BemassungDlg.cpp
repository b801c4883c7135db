// SPDX-License-Identifier: GPL-3.0-or-later
#include "BemassungDlg.h"

#include "ColorSwatch.h"
#include "DialogButtons.h"
#include "EditTexts.h"
#include "FontNameBox.h"
#include "PropertyTexts.h"
#include "TextFont.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The style panel is hidden at program start and then stays as the user left it.
bool StyleShown = false;
} // namespace

// Builds the value row, the style panel and the buttons, then fills every control from `fields`
// before any change handler is connected. Next it registers each control with FieldMarks under its
// field bit and connects the controls' change signals to `mark`. Connecting only after the fill
// keeps the filled values from counting as changes.
TBemassungDlg::TBemassungDlg(int language, const TDimensionFields& fields, const QString& autoValue,
                             QWidget* parent)
    : QDialog(parent), Language(language), Values(fields), AutoValue(autoValue) {
  setWindowTitle(UiText(txDimensionCaption, language));
  // Each text field takes at most 20 characters and is at least ten average characters of its own
  // font wide.
  const auto edit = [this] {
    auto* line = new QLineEdit(this);
    line->setMaxLength(20);
    line->setMinimumWidth(line->fontMetrics().averageCharWidth() * 10);
    return line;
  };
  SB_DM = new QToolButton(this);
  SB_DM->setText(QString(QChar(0x00D8)));
  SB_DM->setCheckable(true);
  E_Prefix = edit();
  E_Wert = edit();
  CB_Auto = new QCheckBox(UiText(txDimAuto, language), this);
  E_Einheit = edit();
  E_Tol_Oben = edit();
  E_Tol_Unten = edit();

  // Row 0 holds the blue headings and row 1 the fields. Row 2 holds the Auto box under the value
  // and the lower tolerance under the upper one. Columns 2 and 4 hold the "<" and ">" around the
  // value, and column 5 stays empty.
  auto* row = new QGridLayout;
  const auto heading = [&](const TUiText& text, int column, int span = 1) {
    auto* label = new QLabel(UiText(text, language), this);
    label->setStyleSheet(QStringLiteral("color: blue;"));
    row->addWidget(label, 0, column, 1, span);
  };
  heading(txDimDiameter, 0);
  heading(txDimPrefix, 1);
  heading(txDimValue, 3);
  heading(txDimSuffix, 6);
  heading(txDimTolerances, 7);
  row->addWidget(SB_DM, 1, 0);
  row->addWidget(E_Prefix, 1, 1);
  row->addWidget(new QLabel(QStringLiteral("<"), this), 1, 2);
  row->addWidget(E_Wert, 1, 3);
  row->addWidget(new QLabel(QStringLiteral(">"), this), 1, 4);
  row->addWidget(CB_Auto, 2, 3);
  row->addWidget(E_Einheit, 1, 6);
  row->addWidget(E_Tol_Oben, 1, 7);
  row->addWidget(E_Tol_Unten, 2, 7);

  // Every style control is a child of P_Style, so ShowStyle hides or shows them all by toggling
  // this one panel.
  P_Style = new QWidget(this);
  auto* style = new QGridLayout(P_Style);
  SE_ArrowAngle = new QSpinBox(P_Style);
  // QSpinBox::setValue clamps to these ranges, so a value in `fields` outside a range is filled in
  // clamped, and Fields returns the clamped value.
  SE_ArrowAngle->setRange(1, 179);
  SE_ArrowLength = new QSpinBox(P_Style);
  SE_ArrowLength->setRange(0, 5000);
  SE_Decimals = new QSpinBox(P_Style);
  SE_Decimals->setRange(0, 4);
  CB_DecimalPoint = new QCheckBox(UiText(txDimDecimalPoint, language), P_Style);
  P_ExtensionColor = new TColorSwatch(P_Style);
  P_LineColor = new TColorSwatch(P_Style);
  P_TextColor = new TColorSwatch(P_Style);
  CB_Font = new TFontNameBox(P_Style);
  SE_FontHeight = new QSpinBox(P_Style);
  SE_FontHeight->setRange(MinTextHeight, MaxTextHeight);
  CB_Bold = new QCheckBox(UiText(txBold, language), P_Style);
  CB_Italic = new QCheckBox(UiText(txItalic, language), P_Style);
  const auto label = [&](const TUiText& text) {
    return new QLabel(UiText(text, language), P_Style);
  };
  style->addWidget(label(txDimArrowAngle), 0, 0);
  style->addWidget(SE_ArrowAngle, 0, 1);
  style->addWidget(label(txDimArrowLength), 1, 0);
  style->addWidget(SE_ArrowLength, 1, 1);
  style->addWidget(label(txDimDecimals), 2, 0);
  style->addWidget(SE_Decimals, 2, 1);
  style->addWidget(CB_DecimalPoint, 3, 0, 1, 2);
  style->addWidget(label(txDimExtensionColor), 0, 2);
  style->addWidget(P_ExtensionColor, 0, 3);
  style->addWidget(label(txDimLineColor), 1, 2);
  style->addWidget(P_LineColor, 1, 3);
  style->addWidget(label(txDimTextColor), 2, 2);
  style->addWidget(P_TextColor, 2, 3);
  style->addWidget(CB_Font, 4, 0, 1, 2);
  style->addWidget(SE_FontHeight, 4, 2);
  style->addWidget(new QLabel(UiText(txTenthMillimetres, language), P_Style), 4, 3);
  style->addWidget(CB_Bold, 5, 0);
  style->addWidget(CB_Italic, 5, 1);

  // B_Mehr is added with ActionRole, so it neither accepts nor rejects the dialog; it only toggles
  // the style panel.
  QDialogButtonBox* buttons = AddDialogButtons(*this, language).Box;
  B_Mehr = buttons->addButton(UiText(txMore, language), QDialogButtonBox::ActionRole);
  connect(B_Mehr, &QPushButton::clicked, this, [this] { ShowStyle(!StyleShown); });

  auto* layout = new QVBoxLayout(this);
  // With a fixed size constraint the dialog always takes its layout's size hint, so it shrinks or
  // grows as the style panel is hidden or shown.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(row);
  layout->addWidget(P_Style);
  layout->addWidget(buttons);

  // Filled from the element; no change is marked while filling.
  Showing = true;
  SB_DM->setChecked(fields.Diameter);
  E_Prefix->setText(fields.Prefix);
  // E_Wert is not filled here: ShowAuto below puts AutoValue or fields.FixedValue into it,
  // depending on CB_Auto, so the Auto box must be set first.
  CB_Auto->setChecked(fields.Automatic);
  E_Einheit->setText(fields.Suffix);
  E_Tol_Oben->setText(fields.UpperTolerance);
  E_Tol_Unten->setText(fields.LowerTolerance);
  SE_ArrowAngle->setValue(fields.ArrowAngle);
  SE_ArrowLength->setValue(fields.ArrowLength);
  SE_Decimals->setValue(fields.Decimals);
  CB_DecimalPoint->setChecked(fields.DecimalPoint);
  P_ExtensionColor->SetColor(fields.ExtensionColor);
  P_LineColor->SetColor(fields.LineColor);
  P_TextColor->SetColor(fields.TextColor);
  CB_Font->SetFontName(fields.FontName);
  SE_FontHeight->setValue(fields.FontHeight);
  CB_Bold->setChecked(fields.Bold);
  CB_Italic->setChecked(fields.Italic);
  ShowAuto();
  Showing = false;
  // StyleShown lives at file scope, so each new dialog opens its style panel as the user last left
  // it in this run.
  ShowStyle(StyleShown);

  // This table pairs each field bit with its control. The shared handlers below search it to learn
  // which field their control stands for; for example, E_Wert maps to ddFixedValue. The three
  // colour swatches are registered separately below and are not in it.
  const std::pair<unsigned, QWidget*> controls[] = {{ddDiameter, SB_DM},
                                                    {ddAutomatic, CB_Auto},
                                                    {ddPrefix, E_Prefix},
                                                    {ddFixedValue, E_Wert},
                                                    {ddSuffix, E_Einheit},
                                                    {ddUpperTolerance, E_Tol_Oben},
                                                    {ddLowerTolerance, E_Tol_Unten},
                                                    {ddArrowAngle, SE_ArrowAngle},
                                                    {ddArrowLength, SE_ArrowLength},
                                                    {ddDecimals, SE_Decimals},
                                                    {ddDecimalPoint, CB_DecimalPoint},
                                                    {ddFontName, CB_Font},
                                                    {ddFontHeight, SE_FontHeight},
                                                    {ddBold, CB_Bold},
                                                    {ddItalic, CB_Italic}};
  for (const auto& [field, control] : controls)
    FieldMarks.Add(field, control);
  FieldMarks.Add(ddExtensionColor, P_ExtensionColor, false);
  FieldMarks.Add(ddLineColor, P_LineColor, false);
  FieldMarks.Add(ddTextColor, P_TextColor, false);

  // A field is reported to FieldMarks only while Showing is clear, so updates the dialog makes
  // itself, such as those in the Auto handler, mark nothing.
  const auto mark = [this](unsigned field) {
    if (!Showing) FieldMarks.Changed(field);
  };
  connect(SB_DM, &QToolButton::toggled, this, [=] { mark(ddDiameter); });
  // E_Wert's enabled state is read before ShowAuto runs, so it still reflects the old Auto state.
  // Example: fixed value "12", auto value "12.5". Checking Auto stores "12" in Values.FixedValue
  // while the field is still enabled, then shows "12.5" disabled. Unchecking finds the field
  // disabled, stores nothing, and shows "12" again, editable.
  connect(CB_Auto, &QCheckBox::toggled, this, [=, this] {
    if (Showing) return;
    // Leaving the value field keeps what the user typed in it as the fixed value.
    if (E_Wert->isEnabled()) Values.FixedValue = E_Wert->text();
    Showing = true;
    ShowAuto();
    Showing = false;
    mark(ddAutomatic);
  });
  // textEdited fires only on typing, not on setText, so neither the fill nor ShowAuto reaches
  // these handlers.
  for (QLineEdit* line : {E_Prefix, E_Wert, E_Einheit, E_Tol_Oben, E_Tol_Unten})
    connect(line, &QLineEdit::textEdited, this, [=] {
      for (const auto& [field, control] : controls)
        if (control == line) mark(field);
    });
  // valueChanged also fires on setValue; every setValue call in this file runs before this
  // connection is made.
  for (QSpinBox* spin : {SE_ArrowAngle, SE_ArrowLength, SE_Decimals, SE_FontHeight})
    connect(spin, &QSpinBox::valueChanged, this, [=] {
      for (const auto& [field, control] : controls)
        if (control == spin) mark(field);
    });
  for (QCheckBox* box : {CB_DecimalPoint, CB_Bold, CB_Italic})
    connect(box, &QCheckBox::toggled, this, [=] {
      for (const auto& [field, control] : controls)
        if (control == box) mark(field);
    });
  connect(CB_Font, &QFontComboBox::currentFontChanged, this, [=] { mark(ddFontName); });
  // A swatch calls OnChanged only after the user picks a colour, never from SetColor, so the
  // SetColor calls in the fill above mark nothing.
  P_ExtensionColor->OnChanged = [=](TColor) { mark(ddExtensionColor); };
  P_LineColor->OnChanged = [=](TColor) { mark(ddLineColor); };
  P_TextColor->OnChanged = [=](TColor) { mark(ddTextColor); };
}

// ShowAuto does not save what is in the field. The Auto handler first copies E_Wert into
// Values.FixedValue when the field is enabled; without that, text the user typed would be replaced
// and lost.
void TBemassungDlg::ShowAuto() {
  const bool automatic = CB_Auto->isChecked();
  E_Wert->setText(automatic ? AutoValue : Values.FixedValue);
  E_Wert->setEnabled(!automatic);
}

// The caption names what the next click does: "less" while the panel is shown, "more" while it is
// hidden.
void TBemassungDlg::ShowStyle(bool shown) {
  StyleShown = shown;
  P_Style->setVisible(shown);
  B_Mehr->setText(UiText(shown ? txLess : txMore, Language));
}

// Fields starts from Values, so any member of TDimensionFields without a control here comes back
// as it was given. The fixed value is taken from E_Wert only while the field is enabled, meaning
// Auto is off. While Auto is on, Values.FixedValue keeps the last fixed value, so the shown
// AutoValue never becomes the fixed value.
TDimensionFields TBemassungDlg::Fields() const {
  TDimensionFields f = Values;
  f.Diameter = SB_DM->isChecked();
  f.Automatic = CB_Auto->isChecked();
  f.Prefix = E_Prefix->text();
  if (E_Wert->isEnabled()) f.FixedValue = E_Wert->text();
  f.Suffix = E_Einheit->text();
  f.UpperTolerance = E_Tol_Oben->text();
  f.LowerTolerance = E_Tol_Unten->text();
  f.ArrowAngle = SE_ArrowAngle->value();
  f.ArrowLength = SE_ArrowLength->value();
  f.Decimals = SE_Decimals->value();
  f.DecimalPoint = CB_DecimalPoint->isChecked();
  f.ExtensionColor = P_ExtensionColor->Color();
  f.LineColor = P_LineColor->Color();
  f.TextColor = P_TextColor->Color();
  f.FontName = CB_Font->FontName();
  f.FontHeight = SE_FontHeight->value();
  f.Bold = CB_Bold->isChecked();
  f.Italic = CB_Italic->isChecked();
  return f;
}
