// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of a page canvas. The history is the document model's; the canvas guards
// the steps against work under way and shows their outcome.
#include "Editor.h"

#include "DocumentModel.h"
#include "PageData.h"

void TEditor::PushUndo() {
  DocumentModel->PushUndo(*PageData);
  FireChange();
}

void TEditor::CapturePending() {
  DocumentModel->CapturePending(*PageData);
}

void TEditor::ClearPending() {
  DocumentModel->ClearPending(*PageData);
}

void TEditor::Undo() {
  StepHistory(true);
}

void TEditor::Redo() {
  StepHistory(false);
}

bool TEditor::CanUndo() const {
  return DocumentModel->CanUndo(*PageData);
}

bool TEditor::CanRedo() const {
  return DocumentModel->CanRedo(*PageData);
}

void TEditor::ClearHistory() {
  DocumentModel->History(*PageData).Clear();
}

const TUndoHistory& TEditor::History() const {
  return DocumentModel->History(*PageData);
}

void TEditor::StepHistory(bool undo) {
  // A drag, a multi-click element or a placing under way holds elements of the page.
  if (LeftDown || Building || ToolMode == tmPlacing) return;
  if (undo ? !CanUndo() : !CanRedo()) return;
  HideOverlays();
  HideSizeHandles();
  HideNodeHandles();
  // The node handles point into elements that are about to go.
  SelectionHandles.Changer.Clear();
  // The model links the page's new components with the document and refreshes what
  // depends on the switch the step may have turned.
  if (undo ? DocumentModel->Undo(*PageData, ReadContext())
           : DocumentModel->Redo(*PageData, ReadContext()))
    for (const TElementPtr& element : PageData->Elements)
      ConnectElement(*element);
  // The lines came back as they were recorded, none of them picked.
  Magnets.Clear();
  update();
  FireChange();
}
