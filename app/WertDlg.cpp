// SPDX-License-Identifier: GPL-3.0-or-later
#include "WertDlg.h"

#include "NumberingTexts.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The line edit is made in the initializer list with the dialog as parent and starts out holding
// the given value.
TWertDlg::TWertDlg(const QString& value, int language, QWidget* parent)
    : QDialog(parent), E_Wert(new QLineEdit(value, this)) {
  setWindowTitle(UiText(txValueRequestCaption, language));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(UiText(txNumberingOk, language));
  buttons->button(QDialogButtonBox::Cancel)->setText(UiText(txNumberingCancel, language));
  // OK accepts and Cancel rejects; Value() can be read after either, so the caller must check the
  // result of exec.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(E_Wert);
  layout->addWidget(buttons);
  setMinimumWidth(300);
}

QString TWertDlg::Value() const {
  return E_Wert->text();
}

// The focus is set after the base handler has shown the dialog, so the user can type at once
// without clicking.
void TWertDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  E_Wert->setFocus();
}
