// SPDX-License-Identifier: GPL-3.0-or-later
#include "DividerSplitter.h"

#include <QImage>
#include <QPainter>

namespace {
// Handles the splitter makes for itself, painted entirely with the dotted pattern.
class TDividerHandle : public QSplitterHandle {
public:
  TDividerHandle(Qt::Orientation orientation, QSplitter* parent)
      : QSplitterHandle(orientation, parent) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter canvas(this);
    QBrush brush(TDividerSplitter::Pattern(palette().color(QPalette::Button)));
    // The dots line up from one bar position to the next as the bar is dragged.
    brush.setTransform(QTransform::fromTranslate(x() % 8 - 1 - x(), 1));
    canvas.fillRect(rect(), brush);
  }
};
} // namespace

// Children cannot be collapsed, so dragging never hides the panel or the drawing completely.
TDividerSplitter::TDividerSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
  setHandleWidth(BarWidth);
  setChildrenCollapsible(false);
}

// Each white dot has a grey dot one pixel to the right and one below it, giving a raised look.
QImage TDividerSplitter::Pattern(QColor face) {
  QImage pattern(8, 8, QImage::Format_RGB32);
  pattern.fill(face);
  for (QPoint p : {QPoint(1, 0), QPoint(1, 4), QPoint(4, 2), QPoint(4, 6)})
    pattern.setPixel(p, qRgb(255, 255, 255));
  for (QPoint p : {QPoint(2, 1), QPoint(2, 5), QPoint(5, 3), QPoint(5, 7)})
    pattern.setPixel(p, qRgb(128, 128, 128));
  return pattern;
}

// The splitter asks here for each handle, so each handle is the dotted one.
QSplitterHandle* TDividerSplitter::createHandle() {
  return new TDividerHandle(orientation(), this);
}
