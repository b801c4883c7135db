// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextDlg.h"

#include "ColorSwatch.h"
#include "DialogButtons.h"
#include "EditTexts.h"
#include "FontChoice.h"
#include "FontNameBox.h"
#include "PropertyTexts.h"
#include "Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Builds every widget, lays them out in three groups over the button row, and registers each field
// with FieldMarks. It then connects the signals so that user edits mark their field; Language is
// kept for the captions set later in ShowLinks, OpenTargetMenu and the file filter.
TTextDlg::TTextDlg(int language, QWidget* parent) : QDialog(parent), Language(language) {
  setWindowTitle(UiText(txTextDialogCaption, language));
  E_Text = new QLineEdit(this);
  E_Text->setMaxLength(MaxTextFieldChars);
  // The text field is at least about 40 average characters wide.
  E_Text->setMinimumWidth(E_Text->fontMetrics().averageCharWidth() * 40);
  B_ExText = new QPushButton(QStringLiteral("..."), this);
  // The "..." button is just wide enough for four dots plus 16 pixels of margin.
  B_ExText->setFixedWidth(B_ExText->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
  SE_mmHoehe = new QSpinBox(this);
  SE_mmHoehe->setRange(MinTextHeight, MaxTextHeight);
  CB_Ausrichtung = new QComboBox(this);
  // The entry order matters: index 0 is left, 1 centre, 2 right. Open clamps the stored alignment
  // to 0..2, and Fields returns the index unchanged as the alignment.
  for (const TUiText* entry : {&txAlignLeft, &txAlignCentre, &txAlignRight})
    CB_Ausrichtung->addItem(UiText(*entry, language));
  CB_Font = new TFontNameBox(this);
  CB_Bold = new QCheckBox(UiText(txBold, language), this);
  CB_Italic = new QCheckBox(UiText(txItalic, language), this);
  CB_Farbe = new TColorSwatch(this);
  P_Vorschau = new QLabel(UiText(txFontSample, language), this);
  P_Vorschau->setMinimumSize(90, 40);
  P_Vorschau->setAlignment(Qt::AlignCenter);

  auto* textGroup = new QGroupBox(UiText(txTextGroup, language), this);
  auto* tg = new QGridLayout(textGroup);
  auto* line = new QHBoxLayout;
  line->addWidget(E_Text, 1);
  line->addWidget(B_ExText);
  // The text line spans all five grid columns of the rows below it.
  tg->addLayout(line, 0, 0, 1, 5);
  tg->addWidget(new QLabel(UiText(txTextHeight, language), textGroup), 1, 0);
  tg->addWidget(SE_mmHoehe, 1, 1);
  tg->addWidget(new QLabel(UiText(txTenthMillimetres, language), textGroup), 1, 2);
  tg->addWidget(CB_Ausrichtung, 1, 3, 1, 2);
  tg->addWidget(CB_Font, 2, 0, 1, 3);
  tg->addWidget(CB_Bold, 2, 3);
  tg->addWidget(CB_Italic, 2, 4);
  tg->addWidget(CB_Farbe, 3, 0);
  tg->addWidget(P_Vorschau, 3, 1, 1, 4);

  G_ExternalLink = new QGroupBox(UiText(txExternalLinkGroup, language), this);
  E_Link = new QLineEdit(G_ExternalLink);
  E_Link->setMaxLength(TText::MaxChars);
  B_LinkFile = new QPushButton(UiText(txLinkFile, language), G_ExternalLink);
  auto* el = new QHBoxLayout(G_ExternalLink);
  el->addWidget(E_Link, 1);
  el->addWidget(B_LinkFile);

  G_InternalLink = new QGroupBox(UiText(txInternalLinkGroup, language), this);
  CB_Link = new QCheckBox(UiText(txLinkTargetBox, language), G_InternalLink);
  L_LinkZiel = new QLabel(G_InternalLink);
  L_LinkZiel->setFrameShape(QFrame::StyledPanel);
  L_LinkZiel->setMinimumWidth(160);
  L_Ziel = new QPushButton(UiText(txChooseTarget, language), G_InternalLink);
  L_Ziel->setFlat(true);
  // The flat button underlines on hover, so it reads like a link next to the target label.
  L_Ziel->setStyleSheet(QStringLiteral("QPushButton:hover { text-decoration: underline; }"));
  // The menu is emptied and refilled each time OpenTargetMenu runs.
  TargetMenu = new QMenu(this);
  auto* il = new QGridLayout(G_InternalLink);
  il->addWidget(CB_Link, 0, 0, 1, 2);
  il->addWidget(L_LinkZiel, 1, 0);
  il->addWidget(L_Ziel, 1, 1);
  il->setColumnStretch(0, 1);

  QDialogButtonBox* buttons = AddDialogButtons(*this, language).Box;
  // The button starts as "less" because LinksShown starts true and both link groups start visible;
  // each click flips them through ShowLinks.
  B_Mehr = buttons->addButton(UiText(txLess, language), QDialogButtonBox::ActionRole);
  // With OnHelp unset, the Help button does nothing.
  AddHelpButton(*buttons, language, [this] {
    if (OnHelp) OnHelp(HelpContext);
  });
  connect(B_Mehr, &QPushButton::clicked, this, [this] { ShowLinks(!LinksShown); });

  FieldMarks.Add(tfText, E_Text);
  FieldMarks.Add(tfHeight, SE_mmHoehe);
  FieldMarks.Add(tfAlignment, CB_Ausrichtung);
  FieldMarks.Add(tfFontName, CB_Font);
  FieldMarks.Add(tfBold, CB_Bold);
  FieldMarks.Add(tfItalic, CB_Italic);
  FieldMarks.Add(tfColor, CB_Farbe, false);
  FieldMarks.Add(tfExternalLink, E_Link);
  FieldMarks.Add(tfLinkTarget, CB_Link);
  FieldMarks.Add(tfInternalLink, L_LinkZiel);

  // Open sets Showing while it fills the widgets, so those programmatic changes neither mark a
  // field nor redraw the sample; user changes do both.
  const auto mark = [this](unsigned field) {
    if (Showing) return;
    FieldMarks.Changed(field);
    ShowSample();
  };
  // textEdited fires only for typing, not for setText, so the "..." and file handlers mark tfText
  // and tfExternalLink themselves. valueChanged, currentIndexChanged and toggled also fire on
  // programmatic changes, which the Showing guard in mark filters out.
  connect(E_Text, &QLineEdit::textEdited, this, [=] { mark(tfText); });
  connect(SE_mmHoehe, &QSpinBox::valueChanged, this, [=] { mark(tfHeight); });
  connect(CB_Ausrichtung, &QComboBox::currentIndexChanged, this, [=] { mark(tfAlignment); });
  connect(CB_Font, &QFontComboBox::currentFontChanged, this, [=] { mark(tfFontName); });
  connect(CB_Bold, &QCheckBox::toggled, this, [=] { mark(tfBold); });
  connect(CB_Italic, &QCheckBox::toggled, this, [=] { mark(tfItalic); });
  CB_Farbe->OnChanged = [=](TColor) { mark(tfColor); };
  connect(E_Link, &QLineEdit::textEdited, this, [=] { mark(tfExternalLink); });
  connect(CB_Link, &QCheckBox::toggled, this, [=] { mark(tfLinkTarget); });

  // The extended text is cut to the same MaxTextFieldChars limit as the field. A cancelled entry
  // (no value) leaves the text untouched.
  connect(B_ExText, &QPushButton::clicked, this, [this] {
    if (!OnExtendedText) return;
    const std::optional<QString> text = OnExtendedText(this, E_Text->text());
    if (!text) return;
    E_Text->setText(text->left(MaxTextFieldChars));
    FieldMarks.Changed(tfText);
  });
  connect(B_LinkFile, &QPushButton::clicked, this, [this] {
    // A cancelled file dialog returns an empty name, which keeps the current link.
    const QString file = QFileDialog::getOpenFileName(this, QString(), E_Link->text(),
                                                      UiText(txLinkFileFilter, Language));
    if (file.isEmpty()) return;
    E_Link->setText(file);
    FieldMarks.Changed(tfExternalLink);
  });
  connect(L_Ziel, &QPushButton::clicked, this, [this] { OpenTargetMenu(); });

  auto* layout = new QVBoxLayout(this);
  // A fixed-size constraint makes the dialog shrink and grow when ShowLinks hides or shows the
  // link groups.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(textGroup);
  layout->addWidget(G_ExternalLink);
  layout->addWidget(G_InternalLink);
  layout->addWidget(buttons);
}

// Showing stays true while filling, so no widget signal marks a field. The marks are cleared only
// after every widget holds the request's values, and only then is multi-edit switched to the
// request's setting.
void TTextDlg::Open(const TTextDialogRequest& request) {
  Showing = true;
  FieldMarks.SetMultiEdit(false);
  const TTextFields& f = request.Fields;
  Edited = request.Edited;
  E_Text->setText(f.Text.left(MaxTextFieldChars));
  SE_mmHoehe->setValue(f.Height);
  // Any alignment outside 0..2 shows as left: for example, 5 becomes index 0, and Fields then
  // returns 0.
  CB_Ausrichtung->setCurrentIndex(f.Alignment >= 0 && f.Alignment <= 2 ? f.Alignment : 0);
  CB_Font->SetFontName(f.FontName);
  CB_Bold->setChecked(f.Bold);
  CB_Italic->setChecked(f.Italic);
  CB_Farbe->SetColor(f.Color);
  E_Link->setText(f.ExternalLink);
  CB_Link->setChecked(f.LinkTarget);
  L_LinkZiel->setText(f.InternalLink);
  // A locked text disables the text, its "..." button and the whole internal-link group. The
  // external link is not disabled here; it is kept out of reach by hiding the links and disabling
  // "Mehr".
  const bool free = !request.TextLocked;
  E_Text->setEnabled(free);
  for (QWidget* control : {static_cast<QWidget*>(B_ExText), static_cast<QWidget*>(CB_Link),
                           static_cast<QWidget*>(L_LinkZiel), static_cast<QWidget*>(L_Ziel),
                           static_cast<QWidget*>(G_InternalLink)})
    control->setEnabled(free);
  // This runs after the loop, so a free text still gets a disabled "..." when no extended entry is
  // set.
  if (!OnExtendedText) B_ExText->setEnabled(false);
  // LinksShown stays false afterwards, so a following free text also opens with its links hidden
  // until "Mehr" is pressed.
  if (!free && LinksShown) ShowLinks(false);
  B_Mehr->setEnabled(free);
  FieldMarks.Clear();
  FieldMarks.SetMultiEdit(request.MultiEdit);
  Showing = false;
  // The sample is drawn once here, because mark skipped it while Showing was set.
  ShowSample();
}

// Reads the current widget state. Alignment is the combo index, 0..2.
TTextFields TTextDlg::Fields() const {
  TTextFields f;
  f.Text = E_Text->text();
  f.Height = SE_mmHoehe->value();
  f.Alignment = CB_Ausrichtung->currentIndex();
  f.FontName = CB_Font->FontName();
  f.Bold = CB_Bold->isChecked();
  f.Italic = CB_Italic->isChecked();
  f.Color = CB_Farbe->Color();
  f.ExternalLink = E_Link->text();
  f.LinkTarget = CB_Link->isChecked();
  f.InternalLink = L_LinkZiel->text();
  return f;
}

// An editable text gets focus with all of it selected, so typing replaces it. A locked text puts
// focus on the default button instead, so Enter accepts at once.
void TTextDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (E_Text->isEnabled()) {
    E_Text->setFocus();
    E_Text->selectAll();
  } else {
    for (QPushButton* button : findChildren<QPushButton*>())
      if (button->isDefault()) button->setFocus();
  }
}

void TTextDlg::ShowLinks(bool shown) {
  LinksShown = shown;
  G_ExternalLink->setVisible(shown);
  G_InternalLink->setVisible(shown);
  B_Mehr->setText(UiText(shown ? txLess : txMore, Language));
}

// The sample depends only on font, bold, italic and colour, so changes to the text or height
// redraw it unchanged.
void TTextDlg::ShowSample() {
  ShowFontSample(*P_Vorschau, CB_Font->currentFont(), 28, CB_Bold->isChecked(),
                 CB_Italic->isChecked(), CB_Farbe->Color());
}

// The delete entry appears only when a target is set. For example, with target "A12" and no pages
// from OnFillTargets, the menu holds just that entry.
void TTextDlg::OpenTargetMenu() {
  TargetMenu->clear();
  if (!L_LinkZiel->text().isEmpty()) {
    TargetMenu->addAction(UiText(txDeleteTarget, Language), this, [this] { SetTarget({}); });
    TargetMenu->addSeparator();
  }
  if (OnFillTargets) OnFillTargets(*TargetMenu, Edited);
  // Every item of the page submenus names a target: the caption up to " | ".
  for (QAction* page : TargetMenu->actions()) {
    if (!page->menu()) continue;
    for (QAction* item : page->menu()->actions())
      connect(item, &QAction::triggered, this,
              [this, item] { SetTarget(item->text().section(QStringLiteral(" | "), 0, 0)); });
  }
  // Only top-level actions that carry a submenu count as targets, so the delete entry and the
  // separator never do.
  bool targets = false;
  for (QAction* page : TargetMenu->actions())
    targets = targets || page->menu();
  // With no targets and nothing to delete, there is nothing to offer, so the user is told and no
  // menu opens.
  if (!targets && L_LinkZiel->text().isEmpty()) {
    const QString text = UiText(txNoTargets, Language);
    if (OnTell)
      OnTell(text);
    else
      QMessageBox::information(this, QStringLiteral("Velto"), text);
    return;
  }
  // The menu pops up just below the button's lower left corner.
  TargetMenu->popup(L_Ziel->mapToGlobal(QPoint(0, L_Ziel->height())));
}

// An empty target clears the link. A label's setText emits no signal, so the field is marked here.
void TTextDlg::SetTarget(const QString& target) {
  L_LinkZiel->setText(target);
  FieldMarks.Changed(tfInternalLink);
}
