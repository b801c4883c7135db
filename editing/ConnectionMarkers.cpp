// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConnectionMarkers.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// The marker's minimum half size in device pixels.
constexpr int MarkerPixels = 5;
// The half size in page units, scaled by the zoom.
constexpr double MarkerMinUnits = 3;
} // namespace

int TConnectionMarkers::HalfSize() const {
  // At ZoomX 2 this gives lround(6) = 6 pixels; at ZoomX 1 it gives 3, so the minimum of 5
  // applies.
  return std::max(MarkerPixels, static_cast<int>(std::lround(MarkerMinUnits * Mapping.ZoomX)));
}

QRect TConnectionMarkers::Bounds() const {
  // The bounds reach one pixel past the marker, so its outline lies inside them; with no points,
  // the rectangle stays empty.
  const int half = HalfSize() + 1;
  QRect area;
  for (TFloatPoint p : Points) {
    const QPoint at = Mapping.ToDevice(p);
    area |= QRect(at - QPoint(half, half), at + QPoint(half, half));
  }
  return area;
}

void TConnectionMarkers::Paint(QPainter& canvas) const {
  const int half = HalfSize();
  canvas.setBrush(Qt::NoBrush);
  canvas.setPen(QPen(Qt::red, 0));
  for (TFloatPoint p : Points) {
    const QPoint at = Mapping.ToDevice(p);
    canvas.drawRect(QRect(at - QPoint(half, half), QSize(2 * half, 2 * half)));
  }
}
