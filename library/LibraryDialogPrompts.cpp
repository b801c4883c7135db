// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryDialogPrompts.h"

#include "LibraryFolder.h"
#include "LibraryTexts.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The shared title of the panel's plain message boxes. ShowPageInfo uses its own title.
const QString Title = QStringLiteral("Velto");

// Application-modal, so while the box is open input is blocked in every window, not only in the
// parent. exec returns the standard button that was clicked.
QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, Title, text, buttons, parent);
  box.setWindowModality(Qt::ApplicationModal);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
} // namespace

void TLibraryDialogPrompts::Tell(QWidget* parent, const QString& text) {
  Ask(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

bool TLibraryDialogPrompts::AskOkCancel(QWidget* parent, const QString& text) {
  return Ask(parent, QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel) ==
         QMessageBox::Ok;
}

bool TLibraryDialogPrompts::AskYesNo(QWidget* parent, const QString& text) {
  return Ask(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

// Returns nullopt when the dialog is cancelled. On OK it returns the text as it stands, which may
// be empty.
std::optional<QString> TLibraryDialogPrompts::AskPageName(QWidget* parent, const QString& start) {
  // TBiboDlg: one name field and OK and Cancel.
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("TBiboDlg"));
  dialog.setWindowTitle(UiText(txLibNameDialog, Lang));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  // The proposed name is cut to LibraryPageNameMax, so the starting text keeps the same limit that
  // setMaxLength puts on typing.
  auto* E_Name = new QLineEdit(start.left(LibraryPageNameMax), &dialog);
  E_Name->setMaxLength(LibraryPageNameMax);
  // The proposed name is replaced by typing, as in every name field of the program.
  E_Name->selectAll();
  form->addRow(UiText(txLibNameLabel, Lang), E_Name);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return E_Name->text();
}

// A plain information box; it returns only after the user closes it.
void TLibraryDialogPrompts::ShowPageInfo(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Information, UiText(txLibInfoDialog, Lang), text, QMessageBox::Ok,
                  parent);
  box.exec();
}

// Opens the folder through a local file URL with the desktop's default handler. The result of
// openUrl is not checked.
void TLibraryDialogPrompts::OpenFolder(const QString& folder) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
