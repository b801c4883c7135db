// SPDX-License-Identifier: GPL-3.0-or-later
#include "DimensionButton.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

TDimensionButton::TDimensionButton(QMenu& kinds, QWidget* parent)
    : QToolButton(parent), Kinds(kinds) {}

// Adds the distances from the right edge and the bottom edge. On a 30 × 30 button, (20, 25) gives
// 10 + 5 = 15, inside the zone; (18, 25) gives 17, outside.
bool TDimensionButton::InMenuZone(QPoint point) const {
  return (width() - point.x()) + (height() - point.y()) <= MenuZone;
}

// The triangle is painted over the normal button face: red while the pointer is over the button,
// grey otherwise.
void TDimensionButton::paintEvent(QPaintEvent* event) {
  QToolButton::paintEvent(event);
  QPainter canvas(this);
  const int w = width(), h = height();
  const QPoint corners[] = {{w - 8, h - 2}, {w - 2, h - 2}, {w - 2, h - 8}};
  canvas.setPen(Qt::NoPen);
  canvas.setBrush(Hot ? QColor(Qt::red) : QColor(Qt::gray));
  canvas.drawPolygon(corners, 3);
}

// A press in the zone pops the menu up at the button's top-right corner and is consumed, so the
// button neither presses nor chooses the tool.
void TDimensionButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && InMenuZone(event->position().toPoint())) {
    Kinds.popup(mapToGlobal(rect().topRight()));
    event->accept();
    return;
  }
  QToolButton::mousePressEvent(event);
}

// Hot only changes the triangle's colour, so a repaint is requested each time.
void TDimensionButton::enterEvent(QEnterEvent* event) {
  Hot = true;
  update();
  QToolButton::enterEvent(event);
}

void TDimensionButton::leaveEvent(QEvent* event) {
  Hot = false;
  update();
  QToolButton::leaveEvent(event);
}
