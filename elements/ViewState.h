// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <QRect>
#include <functional>

class QPainter;

// What the page being drawn publishes for the element code: its mapping from drawing units
// to device pixels and the flags that change how elements measure and draw themselves.
struct TViewState {
  double ZoomX = 1.0;
  double ZoomY = 1.0;
  int OriginX = 0;
  int OriginY = 0;
  bool OutputMode = false;
  bool BoundsWithPen = false;
  bool ComponentSnap = false;
  bool PlainBounds = false;
  bool SnapshotMode = false;
  // Texts keep their glyph outlines for the next paint. A drawing made once (a picture, a
  // print) lets them go, or a page of many texts would hold every text's outlines at once.
  bool KeepTextOutlines = true;
  // The current page's painter, used to repaint a single element.
  QPainter* CurrentCanvas = nullptr;
  // Invalidates a device rectangle of the page window without erasing.
  std::function<void(const QRect&)> InvalidatePageRect;

  double MeanZoom() const { return (ZoomX + ZoomY) / 2; }
  QPoint ToDevice(TFloatPoint p) const {
    return {RoundUnit(p.X * ZoomX + OriginX), RoundUnit(p.Y * ZoomY + OriginY)};
  }
  QPointF ToDeviceF(TFloatPoint p) const { return {p.X * ZoomX + OriginX, p.Y * ZoomY + OriginY}; }
  TFloatPoint ToDrawing(QPoint d) const {
    return {static_cast<float>((d.x() - OriginX) / ZoomX),
            static_cast<float>((d.y() - OriginY) / ZoomY)};
  }
  // A length in drawing units as device pixels.
  int DeviceLength(double units) const { return RoundUnit(MeanZoom() * units); }
  // n device pixels as whole drawing units, as the page's logical mapping measures them.
  int LogicalLength(int pixels) const;
  // The hit tolerance in drawing units: two device pixels plus one unit, 18 more when wide.
  int HitTolerance(bool wide) const { return LogicalLength(2) + 1 + (wide ? 18 : 0); }
  // Device rectangle of a rectangle in drawing units.
  QRect ToDeviceRect(TFloatRect r) const;
};

// The view state shared by all element code on this thread.
TViewState& View();

// Sets a view state for the length of a scope and puts the previous one back afterwards,
// as previews and exports must.
class TViewStateScope {
public:
  explicit TViewStateScope(const TViewState& temporary) : Saved(View()) { View() = temporary; }
  ~TViewStateScope() { View() = Saved; }
  TViewStateScope(const TViewStateScope&) = delete;
  TViewStateScope& operator=(const TViewStateScope&) = delete;

private:
  TViewState Saved;
};
