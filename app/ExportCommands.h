// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExportSettings.h"

class TForm1;
class TPrompts;

// The commands "Exportieren..." and "Zwischenablage...": the current page, all its elements
// or the selection as a picture file or on the clipboard. The dialogs keep their choices
// while the program runs; the folder of the last export is a setting.
class TExportCommands {
public:
  TExportCommands(TForm1& window, TPrompts& prompts, int language);
  TExportCommands(const TExportCommands&) = delete;
  TExportCommands& operator=(const TExportCommands&) = delete;

  // Binds the commands to the window's command table.
  void Bind();

  void Export();
  void CopyToClipboard();

  const TExportSettings& LastExport() const { return ExportChoice; }
  const TClipboardExportSettings& LastClipboard() const { return ClipboardChoice; }

private:
  bool TellIfTooLarge(TExportFileType type, QSize pixels);

  TForm1& Window;
  TPrompts& Prompt;
  int Lang;
  TExportSettings ExportChoice;
  TClipboardExportSettings ClipboardChoice;
};
