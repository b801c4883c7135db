// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomTool.h"

void TZoomTool::Press(QPointF pointer, Qt::KeyboardModifiers) {
  Framing = true;
  // The mapping at the press is kept, so both corners and the frame's device rectangle use one
  // mapping for the whole drag.
  ZoomFrame.Mapping = Page.Mapping();
  ZoomFrame.First = ZoomFrame.Second = ZoomFrame.Mapping.ToDrawing(pointer);
}

void TZoomTool::Move(QPointF pointer, Qt::KeyboardModifiers) {
  if (!Framing) return;
  ZoomFrame.Second = ZoomFrame.Mapping.ToDrawing(pointer);
  Page.UpdateOverlay(ZoomFrame);
}

void TZoomTool::Release(QPointF pointer, Qt::KeyboardModifiers) {
  if (!Framing) return;
  Framing = false;
  Page.HideOverlay(ZoomFrame);
  const QRect frame = ZoomFrame.DeviceRect();
  // A frame under 9 pixels wide or high counts as a click and zooms in one step about the release
  // point; otherwise the corners, put in order, are zoomed to.
  if (frame.width() < ClickPixels || frame.height() < ClickPixels)
    Page.ZoomAbout(Page.Mapping().ToDrawing(pointer), true);
  else
    Page.ZoomToRect(NormalizeRect(
        TFloatRect{ZoomFrame.First.X, ZoomFrame.First.Y, ZoomFrame.Second.X, ZoomFrame.Second.Y}));
}

void TZoomTool::RightPress(QPointF pointer, Qt::KeyboardModifiers) {
  Page.ZoomAbout(Page.Mapping().ToDrawing(pointer), false);
}
