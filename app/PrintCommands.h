// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PrintPrompts.h"

class TDruckVorschau;
class TForm1;
class TPrompts;

// "Drucken...": the print preview over the document's pages. The main window is hidden
// while the preview is open; the preview asks its questions through the window's prompts.
class TPrintCommands : private TPrintPrompts {
public:
  TPrintCommands(TForm1& window, TPrompts& prompts, int language);
  ~TPrintCommands() override;

  void Bind();
  void Run();
  TDruckVorschau& Preview() { return *PreviewWindow; }

private:
  bool AskPrinter(QWidget* parent, QPrinter& printer) override;
  bool AskPrinterSetup(QWidget* parent, QPrinter& printer) override;
  std::optional<std::vector<int>> AskPrintPages(QWidget* parent, const QStringList& captions,
                                                const std::vector<int>& chosen) override;
  QString AskPdfFileName(QWidget* parent, const QString& proposed) override;
  void TellPrintError(QWidget* parent, const QString& text) override;
  void Closed();

  TForm1& Window;
  TPrompts& Prompts;
  int Language;
  TDruckVorschau* PreviewWindow; // a window of its own, owned by the main window
};
