// SPDX-License-Identifier: GPL-3.0-or-later
// The component dialogs as the user sees them.
#include "DialogPrompts.h"

#include "BTFontDlg.h"
#include "BauteilDlg.h"
#include "BauteilEditor.h"
#include "ExtendedTextDlg.h"
#include "HelpLauncher.h"
#include "UserTexts.h"
#include "UserVariables.h"

#include <QLineEdit>

std::optional<TComponentDialogAnswer>
TDialogPrompts::AskComponentProperties(QWidget* parent, const TComponentDialogRequest& request) {
  TBauteilDlg dialog(Language, request.Fields, request.MultiEdit, request.ParentEnabled, parent);
  dialog.ShowContacts(ComponentContactsShown);
  dialog.OnEditor = request.OpenEditor;
  // Extended text entry is offered only when the request carries both user variables and
  // constants.
  if (request.Variables && request.Constants) {
    // The lambda captures the dialog and the request by reference, so it is valid only while
    // `exec` runs.
    dialog.OnExtendedText = [this, &dialog, &request](const QString& text, int start,
                                                      int length) -> std::optional<QString> {
      TExtendedTextDlg entry(Language, text, *request.Variables, *request.Constants, &dialog);
      // Preselects the part of the text the caller passes, from `start` for `length` characters.
      entry.E_Text->setSelection(start, length);
      entry.OnHelp = [this, &entry](int topic) { OpenHelp(&entry, *this, Language, topic); };
      if (entry.exec() != QDialog::Accepted) return std::nullopt;
      return entry.Text();
    };
  }
  dialog.OnTell = [this, &dialog](const QString& text) {
    Tell(&dialog, text, TSeverity::Information);
  };
  const int result = dialog.exec();
  ComponentContactsShown = dialog.ContactsShown();
  if (result == QDialog::Rejected) return std::nullopt;
  // Besides Accepted, the dialog can return its own EditedInEditor code, which tells the caller
  // the editor already stored the fields.
  return TComponentDialogAnswer{dialog.Fields(), dialog.Marks(),
                                result == TBauteilDlg::EditedInEditor};
}

bool TDialogPrompts::RunComponentEditor(TBauteilEditor& editor) {
  return editor.Execute();
}

std::optional<TInscriptionAnswer> TDialogPrompts::AskInscription(QWidget* parent,
                                                                 const TInscriptionFonts& start) {
  TBTFontDlg dialog(Language, start, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return TInscriptionAnswer{dialog.Fonts(), dialog.Scope()};
}
