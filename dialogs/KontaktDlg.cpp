// SPDX-License-Identifier: GPL-3.0-or-later
#include "KontaktDlg.h"

#include "DialogButtons.h"
#include "EditTexts.h"
#include "PropertyTexts.h"
#include "Text.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TKontaktDlg::TKontaktDlg(int language, const TContactFields& fields, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(UiText(txContactCaption, language));
  auto* group = new QGroupBox(UiText(txContactGroup, language), this);
  E_Name = new QLineEdit(fields.Name, group);
  // Both lines take at most TText::MaxChars characters.
  E_Name->setMaxLength(TText::MaxChars);
  E_Text = new QLineEdit(fields.Text, group);
  E_Text->setMaxLength(TText::MaxChars);
  // Wide enough for about 36 average characters, e.g. 252 pixels with a 7-pixel average.
  E_Text->setMinimumWidth(E_Text->fontMetrics().averageCharWidth() * 36);
  B_ExText = new QPushButton(QStringLiteral("..."), group);
  // The button is as wide as four dots plus 16 pixels: with 3-pixel dots that is 28 pixels.
  B_ExText->setFixedWidth(B_ExText->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel(UiText(txContactName, language), group), 0, 0);
  grid->addWidget(E_Name, 0, 1);
  grid->addWidget(new QLabel(UiText(txContactText, language), group), 1, 0);
  grid->addWidget(E_Text, 1, 1);
  grid->addWidget(B_ExText, 1, 2);

  QDialogButtonBox* buttons = AddDialogButtons(*this, language).Box;
  // An ActionRole button neither accepts nor rejects the dialog; it only emits clicked.
  B_Font = buttons->addButton(UiText(txContactFont, language), QDialogButtonBox::ActionRole);
  AddHelpButton(*buttons, language, [this] {
    if (OnHelp) OnHelp(HelpContext);
  });
  connect(B_Font, &QPushButton::clicked, this, [this] {
    if (OnFont) OnFont();
  });
  connect(B_ExText, &QPushButton::clicked, this, [this] {
    if (!OnExtendedText) return;
    // An empty optional, as when the extended entry is cancelled, leaves the text as it was.
    if (const std::optional<QString> text = OnExtendedText(this, E_Text->text()))
      E_Text->setText(*text);
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(buttons);
}

TContactFields TKontaktDlg::Fields() const {
  return {E_Name->text(), E_Text->text()};
}

void TKontaktDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The enabled state is set at each show, so an OnExtendedText set after construction still
  // enables "...".
  B_ExText->setEnabled(bool(OnExtendedText));
  // The name field gets the focus once the base class has shown the dialog.
  E_Name->setFocus();
}
