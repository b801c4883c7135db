// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberingPrompts.h"

#include "AutoNum2Dlg.h"
#include "AutoNumDlg.h"
#include "WertDlg.h"

// Each method shows its dialog modally on the stack and returns nothing unless the dialog was
// accepted, so closing it counts as a cancel for the caller. An accepted dialog's own result is
// passed on as it is.
std::optional<std::vector<int>>
TNumberingDialogs::AskPages(QWidget* parent, const QStringList& captions, int current) {
  TAutoNumDlg dialog(captions, current, Lang, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.SelectedPages();
}

std::optional<TRenumberSettings> TNumberingDialogs::AskSort(QWidget* parent,
                                                            const TRenumberSettings& start) {
  TAutoNum2Dlg dialog(start, Lang, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Settings();
}

std::optional<QString> TNumberingDialogs::AskValue(QWidget* parent, const QString& value) {
  TWertDlg dialog(value, Lang, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Value();
}
