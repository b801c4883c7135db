// SPDX-License-Identifier: GPL-3.0-or-later
// The undo and redo history of a page canvas.
#include "Editor.h"

#include "PageData.h"

void TEditor::PushUndo() {
  UndoSteps.Push(*PageData, ComponentPageNumbers && *ComponentPageNumbers);
  FireChange();
}

void TEditor::CapturePending() {
  UndoSteps.CapturePending(*PageData);
}

void TEditor::ClearPending() {
  UndoSteps.ClearPending();
}

void TEditor::Undo() {
  StepHistory(true);
}

void TEditor::Redo() {
  StepHistory(false);
}

bool TEditor::CanUndo() const {
  return UndoSteps.CanUndo();
}

bool TEditor::CanRedo() const {
  return UndoSteps.CanRedo();
}

void TEditor::ClearHistory() {
  UndoSteps.Clear();
}

void TEditor::StepHistory(bool undo) {
  // A drag, a multi-click element or a placing under way holds elements of the page.
  if (LeftDown || Building || ToolMode == tmPlacing) return;
  if (undo ? !UndoSteps.CanUndo() : !UndoSteps.CanRedo()) return;
  HideOverlays();
  HideSizeHandles();
  HideNodeHandles();
  // The node handles point into elements that are about to go.
  SelectionHandles.Changer.Clear();
  bool numbers = ComponentPageNumbers && *ComponentPageNumbers;
  LoadedComponents.clear();
  TElementReadContext context = ReadContext();
  context.LoadedComponents = &LoadedComponents;
  const bool stepped = undo ? UndoSteps.Undo(*PageData, numbers, context)
                            : UndoSteps.Redo(*PageData, numbers, context);
  if (stepped) {
    if (ComponentPageNumbers) *ComponentPageNumbers = numbers;
    for (const TElementPtr& element : PageData->Elements)
      ConnectElement(*element);
  }
  update();
  FireChange();
}
