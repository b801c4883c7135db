// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace {
// Every drawn pointer is a 32 by 32 pixmap, and Middle (16) is both its hot spot and the point the
// shapes are laid out round.
constexpr int Size = 32;
constexpr int Middle = Size / 2;

// A pointer drawn black with a white rim, so that it shows on any page.
QCursor Drawn(const std::function<void(QPainter&)>& draw) {
  // The pixmap starts transparent, so only what the passes below draw shows round the system's
  // pointer.
  QPixmap pixmap(Size, Size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  // The picture is drawn twice: first with a white pen 4.0 wide, then with a black pen 1.6 wide on
  // top. This leaves a black line with a white rim of about 1.2 px on each side. Each `draw` must
  // therefore draw the same thing on both calls and use only the pen it is given.
  for (const auto& [colour, width] : {std::pair{Qt::white, 4.0}, std::pair{Qt::black, 1.6}}) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p);
  }
  p.end();
  return QCursor(pixmap, Middle, Middle);
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  // d points along the line and is 4 px long, and n is d turned a quarter. The two barbs run from
  // the tip to 4 px back and 4 px aside, at 45°. For example, from (8,13) to (24,13): d = (4,0)
  // and n = (0,4), so the barbs end at (20,17) and (20,9).
  const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y()) * 4;
  const QPointF n(-d.y(), d.x());
  p.drawLine(to, to - d + n);
  p.drawLine(to, to - d - n);
}

QCursor RotateCursor() {
  return Drawn([](QPainter& p) {
    QPainterPath arc;
    // The circle has radius 9 round the hot spot. The arc starts at 120° and sweeps 270°
    // anticlockwise (Qt's direction for positive angles), so it ends at 30° with a 90° gap.
    const QRectF circle(Middle - 9, Middle - 9, 18, 18);
    arc.arcMoveTo(circle, 120);
    arc.arcTo(circle, 120, 270);
    p.drawPath(arc);
    const QPointF end = arc.pointAtPercent(1);
    // The arrow head is aimed from the point 93 % along the arc to its end, so it follows the
    // arc's direction at the end.
    Arrow(p, arc.pointAtPercent(0.93), end);
  });
}

QCursor ShearCursor(bool horizontal) {
  return Drawn([horizontal](QPainter& p) {
    // `at` swaps the two coordinates for the vertical pointer, which makes it the horizontal one
    // mirrored across the diagonal.
    auto at = [horizontal](double along, double across) {
      return horizontal ? QPointF(along, across) : QPointF(across, along);
    };
    // Two arrows 6 px apart that point opposite ways, one above and one below the hot spot.
    Arrow(p, at(Middle - 8, Middle - 3), at(Middle + 8, Middle - 3));
    Arrow(p, at(Middle + 8, Middle + 3), at(Middle - 8, Middle + 3));
  });
}

QCursor NodeCursor() {
  return Drawn([](QPainter& p) {
    // A 6 px square round the hot spot, with four arms from 5 to 11 px out.
    p.drawRect(QRectF(Middle - 3, Middle - 3, 6, 6));
    p.drawLine(QPointF(Middle, Middle - 11), QPointF(Middle, Middle - 5));
    p.drawLine(QPointF(Middle, Middle + 5), QPointF(Middle, Middle + 11));
    p.drawLine(QPointF(Middle - 11, Middle), QPointF(Middle - 5, Middle));
    p.drawLine(QPointF(Middle + 5, Middle), QPointF(Middle + 11, Middle));
  });
}
// A drawing tool's pointer: a thin cross whose middle is the hot spot, with a picture of
// what the tool makes beside it.
QCursor ToolCursor(const std::function<void(QPainter&)>& picture) {
  return Drawn([picture](QPainter& p) {
    // The arms run from 2 to 8 px off the hot spot, leaving the exact point uncovered.
    p.drawLine(QPointF(Middle, Middle - 8), QPointF(Middle, Middle - 2));
    p.drawLine(QPointF(Middle, Middle + 2), QPointF(Middle, Middle + 8));
    p.drawLine(QPointF(Middle - 8, Middle), QPointF(Middle - 2, Middle));
    p.drawLine(QPointF(Middle + 2, Middle), QPointF(Middle + 8, Middle));
    picture(p);
  });
}

QCursor ZoomCursor() {
  // A magnifying glass whose lens centre is the hot spot.
  return Drawn([](QPainter& p) {
    p.drawEllipse(QPointF(Middle - 3, Middle - 3), 7, 7);
    p.drawLine(QPointF(Middle + 2, Middle + 2), QPointF(Middle + 10, Middle + 10));
    p.drawLine(QPointF(Middle - 6, Middle - 3), QPointF(Middle, Middle - 3));
    p.drawLine(QPointF(Middle - 3, Middle - 6), QPointF(Middle - 3, Middle));
  });
}

QCursor LinkCursor() {
  return Drawn([](QPainter& p) {
    p.drawRoundedRect(QRectF(Middle - 10, Middle - 3, 11, 6), 3, 3);
    p.drawRoundedRect(QRectF(Middle - 1, Middle - 3, 11, 6), 3, 3);
  });
}

QCursor Remembered(TPointer pointer) {
  // The 9 px box from (21,21) to (30,30), below and right of the hot spot. Each tool's picture is
  // drawn into it so that it never covers the cross.
  const QRectF corner(Middle + 5, Middle + 5, 9, 9);
  switch (pointer) {
  case TPointer::Zoom:
    return ZoomCursor();
  case TPointer::Rectangle:
    return ToolCursor([corner](QPainter& p) { p.drawRect(corner); });
  case TPointer::Circle:
    return ToolCursor([corner](QPainter& p) { p.drawEllipse(corner); });
  case TPointer::Polygon:
    return ToolCursor([corner](QPainter& p) {
      const QPointF points[] = {corner.bottomLeft(), corner.topLeft() + QPointF(3, 0),
                                corner.topRight(), corner.bottomRight() - QPointF(2, 0)};
      p.drawPolygon(points, 4);
    });
  case TPointer::Text:
    return ToolCursor([corner](QPainter& p) {
      p.drawLine(corner.topLeft(), corner.topRight());
      p.drawLine(QPointF(corner.center().x(), corner.top()),
                 QPointF(corner.center().x(), corner.bottom()));
    });
  case TPointer::TextRect:
    return ToolCursor([corner](QPainter& p) {
      p.drawRect(corner);
      p.drawLine(corner.topLeft() + QPointF(2, 3), corner.topRight() + QPointF(-2, 3));
      p.drawLine(corner.topLeft() + QPointF(2, 6), corner.topRight() + QPointF(-2, 6));
    });
  case TPointer::Bitmap:
    return ToolCursor([corner](QPainter& p) {
      p.drawRect(corner);
      p.drawLine(corner.bottomLeft(), corner.center());
      p.drawLine(corner.center(), corner.bottomRight());
    });
  case TPointer::SpecialForm:
    return ToolCursor([corner](QPainter& p) {
      QPolygonF hexagon;
      // Six corners at steps of 60°, 4.5 px from the box's centre (25.5, 25.5).
      for (int i = 0; i < 6; ++i)
        hexagon << corner.center() + QPointF(4.5 * std::cos(i * std::numbers::pi / 3),
                                             4.5 * std::sin(i * std::numbers::pi / 3));
      p.drawPolygon(hexagon);
    });
  case TPointer::Link:
    return LinkCursor();
  default:
    // Any pointer without a drawn shape of its own falls back to the standard arrow.
    return Qt::ArrowCursor;
  }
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
    // Function-local statics: each of these pointers is drawn on its first request only, and later
    // calls return the same cursor.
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
  case TPointer::None:
    return Qt::BlankCursor;
  case TPointer::Zoom:
  case TPointer::Rectangle:
  case TPointer::Circle:
  case TPointer::Polygon:
  case TPointer::Text:
  case TPointer::Bitmap:
  case TPointer::TextRect:
  case TPointer::SpecialForm:
  case TPointer::Link: {
    // Drawn once per shape for the whole run.
    static std::map<TPointer, QCursor> cursors;
    // Look-up first; a shape missing from the map is drawn by Remembered and stored, so each one
    // is painted once.
    auto found = cursors.find(pointer);
    if (found == cursors.end()) found = cursors.emplace(pointer, Remembered(pointer)).first;
    return found->second;
  }
  }
  // Reached only for a value that none of the cases above names.
  return Qt::ArrowCursor;
}
