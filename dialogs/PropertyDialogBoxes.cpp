// SPDX-License-Identifier: GPL-3.0-or-later
#include "PropertyDialogBoxes.h"

#include "BemassungDlg.h"
#include "KontaktDlg.h"
#include "LineDlg.h"
#include "LuFDlg.h"
#include "PropertyTexts.h"
#include "TextDlg.h"
#include "TextRectDlg.h"

#include <QApplication>
#include <QMessageBox>

// Opens the property dialogs and turns each answer into an optional: empty on cancel, otherwise
// the edited values, and for most dialogs also the marks of the fields the user changed. The line,
// outline-fill, dimension and contact dialogs live on the stack for one call. The text and
// text-rectangle dialogs are made on first use and kept in unique pointers. Dialogs passed to
// ConnectHelp send their help requests to OnHelp, with the asking dialog added.
TPropertyDialogBoxes::TPropertyDialogBoxes(int language, QWidget* parent)
    : Language(language), Window(parent) {}

TPropertyDialogBoxes::~TPropertyDialogBoxes() = default;

QWidget* TPropertyDialogBoxes::Parent() const {
  // Without a window of its own it uses the window active at the moment of asking; with none
  // active, the dialog gets no parent.
  return Window ? Window : QApplication::activeWindow();
}

template <class TDialog> void TPropertyDialogBoxes::ConnectHelp(TDialog& dialog) {
  // Holding the dialog by reference is enough because the lambda is stored in that same dialog and
  // goes away with it.
  dialog.OnHelp = [this, &dialog](int topic) {
    if (OnHelp) OnHelp(&dialog, topic);
  };
}

std::optional<TMarkedFields<TLineFields>> TPropertyDialogBoxes::AskLine(const TLineFields& start,
                                                                        bool multiEdit) {
  TLineDlg dialog(Language, Parent());
  ConnectHelp(dialog);
  dialog.LoadFromFields(start);
  // Marks are cleared after loading, so only the user's later edits count as changed.
  dialog.Marks().Clear();
  dialog.Marks().SetMultiEdit(multiEdit);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return TMarkedFields<TLineFields>{dialog.Fields(), dialog.Marks().Marks()};
}

std::optional<TMarkedFields<TOutlineFillFields>>
TPropertyDialogBoxes::AskOutlineFill(const TOutlineFillFields& start, bool withPattern,
                                     bool multiEdit) {
  TLuFDlg dialog(Language, withPattern, Parent());
  ConnectHelp(dialog);
  dialog.LoadFromFields(start);
  dialog.Marks().Clear();
  dialog.Marks().SetMultiEdit(multiEdit);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return TMarkedFields<TOutlineFillFields>{dialog.Fields(), dialog.Marks().Marks()};
}

TTextDlg& TPropertyDialogBoxes::TextDialog() {
  if (!Text) {
    Text = std::make_unique<TTextDlg>(Language, Parent());
    ConnectHelp(*Text);
  }
  // The callbacks are handed over on every use, because the kept dialog would otherwise hold
  // whatever was set when it was made.
  Text->OnExtendedText = OnExtendedText;
  Text->OnFillTargets = OnFillTargets;
  return *Text;
}

TTextRectDlg& TPropertyDialogBoxes::TextRectDialog() {
  if (!TextRect) {
    TextRect = std::make_unique<TTextRectDlg>(Language, Parent());
    ConnectHelp(*TextRect);
  }
  return *TextRect;
}

std::optional<TMarkedFields<TTextFields>>
TPropertyDialogBoxes::AskText(const TTextDialogRequest& request) {
  TTextDlg& dialog = TextDialog();
  dialog.Open(request);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return TMarkedFields<TTextFields>{dialog.Fields(), dialog.Marks().Marks()};
}

std::optional<TMarkedFields<TTextRectFields>>
TPropertyDialogBoxes::AskTextRect(const TTextRectFields& start, bool multiEdit,
                                  const std::function<void(const TTextRectFields&)>& preview) {
  TTextRectDlg& dialog = TextRectDialog();
  // The caller's preview is detached while the start values load, so loading cannot fire it.
  // Loading also runs with multi-edit off, and multi-edit is switched to the requested mode only
  // afterwards.
  dialog.OnPreview = nullptr;
  dialog.Marks().SetMultiEdit(false);
  dialog.LoadFromFields(start);
  dialog.Marks().Clear();
  dialog.Marks().SetMultiEdit(multiEdit);
  // The preview is attached only for the time of exec and removed afterwards, so the kept dialog
  // holds no stale callback between uses.
  dialog.OnPreview = preview;
  const bool ok = dialog.exec() == QDialog::Accepted;
  dialog.OnPreview = nullptr;
  if (!ok) return std::nullopt;
  return TMarkedFields<TTextRectFields>{dialog.Fields(), dialog.Marks().Marks()};
}

std::optional<TMarkedFields<TDimensionFields>>
TPropertyDialogBoxes::AskDimension(const TDimensionFields& start, const QString& autoValue,
                                   bool multiEdit) {
  // This dialog takes its start values and the automatic value in its constructor instead of
  // through LoadFromFields.
  TBemassungDlg dialog(Language, start, autoValue, Parent());
  dialog.Marks().SetMultiEdit(multiEdit);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return TMarkedFields<TDimensionFields>{dialog.Fields(), dialog.Marks().Marks()};
}

std::optional<TContactFields>
TPropertyDialogBoxes::AskContact(const TContactFields& start,
                                 const std::function<void()>& editFont) {
  TKontaktDlg dialog(Language, start, Parent());
  ConnectHelp(dialog);
  dialog.OnExtendedText = OnExtendedText;
  dialog.OnFont = editFont;
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The contact dialog answers with its fields alone, without marks.
  return dialog.Fields();
}

bool TPropertyDialogBoxes::AskApplyToAll() {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Velto"),
                  UiText(txApplyToAllSelected, Language), QMessageBox::Yes | QMessageBox::No,
                  Parent());
  // Application modal, so every window waits for the answer. Any result other than Yes, closing
  // the box included, gives false.
  box.setWindowModality(Qt::ApplicationModal);
  return box.exec() == QMessageBox::Yes;
}
