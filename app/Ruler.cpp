// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ruler.h"

#include <QMouseEvent>
#include <QPainter>

TRuler::TRuler(bool vertical, QWidget* parent) : QWidget(parent), IsVertical(vertical) {
  // This attribute tells Qt that the widget paints every pixel itself, so no background is erased
  // before paintEvent.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A drag out of the ruler brings a line along.
  setCursor(vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void TRuler::SetWhite(bool white) {
  // Setting the same colour again repaints nothing.
  if (white == IsWhite) return;
  IsWhite = white;
  update();
}

QRect TRuler::MarkRect(int pixel) const {
  // The mark is one pixel thick across the ruler: a row in the vertical ruler and a column in the
  // horizontal one.
  return IsVertical ? QRect(0, pixel, width(), 1) : QRect(pixel, 0, 1, height());
}

void TRuler::SetPointerMark(std::optional<int> pixel) {
  // Only the old and the new one-pixel strips are repainted. Moving from 40 to 41 updates two
  // 1-pixel rectangles, not the whole ruler.
  if (pixel == Pointer) return;
  if (Pointer) update(MarkRect(*Pointer));
  Pointer = pixel;
  if (Pointer) update(MarkRect(*Pointer));
}

void TRuler::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  // Without a Source, or when it returns none, a default view is painted with HasPage false.
  const std::optional<TRulerView> view = Source ? Source() : std::nullopt;
  TRulerLook look;
  look.Vertical = IsVertical;
  look.Size = size();
  look.Background = IsWhite ? QColor(Qt::white) : palette().color(QPalette::Button);
  look.HasPage = view.has_value();
  look.Pointer = Pointer;
  PaintRuler(canvas, view.value_or(TRulerView{}), look);
}

void TRuler::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // Nothing is reported on press. The first report comes with the first move.
  Dragging = true;
}

void TRuler::mouseMoveEvent(QMouseEvent* event) {
  // Moves without a left press before them are ignored.
  if (!Dragging) return;
  // The position is global because the receiver maps it onto the page widget, which is a different
  // widget.
  if (OnDragMove) OnDragMove(event->globalPosition().toPoint(), event->modifiers());
}

void TRuler::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing another button during a drag does not end it.
  if (event->button() != Qt::LeftButton || !Dragging) return;
  Dragging = false;
  if (OnDragEnd) OnDragEnd(event->globalPosition().toPoint());
}

TOriginButton::TOriginButton(QWidget* parent) : QToolButton(parent) {}

void TOriginButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QToolButton::mousePressEvent(event);
  Held = true;
  // A left press and its release never reach QToolButton, so they produce no clicked signal.
  // setDown alone draws the pressed look.
  setDown(true);
  setCursor(Qt::SizeAllCursor);
  if (OnPress) OnPress();
}

void TOriginButton::mouseMoveEvent(QMouseEvent* event) {
  // Without a held left button, moves get QToolButton's usual handling.
  if (!Held) return QToolButton::mouseMoveEvent(event);
  if (OnMove) OnMove(event->globalPosition().toPoint());
}

void TOriginButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !Held) return QToolButton::mouseReleaseEvent(event);
  Held = false;
  setDown(false);
  unsetCursor();
  if (OnRelease) OnRelease();
}
