// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExtendedTextDlg.h"

#include "DialogButtons.h"
#include "EditTexts.h"
#include "Text.h"
#include "TextExpansion.h"
#include "TextVariableTexts.h"
#include "UserTexts.h"
#include "UserVariables.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

TExtendedTextDlg::TExtendedTextDlg(int language, const QString& text, TUserVariables& variables,
                                   const TUserTexts& constants, QWidget* parent)
    : QDialog(parent), Language(language), Variables(variables), Constants(constants) {
  setWindowTitle(UiText(txExtendedTextTitle, language));
  E_Text = new QLineEdit(this);
  // The line takes at most TText::MaxChars characters, the same limit the contact dialog puts on
  // its fields.
  E_Text->setMaxLength(TText::MaxChars);
  E_Text->setText(text);
  // Wide enough for about sixty average characters: with a 7-pixel average character that is 420
  // pixels.
  E_Text->setMinimumWidth(E_Text->fontMetrics().averageCharWidth() * 60);
  B_FixedVariable = new QPushButton(UiText(txInsertFixedVariable, language), this);
  B_UserVariable = new QPushButton(UiText(txInsertUserVariable, language), this);
  B_DefineVariables = new QPushButton(UiText(txDefineVariables, language), this);
  B_TextConstant = new QPushButton(UiText(txInsertTextConstant, language), this);
  // Both define buttons carry the same caption; their grid rows, next to the user variables and
  // the text constants, tell them apart.
  B_DefineTextConstants = new QPushButton(UiText(txDefineVariables, language), this);
  // A click on a button leaves the focus, and with it the selection the variable is to
  // replace, in the text line; the keyboard still reaches the buttons with Tab.
  for (QPushButton* button : {B_FixedVariable, B_UserVariable, B_DefineVariables, B_TextConstant,
                              B_DefineTextConstants}) {
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
  }
  auto* inserts = new QGridLayout;
  inserts->addWidget(B_FixedVariable, 0, 0);
  inserts->addWidget(B_UserVariable, 1, 0);
  inserts->addWidget(B_DefineVariables, 1, 1);
  inserts->addWidget(B_TextConstant, 2, 0);
  inserts->addWidget(B_DefineTextConstants, 2, 1);
  // The empty third column takes all spare width, so the buttons keep their natural size at the
  // left.
  inserts->setColumnStretch(2, 1);

  QDialogButtonBox* buttons = AddDialogButtons(*this, language).Box;
  // The help button passes HelpContext to OnHelp; left unset, a click does nothing.
  AddHelpButton(*buttons, language, [this] {
    if (OnHelp) OnHelp(HelpContext);
  });

  // Fixed variables pass no `none` text, so an empty list only puts the focus back in the line.
  connect(B_FixedVariable, &QPushButton::clicked, this,
          [this] { Offer(B_FixedVariable, FixedVariableCaptions(), nullptr); });
  // The user variables' captions go to Offer unfiltered, so an empty caption among them becomes a
  // separator.
  connect(B_UserVariable, &QPushButton::clicked, this,
          [this] { Offer(B_UserVariable, Variables.Captions(), &txNoUserVariables); });
  connect(B_TextConstant, &QPushButton::clicked, this, [this] {
    QStringList captions = Constants.Texts();
    // Blank constants are dropped here so that none turns into a separator; a table of blanks only
    // counts as empty, and the user is told txNoTextConstants.
    captions.removeIf([](const QString& caption) { return caption.trimmed().isEmpty(); });
    Offer(B_TextConstant, captions, &txNoTextConstants);
  });
  connect(B_DefineVariables, &QPushButton::clicked, this, [this] {
    // The settings dialog shows the table as the program keeps it: sorted, without blank rows.
    Variables.Sort();
    if (OnDefineVariables) OnDefineVariables();
    // After the settings dialog the focus goes back to the line, so the user can go on typing
    // there.
    E_Text->setFocus();
  });
  connect(B_DefineTextConstants, &QPushButton::clicked, this, [this] {
    if (OnDefineTextConstants) OnDefineTextConstants();
    E_Text->setFocus();
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(E_Text);
  layout->addLayout(inserts);
  layout->addWidget(buttons);
}

QString TExtendedTextDlg::Text() const {
  return E_Text->text();
}

void TExtendedTextDlg::InsertAtCaret(const QString& text) {
  E_Text->insert(text);
  E_Text->setFocus();
}

void TExtendedTextDlg::showEvent(QShowEvent* event) {
  // The visibility is set at each show, so callbacks assigned after construction but before the
  // dialog is shown still count.
  B_DefineVariables->setVisible(bool(OnDefineVariables));
  B_DefineTextConstants->setVisible(bool(OnDefineTextConstants));
  QDialog::showEvent(event);
  // The focus is set after the base class has shown the dialog.
  E_Text->setFocus();
}

void TExtendedTextDlg::Offer(QPushButton* button, const QStringList& captions,
                             const TUiText* none) {
  // An empty list opens no menu at all.
  if (captions.isEmpty()) {
    if (none) Tell(UiText(*none, Language));
    E_Text->setFocus();
    return;
  }
  QMenu menu(this);
  for (const QString& caption : captions) {
    if (caption.isEmpty()) {
      menu.addSeparator();
      continue;
    }
    // An ampersand in a constant is text, not the mark of a shortcut.
    QAction* item = menu.addAction(QString(caption).replace(u'&', QStringLiteral("&&")));
    // The data keeps the caption without the doubled ampersands, so "A&B" shows as "A&&B" in the
    // menu but inserts "A&B".
    item->setData(caption);
  }
  // The menu drops from the button's lower left corner; exec returns null when the user dismisses
  // it.
  const QAction* chosen = menu.exec(button->mapToGlobal(QPoint(0, button->height())));
  if (chosen)
    InsertAtCaret(chosen->data().toString());
  else
    E_Text->setFocus();
}

void TExtendedTextDlg::Tell(const QString& text) {
  // A set OnTell replaces the message box entirely.
  if (OnTell)
    OnTell(text);
  else
    QMessageBox::information(this, QStringLiteral("Velto"), text);
}
