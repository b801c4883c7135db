// SPDX-License-Identifier: GPL-3.0-or-later
// The undo and redo history of a page canvas.
#include "Editor.h"

void TEditor::PushUndo() {}
void TEditor::CapturePending() {}
void TEditor::ClearPending() {}
void TEditor::Undo() {}
void TEditor::Redo() {}
bool TEditor::CanUndo() const { return false; }
bool TEditor::CanRedo() const { return false; }
void TEditor::ClearHistory() {}
