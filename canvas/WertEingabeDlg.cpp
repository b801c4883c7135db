// SPDX-License-Identifier: GPL-3.0-or-later
#include "WertEingabeDlg.h"

#include "DialogButtons.h"
#include "EditTexts.h"
#include "ElementSettings.h"
#include "ShellTexts.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

// Edit is created in the initializer list with the dialog as its parent, so it exists before the
// layout adds it.
TWertEingabeDlg::TWertEingabeDlg(QWidget* parent) : QDialog(parent), Edit(new QLineEdit(this)) {
  const int language = ElementSettings().Language;
  setWindowTitle(UiText(txValueEntryCaption, language));
  QDialogButtonBox* buttons = AddDialogButtons(*this, language).Box;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Edit);
  layout->addWidget(buttons);
}

void TWertEingabeDlg::SetValue(double value) {
  // QString::number uses the 'g' format with six significant digits, so 3.14159265 is shown as
  // 3.14159.
  Edit->setText(QString::number(value));
}

void TWertEingabeDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs after the base class has shown the dialog, so the preset is selected and typing replaces
  // it at once.
  Edit->selectAll();
  Edit->setFocus();
}

void TWertEingabeDlg::accept() {
  // OK closes the dialog only when ParseValueEntry returns a number within Minimum and Maximum.
  // Otherwise the range message goes to OnRefused or to a window-modal box, and the dialog stays
  // open.
  const std::optional<double> value = ParseValueEntry(Edit->text(), Minimum, Maximum);
  if (!value) {
    const int language = ElementSettings().Language;
    const QString message = ValueRangeMessage(Minimum, Maximum, language);
    if (OnRefused) return OnRefused(message);
    QMessageBox box(QMessageBox::Information, UiText(txMessageTitle, language), message,
                    QMessageBox::Ok, this);
    box.setWindowModality(Qt::WindowModal);
    box.exec();
    return;
  }
  // Stored before the base accept, so Value is already valid once exec returns Accepted.
  Accepted = *value;
  QDialog::accept();
}

std::optional<double> TWertEingabeDlg::Ask(QWidget* parent, const QString& caption, double minimum,
                                           double maximum, double preset) {
  TWertEingabeDlg dialog(parent);
  dialog.setWindowTitle(caption);
  // The limits are set before exec, so the check in accept uses the caller's range instead of the
  // defaults.
  dialog.Minimum = minimum;
  dialog.Maximum = maximum;
  dialog.SetValue(preset);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Value();
}
