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
    state.CanUndo = page->CanUndo();
    state.CanRedo = page->CanRedo();
  }
}

void TUndoCommands::Undo() {
  TEditor* page = Window.CurrentPage();
  if (!page || !page->CanUndo()) return;
  page->Undo();
  Window.RefreshCommands();
}

void TUndoCommands::Redo() {
  TEditor* page = Window.CurrentPage();
  if (!page || !page->CanRedo()) return;
  page->Redo();
  Window.RefreshCommands();
}
