// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineDlg.h"

#include "ColorSwatch.h"
#include "DialogButtons.h"
#include "EditTexts.h"
#include "ElementPicture.h"
#include "Polyline.h"
#include "PropertyTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Entries in each line-end list; the pattern list has Patterns entries.
constexpr int LineEndStyles = 11;
constexpr int Patterns = 7;
// Each list entry's picture, in pixels at ratio 1.
const QSize EntryPicture{96, 18};

// A line across the picture as an open polyline draws it.
QIcon LinePicture(QSize size, int inset, const TLineFields& fields, QColor face) {
  TPolyline line;
  // The height is halved in integers before the cast: 18 gives y = 9.
  const float y = static_cast<float>(size.height() / 2);
  // With the 96-pixel picture and an inset of 6, the line runs from x = 6 to x = 90.
  line.Points = {{static_cast<float>(inset), y}, {static_cast<float>(size.width() - inset), y}};
  // lfAll applies every field of `fields` to the line.
  ApplyLineFields(fields, lfAll, line);
  return QIcon(QPixmap::fromImage(ElementPicture(size, face, 1, line)));
}
} // namespace

TLineDlg::TLineDlg(int language, QWidget* parent) : QDialog(parent), Language(language) {
  setWindowTitle(UiText(txLineDialogCaption, language));
  // The style lists have no text; each entry shows only its picture.
  SB_StartStyle = StyleList(LineEndStyles, lfStartEnd, txLineStartHint);
  SB_Style = StyleList(Patterns, lfLineStyle, txLineStyleHint);
  SB_EndStyle = StyleList(LineEndStyles, lfEndEnd, txLineEndHint);

  SE_Breite = new QSpinBox(this);
  // The width is in 0.1 mm, from 0 to 10000.
  SE_Breite->setRange(0, 10000);
  CB_PfeilGroesse = new QComboBox(this);
  // The item index is the EndSize value, 0 to 2.
  for (const TUiText* size : {&txArrowSmall, &txArrowMedium, &txArrowLarge})
    CB_PfeilGroesse->addItem(UiText(*size, language));
  P_Farbe = new TColorSwatch(this);
  P_ExFarbe = new TColorSwatch(this);
  CB_Zweifarbig = new QCheckBox(UiText(txTwoColored, language), this);

  auto* group = new QGroupBox(UiText(txLineGroup, language), this);
  auto* grid = new QGridLayout(group);
  auto* ends = new QHBoxLayout;
  ends->addWidget(SB_StartStyle);
  ends->addWidget(SB_Style);
  ends->addWidget(SB_EndStyle);
  ends->addStretch(1);
  grid->addLayout(ends, 0, 0, 1, 4);
  grid->addWidget(new QLabel(UiText(txWidthLabel, language), group), 1, 0);
  grid->addWidget(SE_Breite, 1, 1);
  grid->addWidget(new QLabel(UiText(txTenthMillimetres, language), group), 1, 2);
  grid->addWidget(new QLabel(UiText(txArrowSize, language), group), 2, 0);
  grid->addWidget(CB_PfeilGroesse, 2, 1, 1, 2);
  grid->addWidget(new QLabel(UiText(txColorLabel, language), group), 3, 0);
  grid->addWidget(P_Farbe, 3, 1);
  grid->addWidget(P_ExFarbe, 4, 1);
  grid->addWidget(CB_Zweifarbig, 4, 2, 1, 2);
  grid->setColumnStretch(3, 1);

  // The style lists and the colour swatches are marked but not tinted.
  FieldMarks.Add(lfStartEnd, SB_StartStyle, false);
  FieldMarks.Add(lfLineStyle, SB_Style, false);
  FieldMarks.Add(lfEndEnd, SB_EndStyle, false);
  FieldMarks.Add(lfPenWidth, SE_Breite);
  FieldMarks.Add(lfEndSize, CB_PfeilGroesse);
  FieldMarks.Add(lfPenColor, P_Farbe, false);
  FieldMarks.Add(lfSecondColor, P_ExFarbe, false);
  FieldMarks.Add(lfTwoColored, CB_Zweifarbig);

  connect(SE_Breite, &QSpinBox::valueChanged, this, [this](int width) {
    // While ShowValues fills the fields, their signals change neither Values nor the marks.
    if (Showing) return;
    Values.PenWidth = width;
    FieldMarks.Changed(lfPenWidth);
  });
  connect(CB_PfeilGroesse, &QComboBox::currentIndexChanged, this, [this](int size) {
    // An index of -1, which a combo box reports when it has no current item, is ignored.
    if (Showing || size < 0) return;
    Values.EndSize = size;
    FieldMarks.Changed(lfEndSize);
  });
  P_Farbe->OnChanged = [this](TColor color) {
    Values.PenColor = color;
    FieldMarks.Changed(lfPenColor);
    // ShowValues redraws the pattern pictures, which use the line's colours.
    ShowValues();
  };
  P_ExFarbe->OnChanged = [this](TColor color) {
    Values.SecondColor = color;
    FieldMarks.Changed(lfSecondColor);
    ShowValues();
  };
  connect(CB_Zweifarbig, &QCheckBox::toggled, this, [this](bool on) {
    if (Showing) return;
    Values.TwoColored = on;
    FieldMarks.Changed(lfTwoColored);
    // The pattern pictures are redrawn for the line's colour setting.
    ShowValues();
  });

  QDialogButtonBox* buttons = AddDialogButtons(*this, language).Box;
  QPushButton* defaults =
      buttons->addButton(UiText(txDefaultValues, language), QDialogButtonBox::ResetRole);
  AddHelpButton(*buttons, language, [this] {
    if (OnHelp) OnHelp(HelpContext);
  });
  connect(defaults, &QPushButton::clicked, this, [this] { Default(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(buttons);
  // The fields and the pictures start from a default-constructed TLineFields.
  LoadFromFields(Values);
}

QComboBox* TLineDlg::StyleList(int count, unsigned field, const TUiText& hint) {
  auto* list = new QComboBox(this);
  list->setIconSize(EntryPicture);
  list->setToolTip(UiText(hint, Language));
  // The entries get only their pictures, from DrawPictures.
  for (int style = 0; style < count; ++style)
    list->addItem(QString());
  connect(list, &QComboBox::currentIndexChanged, this, [this, field](int style) {
    if (Showing || style < 0) return;
    // The entry index is the stored style number.
    const auto value = static_cast<uint8_t>(style);
    if (field == lfStartEnd) Values.StartEnd = value;
    if (field == lfEndEnd) Values.EndEnd = value;
    if (field == lfLineStyle) Values.LineStyle = value;
    FieldMarks.Changed(field);
    // Every pattern picture is drawn from Values, so each change redraws them all.
    DrawPictures();
  });
  return list;
}

void TLineDlg::DrawPictures() {
  // Line ends are shown one at a time, 0.1 mm wide; the patterns 0.3 mm wide in the line's
  // colours.
  for (int style = 0; style < SB_StartStyle->count(); ++style) {
    // Each end picture starts from zeroed fields at 0.1 mm, so it does not depend on the line's
    // own values.
    TLineFields look{};
    look.PenWidth = 1;
    look.StartEnd = static_cast<uint8_t>(style);
    SB_StartStyle->setItemIcon(style, LinePicture(EntryPicture, 6, look, Qt::white));
    // StartEnd goes back to 0 so that the end list's picture shows only its end style.
    look.StartEnd = 0;
    look.EndEnd = static_cast<uint8_t>(style);
    SB_EndStyle->setItemIcon(style, LinePicture(EntryPicture, 6, look, Qt::white));
  }
  for (int style = 0; style < SB_Style->count(); ++style) {
    // The patterns start from Values, so they take the line's colour and colour setting.
    TLineFields look = Values;
    look.LineStyle = static_cast<uint8_t>(style);
    look.PenWidth = 3;
    look.StartEnd = look.EndEnd = 0;
    SB_Style->setItemIcon(style, LinePicture(EntryPicture, 8, look, Qt::white));
  }
}

void TLineDlg::LoadFromFields(const TLineFields& fields) {
  Values = fields;
  ShowValues();
}

void TLineDlg::ShowValues() {
  Showing = true;
  SE_Breite->setValue(Values.PenWidth);
  // An EndSize outside 0 to 2 shows the nearest size: 5 shows as entry 2.
  CB_PfeilGroesse->setCurrentIndex(std::clamp(Values.EndSize, 0, 2));
  P_Farbe->SetColor(Values.PenColor);
  P_ExFarbe->SetColor(Values.SecondColor);
  CB_Zweifarbig->setChecked(Values.TwoColored);
  // A style beyond the list shows entry 0 (StartEnd 11 shows as 0), while Values keeps 11 until
  // the user picks an entry.
  SB_StartStyle->setCurrentIndex(Values.StartEnd < SB_StartStyle->count() ? Values.StartEnd : 0);
  SB_EndStyle->setCurrentIndex(Values.EndEnd < SB_EndStyle->count() ? Values.EndEnd : 0);
  SB_Style->setCurrentIndex(Values.LineStyle < SB_Style->count() ? Values.LineStyle : 0);
  // Showing is lowered before the pictures are drawn, once all the fields hold Values.
  Showing = false;
  DrawPictures();
}

void TLineDlg::Default() {
  LoadFromFields(DefaultLineFields());
  // Every field is marked, but only in multi-edit, since outside it Changed marks nothing.
  FieldMarks.ChangedAll();
}
