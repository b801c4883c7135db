// SPDX-License-Identifier: GPL-3.0-or-later
#include "UndoCommands.h"

#include "CommandTable.h"
#include "Editor.h"
#include "Form1.h"

void TUndoCommands::Bind() {
  TCommandTable& table = Window.Commands();
  table.Bind(TCommandId::Undo, [this] { Undo(); });
  table.Bind(TCommandId::Redo, [this] { Redo(); });
}

void TUndoCommands::FillState(TCommandState& state) const {
  if (const TEditor* page = Window.CurrentPage()) {
    state.CanUndo = page->CanUndo() || Window.Pages().CanUndoPageCommand();
    state.CanRedo = page->CanRedo();
  }
}

void TUndoCommands::Undo() {
  TEditor* page = Window.CurrentPage();
  if (!page) return;
  if (page->CanUndo()) {
    page->Undo();
  } else {
    // A page that has nothing left to undo takes back the command that made it, unless
    // elements hang on the pointer or one is being built.
    if (page->Building || page->ToolMode == tmPlacing) return;
    if (!Window.Pages().UndoPageCommand()) return;
    Window.UpdateTitle();
  }
  Window.RefreshCommands();
}

void TUndoCommands::Redo() {
  TEditor* page = Window.CurrentPage();
  if (!page || !page->CanRedo()) return;
  page->Redo();
  Window.RefreshCommands();
}
