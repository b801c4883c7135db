// SPDX-License-Identifier: GPL-3.0-or-later
// Placing mode: pasted and duplicated elements hang on the pointer until dropped. The
// placing tool moves and drops them; the canvas starts it, keeps the pointer inside the
// page area and decides what follows.
#include "Editor.h"

#include "PageData.h"
#include "PlacingTool.h"
#include "SelectionBox.h"

#include <QCursor>
#include <algorithm>

namespace {
// The pointer keeps this far inside the client area, so that the elements hanging on it
// stay in view and a press lands on the page.
constexpr int ClientMargin = 4;
constexpr int TopLeftMargin = 20;
} // namespace

QPointF TEditor::ConfinedPointer(QPointF pointer) const {
  const QPoint scroll = ScrollPosition();
  const QSize client = ClientSize();
  const double left = scroll.x() + TopLeftMargin, top = scroll.y() + TopLeftMargin;
  const double right = std::max(left, double(scroll.x() + client.width() - ClientMargin));
  const double bottom = std::max(top, double(scroll.y() + client.height() - ClientMargin));
  return {std::clamp(pointer.x(), left, right), std::clamp(pointer.y(), top, bottom)};
}

void TEditor::StartPlacing() {
  HideCrosshair();
  HideSizeHandles();
  HideNodeHandles();
  ToolMode = tmPlacing;
  DraggingPlaced = true;
  ApplyMapping();
  const std::optional<TFloatRect> box = SelectionBounds();
  if (!box) return;
  // The centre of the elements hangs on the pointer.
  const QPointF centre =
      QPointF(ToPagePixels({(box->Left + box->Right) / 2, (box->Top + box->Bottom) / 2}));
  TPlacingTool& placing = Placing();
  placing.Start(centre);
  const QPointF pointer = ConfinedPointer(mapFromGlobal(QCursor::pos()));
  QCursor::setPos(mapToGlobal(pointer.toPoint()));
  placing.Hover(pointer, {});
}

void TEditor::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  PageCache.Release();
  // The page is left while elements hang on the pointer (another page was chosen): they
  // would hang there unseen, so they go as with Esc.
  if (ToolMode == tmPlacing && DraggingPlaced) CancelPlacing();
}

void TEditor::CancelPlacing() {
  Placing().Finish();
}

void TEditor::PlacingEnded(bool cancelled) {
  HideOverlays();
  DraggingPlaced = false;
  update();
  if (!cancelled && RepeatPlacing) {
    Paste();
    if (DraggingPlaced) return;
  }
  RepeatPlacing = false;
  ToolMode = tmStandard;
  if (cancelled) {
    update();
    FireChange();
  }
  if (Events.OnToolFinished) Events.OnToolFinished(*this);
}
