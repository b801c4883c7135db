// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;
class TPrompts;

// The editing commands of the menus "Bearbeiten", "Funktionen" and "Bauteil" and of the
// tool bar: each works on the selection of the current page.
class TEditCommands {
public:
  TEditCommands(TForm1& window, TPrompts& prompts);

  // Binds the commands to the window's command table.
  void Bind();

private:
  void AdjustPenWidth();

  TForm1& Window;
  TPrompts& Prompt;
};
