// SPDX-License-Identifier: GPL-3.0-or-later
#include "Crosshair.h"

#include <QPainter>

namespace {
constexpr int MarkHalf = 5;
} // namespace

QRect TCrosshair::Bounds() const {
  const QPoint at = Mapping.ToDevice(Point);
  // The two one-pixel strips span the whole page through the mapped point, the same lines Paint
  // draws.
  QRect area =
      QRect(Page.left(), at.y(), Page.width(), 1) | QRect(at.x(), Page.top(), 1, Page.height());
  // With MarkHalf 5 the box starts 6 pixels up and left of the point and has a 13-pixel side, one
  // pixel beyond the square that Paint outlines from 5 pixels off.
  if (Connected)
    area |=
        QRect(at - QPoint(MarkHalf + 1, MarkHalf + 1), QSize(2 * MarkHalf + 3, 2 * MarkHalf + 3));
  return area;
}

void TCrosshair::Paint(QPainter& canvas) const {
  const QPoint at = Mapping.ToDevice(Point);
  canvas.setBrush(Qt::NoBrush);
  // Width 0 gives a cosmetic pen, one device pixel wide.
  canvas.setPen(QPen(Qt::blue, 0));
  canvas.drawLine(QPoint(Page.left(), at.y()), QPoint(Page.right(), at.y()));
  canvas.drawLine(QPoint(at.x(), Page.top()), QPoint(at.x(), Page.bottom()));
  if (!Connected) return;
  canvas.setPen(QPen(Qt::red, 0));
  canvas.drawRect(QRect(at - QPoint(MarkHalf, MarkHalf), QSize(2 * MarkHalf, 2 * MarkHalf)));
}
