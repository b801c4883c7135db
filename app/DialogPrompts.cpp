// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogPrompts.h"

#include "AutoNumDlg.h"
#include "ClipboardExportDialog.h"
#include "ExportDialog.h"
#include "HelpLauncher.h"
#include "LibraryDialogPrompts.h"
#include "PagePropertiesDialog.h"
#include "SortPagesDialog.h"
#include "StrichstaerkeDlg.h"
#include "VieleckDlg.h"

#include "FileCommandTexts.h"
#include "FileFilters.h"
#include "NumberEntry.h"
#include "ShellTexts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

// Picks the message box icon from the severity, always with the shared message title in the
// prompts' language. The switch has no default, so a severity outside the three shows no box.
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

// Yes is the default button. Any result other than Yes or No, including closing the box, comes
// back as Cancel.
TPrompts::TAnswer TDialogPrompts::AskYesNoCancel(QWidget* parent, const QString& text) {
  const auto button = QMessageBox::question(
      parent, UiText(txMessageTitle, Language), text,
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (button == QMessageBox::Yes) return TAnswer::Yes;
  if (button == QMessageBox::No) return TAnswer::No;
  return TAnswer::Cancel;
}

// The entry gets the range and start value. A cancelled entry gives no value, so callers can tell
// cancelling apart from entering a number.
std::optional<double> TDialogPrompts::AskNumber(QWidget* parent, const QString& title, double value,
                                                double min, double max) {
  TNumberEntry entry(parent, title, value, min, max);
  if (entry.exec() != QDialog::Accepted) return std::nullopt;
  return entry.Value();
}

// With no folder the dialog starts on the bare proposed name; otherwise QDir joins them, so folder
// "C:/a" and name "x.vlt7" start at "C:/a/x.vlt7". A typed name without a suffix gets ".vlt7".
// Cancelling gives an empty string.
QString TDialogPrompts::AskSaveFileName(QWidget* parent, const QString& folder,
                                        const QString& proposedName) {
  const QString start = folder.isEmpty() ? proposedName : QDir(folder).filePath(proposedName);
  QFileDialog dialog(parent, QString(), start, QtFileFilter(UiText(txSaveDocumentPairs, Language)));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("vlt7"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

// Opening uses ExistingFile, so only a file that exists can be picked; saving allows any name. An
// empty string means the user cancelled.
QString TDialogPrompts::AskFileName(QWidget* parent, bool save, const QString& folder,
                                    const QString& filter, const QString& suffix) {
  QFileDialog dialog(parent, QString(), folder, filter);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

// The untitled variant borrows the shared message title.
bool TDialogPrompts::AskYesNo(QWidget* parent, const QString& text) {
  return AskYesNoTitled(parent, UiText(txMessageTitle, Language), text);
}

// True only for the Yes button; closing the box counts as No.
bool TDialogPrompts::AskYesNoTitled(QWidget* parent, const QString& title, const QString& text) {
  return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

// Starts from the last confirmed choice with its number replaced by the current page number. Only
// an accepted dialog updates LastInsert, and InsertIndex turns that choice into the index
// returned, given the page count.
std::optional<int> TDialogPrompts::AskInsertPosition(QWidget* parent, int pageCount,
                                                     int currentNumber) {
  TInsertPosition start = LastInsert;
  start.Number = currentNumber;
  TInsertPositionDialog dialog(Language, pageCount, start, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  LastInsert = dialog.Position();
  return InsertIndex(LastInsert, pageCount);
}

// A cancelled dialog gives no list; otherwise the names come back in the order the user set.
std::optional<QStringList> TDialogPrompts::AskPageOrder(QWidget* parent, const QStringList& names) {
  TSortPagesDialog dialog(Language, names, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Names();
}

// The help callback captures the local dialog by reference, so it is only valid while exec() runs.
// Help opens over the dialog rather than over `parent`.
std::optional<TPageProperties> TDialogPrompts::AskPageProperties(QWidget* parent,
                                                                 const TPageProperties& start) {
  TPagePropertiesDialog dialog(Language, start, parent);
  dialog.OnHelp = [this, &dialog](int topic) { OpenHelp(&dialog, *this, Language, topic); };
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Properties();
}

std::optional<TSpecialForm> TDialogPrompts::AskSpecialForm(QWidget* parent,
                                                           const TSpecialForm& start) {
  TVieleckDlg dialog(Language, start, parent);
  dialog.OnHelp = [this, &dialog](int topic) { OpenHelp(&dialog, *this, Language, topic); };
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Form();
}

// The dialog is preset with the last accepted change, if any. A cancelled dialog leaves that
// remembered change as it was.
std::optional<TPenWidthChange> TDialogPrompts::AskPenWidth(QWidget* parent) {
  TStrichstaerkeDlg dialog(parent);
  if (LastPenWidth) dialog.SetChange(*LastPenWidth);
  dialog.OnHelp = [this, &dialog](int topic) { OpenHelp(&dialog, *this, Language, topic); };
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  LastPenWidth = dialog.Change();
  return LastPenWidth;
}

// Returns false when the desktop could not open the address.
bool TDialogPrompts::OpenInBrowser(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}

// The same choice dialog with only the current page preselected.
std::optional<std::vector<int>> TDialogPrompts::AskPages(QWidget* parent, const QString& title,
                                                         const QIcon& icon,
                                                         const QStringList& captions, int current) {
  return AskPageChoice(parent, title, icon, captions, {current});
}

// The dialog shows under the given title and icon; cancelling gives no list.
std::optional<std::vector<int>> TDialogPrompts::AskPageChoice(QWidget* parent, const QString& title,
                                                              const QIcon& icon,
                                                              const QStringList& captions,
                                                              const std::vector<int>& chosen) {
  TAutoNumDlg dialog(captions, chosen, Language, parent);
  dialog.ShowAs(title, icon);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.SelectedPages();
}

// The print dialog works on `printer` directly; the result only says whether the user confirmed.
bool TDialogPrompts::AskPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

// A new library prompts object in the same language is built for each call.
std::optional<QString> TDialogPrompts::AskLibraryPageName(QWidget* parent, const QString& start) {
  return TLibraryDialogPrompts(Language).AskPageName(parent, start);
}

// No settings when cancelled; the subject is shown so the dialog can offer what applies to it.
std::optional<TExportSettings> TDialogPrompts::AskExportSettings(QWidget* parent,
                                                                 const TExportSettings& start,
                                                                 const TExportSubject& subject) {
  TExportDialog dialog(Language, start, subject, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Settings();
}

// `hasSelection` tells the dialog whether a selection can be exported; cancelling gives no
// settings.
std::optional<TClipboardExportSettings>
TDialogPrompts::AskClipboardExport(QWidget* parent, const TClipboardExportSettings& start,
                                   bool hasSelection) {
  TClipboardExportDialog dialog(Language, start, hasSelection, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Settings();
}

// Like AskPrinter, the page setup dialog edits `printer` itself.
bool TDialogPrompts::AskPageSetup(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

// Opens over Parent, since this prompt takes no parent of its own, with ".bmp" as the default
// suffix. The folder is only updated when a file was chosen and a folder pointer is set.
QString TDialogPrompts::AskPictureFile() {
  const QString start = PictureFolder ? ExistingFolder(*PictureFolder) : QString();
  const QString path = AskFileName(
      Parent, false, start, QtFileFilter(UiText(txPictureFilter, Language)), QStringLiteral("bmp"));
  if (!path.isEmpty() && PictureFolder) *PictureFolder = FolderOf(path);
  return path;
}

// Shown as information, over Parent.
void TDialogPrompts::TellPictureNotLoaded() {
  Tell(Parent, UiText(txPictureCannotLoad, Language), TSeverity::Information);
}
