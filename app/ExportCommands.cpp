// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportCommands.h"

#include "CommandTable.h"
#include "Editor.h"
#include "ExportTexts.h"
#include "FileFilters.h"
#include "FileMessages.h"
#include "Form1.h"
#include "PictureExport.h"
#include "Prompts.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace {
// Shows the wait cursor while a picture is made.
class TWaitCursor {
public:
  // Sets the override cursor on construction and restores it on destruction, so the wait cursor
  // ends however the scope is left. Copying is deleted so that each set is matched by exactly one
  // restore.
  TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};
} // namespace

TExportCommands::TExportCommands(TForm1& window, TPrompts& prompts, int language)
    : Window(window), Prompt(prompts), Lang(language) {}

void TExportCommands::Bind() {
  TCommandTable& table = Window.Commands();
  table.Bind(TCommandId::Export, [this] { Export(); });
  table.Bind(TCommandId::ClipboardExport, [this] { CopyToClipboard(); });
}

// Returns true after telling the user the rejected width and height in pixels; each caller then
// stops the command.
bool TExportCommands::TellIfTooLarge(TExportFileType type, QSize pixels) {
  if (IsExportableSize(type, pixels)) return false;
  Prompt.Tell(&Window,
              UiText(txExportTooLarge, Lang, QString::number(pixels.width()),
                     QString::number(pixels.height())),
              TPrompts::TSeverity::Information);
  return true;
}

void TExportCommands::Export() {
  TEditor* page = Window.CurrentPage();
  // A missing page or a page without elements ends the command before any dialog opens.
  if (!page || page->Page().Elements.empty()) return;
  const TExportSubject subject = ExportSubjectOf(page->Page());
  // The dialog starts from ExportChoice, the adjusted answer from the previous export in this run.
  const std::optional<TExportSettings> answer =
      Prompt.AskExportSettings(&Window, ExportChoice, subject);
  if (!answer) return;
  // The answer is adjusted for whether a selection exists and stored; settings then refers to the
  // stored choice, so the size check and the write use exactly what the next dialog will start
  // from.
  ExportChoice = ExportDialogStart(*answer, subject.HasSelection);
  const TExportSettings& settings = ExportChoice;
  if (TellIfTooLarge(settings.Type,
                     ExportPixelSize(settings.Type, settings.Dpi, subject.Frame(settings.Area))))
    return;

  QString& folder = Window.Settings().General.Export_Verz;
  const QString name = QFileInfo(Window.Pages().Document().FileName).completeBaseName();
  // The file dialog starts at the remembered export folder joined with the document's base name,
  // or at the bare name when that folder is empty or gone; folder "C:/x/" and document "a.vlt7"
  // give "C:/x/a".
  const QString start = ExistingFolder(folder).isEmpty() ? name : QDir(folder).filePath(name);
  const QString path = Prompt.AskFileName(&Window, true, start,
                                          QtFileFilter(UiText(ExportFilter(settings.Type), Lang)),
                                          ExportSuffix(settings.Type));
  if (path.isEmpty()) return;

  QString why;
  bool written = false;
  {
    // The inner block restores the cursor before any error message is shown.
    const TWaitCursor wait;
    written = ExportPicture(page->Page(), settings, path, Lang, &why);
  }
  if (!written) {
    Prompt.Tell(&Window, FileErrorText({TFileError::CannotWrite, path, why}, Lang),
                TPrompts::TSeverity::Error);
    return;
  }
  // The export folder is remembered only after a successful write.
  folder = FolderOf(path);
}

void TExportCommands::CopyToClipboard() {
  TEditor* page = Window.CurrentPage();
  if (!page || page->Page().Elements.empty()) return;
  const TExportSubject subject = ExportSubjectOf(page->Page());
  const std::optional<TClipboardExportSettings> answer =
      Prompt.AskClipboardExport(&Window, ClipboardChoice, subject.HasSelection);
  if (!answer) return;
  ClipboardChoice = *answer;
  // "Selection" without a selection is all elements.
  ClipboardChoice.SelectionOnly = answer->SelectionOnly && subject.HasSelection;
  const TExportFrame& frame =
      ClipboardChoice.SelectionOnly ? subject.Selection : subject.AllElements;
  // A clipboard picture is always size-checked as PNG, whatever the picture holds.
  if (TellIfTooLarge(TExportFileType::Png,
                     ExportPixelSize(TExportFileType::Png, ClipboardChoice.Dpi, frame)))
    return;
  std::unique_ptr<QMimeData> data;
  {
    const TWaitCursor wait;
    data = ClipboardPicture(page->Page(), ClipboardChoice);
  }
  // The clipboard takes ownership, hence release; a null result leaves the clipboard unchanged.
  if (data) QGuiApplication::clipboard()->setMimeData(data.release());
}
