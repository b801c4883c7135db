// SPDX-License-Identifier: GPL-3.0-or-later
#include "LuFDlg.h"

#include "ColorSwatch.h"
#include "DialogButtons.h"
#include "EditTexts.h"
#include "ElementPicture.h"
#include "Polyline.h"
#include "PropertyTexts.h"
#include "Rechteck.h"
#include "StyledPen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Builds the outline-and-fill dialog: outline pattern, width, two colours and a switch, fill
// colour, style and a switch, and a preview picture. The dialog's values live in Values. Each
// control's handler writes its one field there, marks that field in FieldMarks and calls Refresh,
// which greys out switched-off controls and redraws both lists' pictures and the preview from
// Values. ShowValues works the other way, copying Values into the controls with Showing set so the
// handlers ignore the changes this causes. EntryPicture is the pixel size of every list entry's
// icon.
const QSize EntryPicture{72, 16};
// Size of the preview label and of the image drawn into it; Refresh insets the rectangle one pixel
// from each edge of this size.
const QSize PreviewSize{180, 70};

// A fill style as its list entry: a rectangle inset by 4 pixels, hatched in black (silver
// while the list is disabled).
QIcon FillStylePicture(int style, bool enabled) {
  // A new white pixmap is painted on each call, and Refresh calls this for every entry on every
  // change.
  QPixmap picture(EntryPicture);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  // The 72 by 16 entry becomes a 64 by 12 box at (4, 2): 4 pixels off each side and 2 off the top
  // and bottom.
  const QRect box = QRect(QPoint(0, 0), EntryPicture).adjusted(4, 2, -4, -2);
  painter.fillRect(box, MakeFillBrush(enabled ? clBlack : 0xC0C0C0, style));
  painter.setPen(enabled ? Qt::black : Qt::lightGray);
  painter.drawRect(box);
  return QIcon(picture);
}

// A pattern as its list entry: a line 3 units wide, under it the second colour when the
// outline is two-coloured.
QIcon PatternPicture(int pattern, const TOutlineFillFields& values) {
  TPolyline line;
  // The line sits in the middle row: 16 / 2 = 8, divided as integers before the cast. It runs from
  // x = 4 to x = 68.
  const float y = static_cast<float>(EntryPicture.height() / 2);
  line.Points = {{4, y}, {static_cast<float>(EntryPicture.width() - 4), y}};
  line.PenWidth = 3;
  line.PenColor = values.PenColor;
  // The entry index is the pattern number, so entry n shows pattern n.
  line.LineStyle = static_cast<uint8_t>(pattern);
  line.TwoColored = values.TwoColored;
  line.SecondColor = values.SecondColor;
  return QIcon(QPixmap::fromImage(ElementPicture(EntryPicture, Qt::white, 1, line)));
}
} // namespace

// All controls are made first so the group boxes below can place them. Without withPattern the
// pattern-only widgets are still made, wired and filled, only hidden.
TLuFDlg::TLuFDlg(int language, bool withPattern, QWidget* parent)
    : QDialog(parent), WithPattern(withPattern) {
  setWindowTitle(UiText(txOutlineFillCaption, language));
  CB_PenStyle = new QComboBox(this);
  CB_PenStyle->setIconSize(EntryPicture);
  // Seven entries, patterns 0 to 6, with no text: their only content is the icon Refresh sets.
  // ShowValues clamps Pattern to the same range.
  for (int pattern = 0; pattern < 7; ++pattern)
    CB_PenStyle->addItem(QString());
  SE_Breite = new QSpinBox(this);
  SE_Breite->setRange(0, 10000);
  P_Farbe = new TColorSwatch(this);
  P_Farbe2 = new TColorSwatch(this);
  CB_Zweifarbig = new QCheckBox(UiText(txTwoColored, language), this);
  CB_NoLine = new QCheckBox(UiText(txNoOutline, language), this);
  P_FFarbe = new TColorSwatch(this);
  CB_Style = new QComboBox(this);
  CB_Style->setIconSize(EntryPicture);
  // One entry per FillStyleChoices element, in its order, so entry index i stands for
  // FillStyleChoices[i] both in the handler and in Refresh.
  for (size_t entry = 0; entry < FillStyleChoices.size(); ++entry)
    CB_Style->addItem(QString());
  CB_NoFill = new QCheckBox(UiText(txNoFill, language), this);
  PB_Vorschau = new QLabel(this);
  PB_Vorschau->setFixedSize(PreviewSize);

  auto* outline = new QGroupBox(UiText(txOutlineGroup, language), this);
  auto* og = new QGridLayout(outline);
  auto* styleLabel = new QLabel(UiText(txOutlineStyle, language), outline);
  auto* widthLabel = new QLabel(UiText(txWidthLabel, language), outline);
  auto* unitLabel = new QLabel(UiText(txTenthMillimetres, language), outline);
  auto* colorLabel = new QLabel(UiText(txColorLabel, language), outline);
  og->addWidget(styleLabel, 0, 0);
  og->addWidget(CB_PenStyle, 0, 1, 1, 2);
  og->addWidget(widthLabel, 1, 0);
  og->addWidget(SE_Breite, 1, 1);
  og->addWidget(unitLabel, 1, 2);
  og->addWidget(colorLabel, 2, 0);
  og->addWidget(P_Farbe, 2, 1);
  og->addWidget(P_Farbe2, 3, 1);
  og->addWidget(CB_Zweifarbig, 3, 2);
  og->addWidget(CB_NoLine, 4, 0, 1, 3);
  // Everything "no outline" greys out, labels included. CB_NoLine stays out of the list so it can
  // be switched back on.
  OutlineControls = {CB_PenStyle, SE_Breite,  P_Farbe,   P_Farbe2,  CB_Zweifarbig,
                     styleLabel,  widthLabel, unitLabel, colorLabel};
  // Hidden widgets stay in OutlineControls and still get values, so enabling them while hidden
  // changes nothing visible.
  for (QWidget* patternOnly :
       {static_cast<QWidget*>(CB_PenStyle), static_cast<QWidget*>(styleLabel),
        static_cast<QWidget*>(P_Farbe2), static_cast<QWidget*>(CB_Zweifarbig)})
    patternOnly->setVisible(withPattern);

  auto* fill = new QGroupBox(UiText(txFillGroup, language), this);
  auto* fg = new QGridLayout(fill);
  auto* fillColorLabel = new QLabel(UiText(txColorLabel, language), fill);
  auto* fillStyleLabel = new QLabel(UiText(txFillStyle, language), fill);
  fg->addWidget(fillColorLabel, 0, 0);
  fg->addWidget(P_FFarbe, 0, 1);
  fg->addWidget(fillStyleLabel, 1, 0);
  fg->addWidget(CB_Style, 1, 1);
  fg->addWidget(CB_NoFill, 2, 0, 1, 2);
  // As with the outline, CB_NoFill is left out so the fill can be switched back on.
  FillControls = {P_FFarbe, CB_Style, fillColorLabel, fillStyleLabel};

  auto* preview = new QGroupBox(UiText(txPreviewGroup, language), this);
  auto* pl = new QVBoxLayout(preview);
  pl->addWidget(PB_Vorschau);

  // Ties each field flag to the control that edits it; the handlers below report changes by the
  // same flags.
  FieldMarks.Add(ofPattern, CB_PenStyle);
  FieldMarks.Add(ofPenWidth, SE_Breite);
  FieldMarks.Add(ofPenColor, P_Farbe, false);
  FieldMarks.Add(ofSecondColor, P_Farbe2, false);
  FieldMarks.Add(ofTwoColored, CB_Zweifarbig);
  FieldMarks.Add(ofNoPen, CB_NoLine);
  FieldMarks.Add(ofFillColor, P_FFarbe, false);
  FieldMarks.Add(ofFillStyle, CB_Style);
  FieldMarks.Add(ofNoFill, CB_NoFill);

  // Shared by all handlers. While ShowValues fills the controls, Showing makes this return, so
  // programmatic updates neither rewrite Values nor count as user changes. The write comes before
  // the mark and the redraw so Refresh sees the new value. Example: typing 5 into the width sets
  // Values.PenWidth = 5, marks ofPenWidth and redraws the preview.
  const auto changed = [this](unsigned field, auto write) {
    if (Showing) return;
    write();
    FieldMarks.Changed(field);
    Refresh();
  };
  // `changed` is a local of the constructor, so each handler takes its own copy through [=];
  // capturing it by reference would dangle once the constructor returns.
  connect(CB_PenStyle, &QComboBox::currentIndexChanged, this,
          [=, this](int entry) { changed(ofPattern, [&] { Values.Pattern = entry; }); });
  connect(SE_Breite, &QSpinBox::valueChanged, this,
          [=, this](int width) { changed(ofPenWidth, [&] { Values.PenWidth = width; }); });
  P_Farbe->OnChanged = [=, this](TColor c) { changed(ofPenColor, [&] { Values.PenColor = c; }); };
  P_Farbe2->OnChanged = [=, this](TColor c) {
    changed(ofSecondColor, [&] { Values.SecondColor = c; });
  };
  P_FFarbe->OnChanged = [=, this](TColor c) {
    changed(ofFillColor, [&] { Values.FillColor = c; });
  };
  connect(CB_Zweifarbig, &QCheckBox::toggled, this,
          [=, this](bool on) { changed(ofTwoColored, [&] { Values.TwoColored = on; }); });
  connect(CB_NoLine, &QCheckBox::toggled, this,
          [=, this](bool on) { changed(ofNoPen, [&] { Values.NoPen = on; }); });
  connect(CB_NoFill, &QCheckBox::toggled, this,
          [=, this](bool on) { changed(ofNoFill, [&] { Values.NoFill = on; }); });
  connect(CB_Style, &QComboBox::currentIndexChanged, this, [=, this](int entry) {
    // An index of -1 means no entry is current, and it must not reach FillStyleChoices, which has
    // no such element.
    if (entry < 0) return;
    changed(ofFillStyle, [&] { Values.FillStyle = FillStyleChoices[size_t(entry)]; });
  });

  QDialogButtonBox* buttons = AddDialogButtons(*this, language).Box;
  QPushButton* defaults =
      buttons->addButton(UiText(txDefaultValues, language), QDialogButtonBox::ResetRole);
  AddHelpButton(*buttons, language, [this] {
    if (OnHelp) OnHelp(HelpContext);
  });
  // ShowValues runs with Showing set and marks nothing, so the defaults are marked here
  // explicitly, all of them as changed.
  connect(defaults, &QPushButton::clicked, this, [this] {
    LoadFromFields(DefaultOutlineFillFields());
    FieldMarks.ChangedAll();
  });

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(outline);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(fill);
  right->addWidget(preview);
  columns->addLayout(left);
  columns->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(buttons);
  // Shows the default-constructed Values, so controls and pictures are consistent before any
  // caller loads its own fields.
  LoadFromFields(Values);
}

void TLuFDlg::LoadFromFields(const TOutlineFillFields& fields) {
  Values = fields;
  ShowValues();
}

void TLuFDlg::ShowValues() {
  Showing = true;
  // A pattern outside 0 to 6, say 9, shows entry 0. Values.Pattern stays 9, because the resulting
  // handler call returns while Showing is set.
  CB_PenStyle->setCurrentIndex(Values.Pattern >= 0 && Values.Pattern < 7 ? Values.Pattern : 0);
  SE_Breite->setValue(Values.PenWidth);
  P_Farbe->SetColor(Values.PenColor);
  P_Farbe2->SetColor(Values.SecondColor);
  CB_Zweifarbig->setChecked(Values.TwoColored);
  CB_NoLine->setChecked(Values.NoPen);
  P_FFarbe->SetColor(Values.FillColor);
  // A style the list does not offer (clear) shows no entry, and stays unless one is chosen.
  CB_Style->setCurrentIndex(FillStyleEntry(Values.FillStyle));
  CB_NoFill->setChecked(Values.NoFill);
  Showing = false;
  // Called after Showing is cleared, since the handlers skipped their own Refresh while the
  // controls were being filled.
  Refresh();
}

void TLuFDlg::Refresh() {
  // The enabled state follows Values rather than the check boxes; the handlers keep the two in
  // step.
  for (QWidget* control : OutlineControls)
    control->setEnabled(!Values.NoPen);
  for (QWidget* control : FillControls)
    control->setEnabled(!Values.NoFill);
  // Every pattern icon depends on the pen colour, the second colour and the two-colour switch, so
  // all of them are redrawn on any change.
  for (int entry = 0; entry < CB_PenStyle->count(); ++entry)
    CB_PenStyle->setItemIcon(entry, PatternPicture(entry, Values));
  for (int entry = 0; entry < CB_Style->count(); ++entry)
    CB_Style->setItemIcon(entry, FillStylePicture(FillStyleChoices[size_t(entry)], !Values.NoFill));

  // The preview: a rectangle of the dialog's values with an outline 0.2 mm wide.
  TRechteck rectangle;
  // For the 180 by 70 preview the rectangle runs from (1, 1) to (179, 69).
  rectangle.SetFromRect({1, 1, static_cast<float>(PreviewSize.width() - 1),
                         static_cast<float>(PreviewSize.height() - 1)});
  ApplyOutlineFillFields(Values, ofAll, rectangle);
  // Set after ApplyOutlineFillFields, which would otherwise leave the dialog's own width on the
  // rectangle.
  rectangle.PenWidth = 2;
  PB_Vorschau->setPixmap(QPixmap::fromImage(
      ElementPicture(PreviewSize, palette().color(QPalette::Button), 1, rectangle)));
}
