// SPDX-License-Identifier: GPL-3.0-or-later
#include "Selector.h"

#include "Color.h"

#include <QPainter>
#include <algorithm>

namespace {
constexpr TColor Navy = 0x800000;
} // namespace

QRect TSelector::DeviceRect() const {
  // The corners are normalised, so a frame dragged in any direction gives a rectangle with
  // positive size.
  const QPoint a = Mapping.ToDevice(First), b = Mapping.ToDevice(Second);
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

void TSelector::Paint(QPainter& canvas) const {
  canvas.setPen(QPen(ToQColor(Navy), 0, Qt::DotLine));
  canvas.setBrush(Qt::NoBrush);
  const QRect r = DeviceRect();
  // The pen width of 0 draws one-pixel lines. The rectangle is shrunk by one because an outlined
  // QRect reaches one pixel past its right and bottom edges.
  if (Ellipse)
    canvas.drawEllipse(r);
  else
    canvas.drawRect(r.adjusted(0, 0, -1, -1));
}
