// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintCommands.h"

#include "CommandTable.h"
#include "Editor.h"
#include "Form1.h"
#include "PrintPreview.h"
#include "PrintTexts.h"
#include "Prompts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

// One preview window lasts for the whole session; its OnClosed brings the main window back through
// Closed.
TPrintCommands::TPrintCommands(TForm1& window, TPrompts& prompts, int language)
    : Window(window), Prompts(prompts), Language(language),
      PreviewWindow(new TDruckVorschau(*this, language, &window)) {
  PreviewWindow->OnClosed = [this] { Closed(); };
}

TPrintCommands::~TPrintCommands() {
  delete PreviewWindow;
}

void TPrintCommands::Bind() {
  Window.Commands().Bind(TCommandId::Print, [this] { Run(); });
}

void TPrintCommands::Run() {
  TEditor* current = Window.CurrentPage();
  // Without a current page the preview is not opened.
  if (!current) return;
  current->DeselectAll();
  TDocumentPages& pages = Window.Pages();
  std::vector<TPreviewPage> shown;
  // One entry per page, in page order. Each entry points into its editor and paints through it, so
  // the pages must stay as they are while the preview is open; the hidden main window keeps them
  // from being edited.
  for (int i = 0; i < pages.Count(); ++i) {
    TEditor& editor = pages.Editor(i);
    shown.push_back({pages.ListCaption(i), &editor.Page(), &editor.PrintSettings,
                     [&editor](QPainter& canvas, QPoint devicePoint, QPoint originPoint,
                               double scaleX, double scaleY, bool clipped, bool frame) {
                       editor.PaintOnCanvas(canvas, devicePoint, originPoint, scaleX, scaleY,
                                            clipped, frame);
                     }});
  }
  // The main window is hidden here and shown again only in Closed.
  Window.hide();
  // The preview opens on the current page.
  PreviewWindow->Open(std::move(shown), pages.CurrentIndex(), pages.Document().FileName);
}

void TPrintCommands::Closed() {
  // Painting the preview left the elements the view state of the last sheet it drew.
  if (TEditor* page = Window.CurrentPage()) page->ApplyMapping();
  Window.show();
  Window.activateWindow();
}

bool TPrintCommands::AskPrinter(QWidget* parent, QPrinter& printer) {
  return Prompts.AskPrinter(parent, printer);
}

bool TPrintCommands::AskPrinterSetup(QWidget* parent, QPrinter& printer) {
  return Prompts.AskPageSetup(parent, printer);
}

std::optional<std::vector<int>> TPrintCommands::AskPrintPages(QWidget* parent,
                                                              const QStringList& captions,
                                                              const std::vector<int>& chosen) {
  // The page choice shows the print command's icon.
  const QIcon icon = Window.Commands().Action(TCommandId::Print).icon();
  return Prompts.AskPageChoice(parent, UiText(txPrintPagesTitle, Language), icon, captions, chosen);
}

QString TPrintCommands::AskPdfFileName(QWidget* parent, const QString& proposed) {
  // The last export folder, else the document's own.
  QString& folder = Window.Settings().General.Export_Verz;
  QString start = folder;
  // A missing or stale folder falls back to the document's folder, and to none at all for a
  // document never saved.
  if (start.isEmpty() || !QDir(start).exists()) {
    const QString document = Window.Pages().Document().FileName;
    start = document.isEmpty() ? QString() : QFileInfo(document).absolutePath();
  }
  // With the folder "/home/a" and the proposal "Plan.pdf", the box offers "/home/a/Plan.pdf".
  const QString offered = start.isEmpty() ? proposed : QDir(start).filePath(proposed);
  const QString path = Prompts.AskFileName(parent, true, offered, UiText(txPdfFilter, Language),
                                           QStringLiteral("pdf"));
  // A cancelled box leaves the stored folder unchanged.
  if (!path.isEmpty()) folder = QFileInfo(path).absolutePath();
  return path;
}

void TPrintCommands::TellPrintError(QWidget* parent, const QString& text) {
  Prompts.Tell(parent, text, TPrompts::TSeverity::Error);
}
