// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasureTool.h"

#include "ElementSettings.h"
#include "PageData.h"

#include <cmath>

TFloatPoint TMeasureTool::Snapped(QPointF pointer, Qt::KeyboardModifiers modifiers) const {
  // The pointer is mapped to drawing units, snapped to the grid (depending on the modifiers), then
  // rounded to whole units, so both points are whole.
  const TFloatPoint at = Page.SnapToGrid(Page.Mapping().ToDrawing(pointer), modifiers);
  return {std::round(at.X), std::round(at.Y)};
}

void TMeasureTool::Press(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  Page.ApplyMapping();
  Down = true;
  // Start and end begin equal, so a zero measurement shows at once on the press.
  Overlay.Start = Overlay.End = Snapped(pointer, modifiers);
  Show();
}

void TMeasureTool::Move(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  if (!Down) return;
  Page.ApplyMapping();
  const TFloatPoint end = Snapped(pointer, modifiers);
  // The show is skipped only when the end is unchanged and the overlay is still shown. An overlay
  // removed meanwhile, for example by scrolling since KeptWhileScrolling stays false, is shown
  // again.
  if (end == Overlay.End && Overlay.Shown()) return;
  Overlay.End = end;
  Show();
}

void TMeasureTool::Show() {
  const TPageData& page = Page.Page();
  Overlay.Mapping = Page.Mapping();
  Overlay.Language = ElementSettings().Language;
  // The read-out must be set before BoxWidth is called below, since the width depends on its
  // texts.
  Overlay.Readout = MeasureReadout(Overlay.Start, Overlay.End, page.Scale, page.UnitFactor);
  const QPoint start = Overlay.Mapping.ToDevice(Overlay.Start);
  const QPoint end = Overlay.Mapping.ToDevice(Overlay.End);
  // The previous quadrant is fed back in, which makes the box's side sticky across moves and
  // across measurements.
  Quadrant = MeasureQuadrant(start, end, Quadrant);
  Overlay.Box = MeasureBox(end, Quadrant, Page.VisibleRect(), Overlay.BoxWidth());
  Page.UpdateOverlay(Overlay);
}

void TMeasureTool::Release(QPointF, Qt::KeyboardModifiers) {
  // Clearing Down lets a later Finish end the tool.
  Down = false;
  Page.HideOverlay(Overlay);
}

void TMeasureTool::Finish() {
  // A Finish that comes while the button is held is ignored.
  if (Down) return;
  Page.ToolFinished();
}
