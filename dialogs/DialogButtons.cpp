// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogButtons.h"

#include "EditTexts.h"

#include <QDialog>
#include <QPushButton>

// The Accept and Reject roles make the box emit accepted and rejected, which end the dialog
// through accept and reject. OK is the default button, so Enter accepts the dialog. The box is a
// child of the dialog, and the caller places it in a layout.
TDialogButtons AddDialogButtons(QDialog& dialog, int language, Qt::Orientation orientation) {
  TDialogButtons buttons;
  buttons.Box = new QDialogButtonBox(orientation, &dialog);
  buttons.Ok = buttons.Box->addButton(UiText(txDialogOk, language), QDialogButtonBox::AcceptRole);
  buttons.Ok->setDefault(true);
  buttons.Cancel =
      buttons.Box->addButton(UiText(txDialogCancel, language), QDialogButtonBox::RejectRole);
  QObject::connect(buttons.Box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons.Box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

// The HelpRole button does not end the dialog; a click only calls onHelp. Because the box is the
// connection's context, the connection goes away when the box is destroyed.
QPushButton* AddHelpButton(QDialogButtonBox& box, int language, std::function<void()> onHelp) {
  QPushButton* help = box.addButton(UiText(txDialogHelp, language), QDialogButtonBox::HelpRole);
  QObject::connect(help, &QPushButton::clicked, &box, std::move(onHelp));
  return help;
}
