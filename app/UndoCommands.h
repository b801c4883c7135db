// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct TCommandState;
class TForm1;

// Undo and redo of the menu "Bearbeiten": a step of the current page's history, or, once that
// is used up, the page command that made the page. The document model does what follows a
// step (links, texts, the modified flag).
class TUndoCommands {
public:
  explicit TUndoCommands(TForm1& window) : Window(window) {}

  // Binds the commands to the window's command table.
  void Bind();
  void FillState(TCommandState& state) const;

  void Undo();
  void Redo();

private:
  TForm1& Window;
};
