// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlacingTool.h"

#include "PageData.h"
#include "SelectionHandles.h"

void TPlacingTool::Press(QPointF pointer, Qt::KeyboardModifiers) {
  if (Mover.Placing()) {
    Page.PushUndo();
    Mover.Release(Page.ConfinedPointer(pointer), {});
  } else {
    // A paste that found nothing to paste left its snapshot waiting.
    Page.ClearPending();
  }
  Page.PlacingEnded(false);
}

void TPlacingTool::Hover(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  if (Mover.Placing()) Mover.Move(Page.ConfinedPointer(pointer), modifiers);
}

void TPlacingTool::Finish() {
  Mover.CancelPlacing();
  // What was not dropped goes, as if it had never been pasted.
  TElementList& elements = Page.Page().Elements;
  for (const TElementPtr& element : elements)
    if (element->Selected) Page.InvalidateElement(*element);
  std::erase_if(elements, [](const TElementPtr& e) { return e->Selected; });
  Page.HideSizeHandles();
  Page.HideNodeHandles();
  Page.Handles().Changer.Clear();
  Page.ClearPending();
  Page.PlacingEnded(true);
}
