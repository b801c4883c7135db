// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextRectDlg.h"

#include "ColorSwatch.h"
#include "DialogButtons.h"
#include "EditTexts.h"
#include "FontChoice.h"
#include "FontNameBox.h"
#include "PropertyTexts.h"
#include "TextProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QVBoxLayout>

// Builds the memo on the left and a right column of font, height and alignment groups above a
// vertical button box. The fields are then registered with FieldMarks, and every widget change is
// routed through Changed.
TTextRectDlg::TTextRectDlg(int language, QWidget* parent) : QDialog(parent) {
  setWindowTitle(UiText(txTextRectCaption, language));
  setMinimumSize(505, 300);
  setSizeGripEnabled(true);
  Memo1 = new QPlainTextEdit(this);
  // Without wrapping, each memo block is exactly one line of the rectangle, which is how Fields
  // reads the lines back.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  CB_Font = new TFontNameBox(this);
  CB_Bold = new QCheckBox(UiText(txBold, language), this);
  CB_Italic = new QCheckBox(UiText(txItalic, language), this);
  CB_Farbe = new TColorSwatch(this);
  P_Vorschau = new QLabel(UiText(txFontSample, language), this);
  P_Vorschau->setAlignment(Qt::AlignCenter);
  P_Vorschau->setMinimumHeight(36);
  SE_mmHoehe = new QSpinBox(this);
  SE_mmHoehe->setRange(MinTextHeight, MaxTextHeight);
  CB_Ausrichtung = new QComboBox(this);
  // FollowAlignment relies on this order: 0 left, 1 centre, 2 right. The stored alignment is
  // mapped to and from these indices by TextRectAlignmentEntry and TextRectAlignmentOfEntry.
  for (const TUiText* entry : {&txRectAlignLeft, &txRectAlignCentre, &txRectAlignRight})
    CB_Ausrichtung->addItem(UiText(*entry, language));

  auto* fontGroup = new QGroupBox(UiText(txFontGroup, language), this);
  auto* fg = new QGridLayout(fontGroup);
  fg->addWidget(CB_Font, 0, 0, 1, 2);
  fg->addWidget(CB_Bold, 1, 0);
  fg->addWidget(CB_Italic, 1, 1);
  fg->addWidget(CB_Farbe, 2, 0);
  fg->addWidget(P_Vorschau, 2, 1);
  auto* heightGroup = new QGroupBox(UiText(txTextHeightGroup, language), this);
  auto* hg = new QHBoxLayout(heightGroup);
  hg->addWidget(SE_mmHoehe);
  hg->addWidget(new QLabel(UiText(txTenthMillimetres, language), heightGroup));
  auto* alignGroup = new QGroupBox(UiText(txAlignmentGroup, language), this);
  auto* ag = new QHBoxLayout(alignGroup);
  ag->addWidget(CB_Ausrichtung);

  QDialogButtonBox* buttons = AddDialogButtons(*this, language, Qt::Vertical).Box;
  AddHelpButton(*buttons, language, [this] {
    if (OnHelp) OnHelp(HelpContext);
  });

  auto* side = new QVBoxLayout;
  side->addWidget(fontGroup);
  side->addWidget(heightGroup);
  side->addWidget(alignGroup);
  side->addStretch(1);
  side->addWidget(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Memo1, 1);
  layout->addLayout(side);

  FieldMarks.Add(rfLines, Memo1);
  FieldMarks.Add(rfFontName, CB_Font);
  FieldMarks.Add(rfBold, CB_Bold);
  FieldMarks.Add(rfItalic, CB_Italic);
  FieldMarks.Add(rfColor, CB_Farbe, false);
  FieldMarks.Add(rfHeight, SE_mmHoehe);
  FieldMarks.Add(rfAlignment, CB_Ausrichtung);

  // textChanged also fires on setPlainText, so LoadFromFields relies on the Showing guard in
  // Changed.
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Changed(rfLines); });
  connect(CB_Font, &QFontComboBox::currentFontChanged, this, [this] { Changed(rfFontName); });
  connect(CB_Bold, &QCheckBox::toggled, this, [this] { Changed(rfBold); });
  connect(CB_Italic, &QCheckBox::toggled, this, [this] { Changed(rfItalic); });
  CB_Farbe->OnChanged = [this](TColor) { Changed(rfColor); };
  connect(SE_mmHoehe, &QSpinBox::valueChanged, this, [this] { Changed(rfHeight); });
  connect(CB_Ausrichtung, &QComboBox::currentIndexChanged, this, [this] {
    // The memo is realigned before the change is marked and previewed.
    FollowAlignment();
    Changed(rfAlignment);
  });
}

// Showing keeps loading from marking fields or sending previews. The lines are joined with
// newlines, so each becomes one block.
void TTextRectDlg::LoadFromFields(const TTextRectFields& fields) {
  Showing = true;
  Memo1->setPlainText(fields.Lines.join(QLatin1Char('\n')));
  CB_Font->SetFontName(fields.FontName);
  CB_Bold->setChecked(fields.Bold);
  CB_Italic->setChecked(fields.Italic);
  CB_Farbe->SetColor(fields.Color);
  SE_mmHoehe->setValue(fields.Height);
  CB_Ausrichtung->setCurrentIndex(TextRectAlignmentEntry(fields.Alignment));
  // setCurrentIndex emits no signal when the index is unchanged, so the memo's alignment is
  // applied explicitly.
  FollowAlignment();
  Showing = false;
}

TTextRectFields TTextRectDlg::Fields() const {
  TTextRectFields f;
  // An empty document still holds one empty block, which gives the single empty line that is
  // dropped below.
  for (QTextBlock block = Memo1->document()->begin(); block.isValid(); block = block.next())
    f.Lines << block.text();
  // An empty memo holds no line, not one empty line.
  if (f.Lines == QStringList{QString()}) f.Lines.clear();
  f.FontName = CB_Font->FontName();
  f.Bold = CB_Bold->isChecked();
  f.Italic = CB_Italic->isChecked();
  f.Color = CB_Farbe->Color();
  f.Height = SE_mmHoehe->value();
  f.Alignment = TextRectAlignmentOfEntry(CB_Ausrichtung->currentIndex());
  return f;
}

// The sample is redrawn even while loading, so it shows the loaded font. The field is then marked
// and the full field set previewed, so each keystroke in the memo sends all lines again.
void TTextRectDlg::Changed(unsigned field) {
  ShowFontSample(*P_Vorschau, CB_Font->currentFont(), 24, CB_Bold->isChecked(),
                 CB_Italic->isChecked(), CB_Farbe->Color());
  if (Showing) return;
  FieldMarks.Changed(field);
  if (OnPreview) OnPreview(Fields());
}

void TTextRectDlg::FollowAlignment() {
  // The memo is aligned as the rectangle will be; left-aligned text scrolls both ways.
  const int entry = CB_Ausrichtung->currentIndex();
  const Qt::Alignment alignment =
      entry == 1 ? Qt::AlignHCenter : (entry == 2 ? Qt::AlignRight : Qt::AlignLeft);
  QTextOption option = Memo1->document()->defaultTextOption();
  option.setAlignment(alignment);
  Memo1->document()->setDefaultTextOption(option);
  // Centred and right-aligned text never shows a horizontal scroll bar.
  Memo1->setHorizontalScrollBarPolicy(entry == 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TTextRectDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Memo1->setFocus();
  // A text of at most one line is selected whole, so typing replaces it; longer texts keep the
  // caret and their selection untouched.
  if (Memo1->document()->blockCount() < 2) Memo1->selectAll();
}
