// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogPrompts.h"

#include "NumberEntry.h"
#include "ShellTexts.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

void TDialogPrompts::Tell(QWidget* parent, const QString& text, TSeverity severity) {
  const QString title = UiText(txMessageTitle, Language);
  switch (severity) {
  case TSeverity::Information:
    QMessageBox::information(parent, title, text);
    break;
  case TSeverity::Warning:
    QMessageBox::warning(parent, title, text);
    break;
  case TSeverity::Error:
    QMessageBox::critical(parent, title, text);
    break;
  }
}

TPrompts::TAnswer TDialogPrompts::AskYesNoCancel(QWidget* parent, const QString& text) {
  const auto button = QMessageBox::question(
      parent, UiText(txMessageTitle, Language), text,
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (button == QMessageBox::Yes) return TAnswer::Yes;
  if (button == QMessageBox::No) return TAnswer::No;
  return TAnswer::Cancel;
}

std::optional<double> TDialogPrompts::AskNumber(QWidget* parent, const QString& title, double value,
                                                double min, double max) {
  TNumberEntry entry(parent, title, value, min, max);
  if (entry.exec() != QDialog::Accepted) return std::nullopt;
  return entry.Value();
}

QString TDialogPrompts::AskSaveFileName(QWidget* parent, const QString& folder,
                                        const QString& proposedName) {
  QFileDialog dialog(parent, QString(), folder + proposedName,
                     UiText(txSaveDocumentFilter, Language));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("vlt7"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

bool TDialogPrompts::OpenInBrowser(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}
