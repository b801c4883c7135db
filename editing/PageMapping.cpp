// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageMapping.h"

#include "ViewState.h"

#include <QPainter>

QTransform TPageMapping::Transform() const {
  // Only the painter's transform uses the zoom reduced to thousandths by RoundUnit. ToDevice and
  // ToDrawing below use the exact zoom, so the two can differ by a fraction of a pixel.
  const double sx = RoundUnit(ZoomX * 1000) / 1000.0;
  const double sy = RoundUnit(ZoomY * 1000) / 1000.0;
  return QTransform(sx, 0, 0, sy, Origin.x(), Origin.y());
}

void TPageMapping::Apply(QPainter& canvas) const {
  canvas.setTransform(Transform());
}

void TPageMapping::Publish() const {
  TViewState& view = View();
  view.ZoomX = ZoomX;
  view.ZoomY = ZoomY;
  view.OriginX = Origin.x();
  view.OriginY = Origin.y();
}

QPoint TPageMapping::ToDevice(TFloatPoint p) const {
  // Each axis is scaled and rounded before the whole-pixel origin is added, so moving the origin
  // shifts every point by exactly that many pixels.
  return {RoundUnit(p.X * ZoomX) + Origin.x(), RoundUnit(p.Y * ZoomY) + Origin.y()};
}

// This is the inverse of ToDevice without rounding, so a device point keeps its fractional
// position in drawing units.
TFloatPoint TPageMapping::ToDrawing(QPointF device) const {
  return {static_cast<float>((device.x() - Origin.x()) / ZoomX),
          static_cast<float>((device.y() - Origin.y()) / ZoomY)};
}

QRect TPageMapping::PageRect(int widthMm, int heightMm) const {
  // Millimetres times ten give drawing units, so a page 210 mm wide at zoom 0.5 covers 1050
  // pixels.
  return QRect(Origin,
               QSize(RoundUnit(widthMm * 10.0 * ZoomX), RoundUnit(heightMm * 10.0 * ZoomY)));
}
