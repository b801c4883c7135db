// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

namespace {
// Turns each pointer kind into a cursor. Most kinds map straight to a stock Qt shape; four are
// drawn on a transparent 32 by 32 pixmap whose hot spot is its centre. Each drawn cursor is built
// once, on its first request, and then reused from a function-local static.
constexpr int Size = 32;
constexpr int Middle = Size / 2;

// A pointer drawn black with a white rim, so that it shows on any page.
QCursor Drawn(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(Size, Size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  // The same shape is stroked twice: first a 4 px white line, then a 1.6 px black one on top. This
  // leaves a white rim of (4 - 1.6) / 2 = 1.2 px on each side of the black.
  for (const auto& [colour, width] : {std::pair{Qt::white, 4.0}, std::pair{Qt::black, 1.6}}) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p);
  }
  p.end();
  return QCursor(pixmap, Middle, Middle);
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  // d is the shaft's direction scaled to 4 px and n is d turned by 90 degrees, so both barbs run
  // back from the tip at 45 degrees. For example, from (8, 13) to (24, 13) gives d = (4, 0), n =
  // (0, 4) and barbs ending at (20, 17) and (20, 9).
  const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y()) * 4;
  const QPointF n(-d.y(), d.x());
  p.drawLine(to, to - d + n);
  p.drawLine(to, to - d - n);
}

QCursor RotateCursor() {
  return Drawn([](QPainter& p) {
    QPainterPath arc;
    const QRectF circle(Middle - 9, Middle - 9, 18, 18);
    // Qt counts angles counter-clockwise from three o'clock, so the 270 degree arc runs from 120
    // round to 30 degrees. The head is aimed along the arc's last 7 %.
    arc.arcMoveTo(circle, 120);
    arc.arcTo(circle, 120, 270);
    p.drawPath(arc);
    const QPointF end = arc.pointAtPercent(1);
    Arrow(p, arc.pointAtPercent(0.93), end);
  });
}

QCursor ShearCursor(bool horizontal) {
  return Drawn([horizontal](QPainter& p) {
    // Swapping the two coordinates lets one drawing serve both orientations.
    auto at = [horizontal](double along, double across) {
      return horizontal ? QPointF(along, across) : QPointF(across, along);
    };
    Arrow(p, at(Middle - 8, Middle - 3), at(Middle + 8, Middle - 3));
    Arrow(p, at(Middle + 8, Middle + 3), at(Middle - 8, Middle + 3));
  });
}

QCursor NodeCursor() {
  return Drawn([](QPainter& p) {
    p.drawRect(QRectF(Middle - 3, Middle - 3, 6, 6));
    p.drawLine(QPointF(Middle, Middle - 11), QPointF(Middle, Middle - 5));
    p.drawLine(QPointF(Middle, Middle + 5), QPointF(Middle, Middle + 11));
    p.drawLine(QPointF(Middle - 11, Middle), QPointF(Middle - 5, Middle));
    p.drawLine(QPointF(Middle + 5, Middle), QPointF(Middle + 11, Middle));
  });
}
} // namespace

QCursor PointerCursor(TPointer pointer) {
  switch (pointer) {
  case TPointer::Arrow:
    return Qt::ArrowCursor;
  case TPointer::SizeVertical:
    return Qt::SizeVerCursor;
  case TPointer::SizeBDiagonal:
    return Qt::SizeBDiagCursor;
  case TPointer::SizeHorizontal:
    return Qt::SizeHorCursor;
  case TPointer::SizeFDiagonal:
    return Qt::SizeFDiagCursor;
  case TPointer::Rotate: {
    static const QCursor cursor = RotateCursor();
    return cursor;
  }
  case TPointer::ShearHorizontal: {
    static const QCursor cursor = ShearCursor(true);
    return cursor;
  }
  case TPointer::ShearVertical: {
    static const QCursor cursor = ShearCursor(false);
    return cursor;
  }
  case TPointer::Node: {
    static const QCursor cursor = NodeCursor();
    return cursor;
  }
  case TPointer::SplitHorizontal:
    return Qt::SplitHCursor;
  case TPointer::SplitVertical:
    return Qt::SplitVCursor;
  case TPointer::Cross:
    return Qt::CrossCursor;
  }
  return Qt::ArrowCursor;
}
