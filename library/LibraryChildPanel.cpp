// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryChildPanel.h"

#include "Bauteil.h"
#include "Bibo.h"
#include "HiddenComponentTexts.h"
#include "LibraryColors.h"
#include "LibraryGrid.h"

#include <QPainter>
#include <cmath>

namespace {
// Children stand this far apart, in drawing units; the first this many pixels from the left.
constexpr float ChildGap = 20;
// Pixel margins at the left and right ends of the row of children.
constexpr int LeftPadding = 6;
constexpr int RightPadding = 6;

} // namespace

// The panel takes no mouse events, so presses and moves pass to the widget beneath it. It is
// created without a parent and hidden; ShowBeside gives it the window as its parent.
TLibraryChildPanel::TLibraryChildPanel(TBibo& library) : QWidget(nullptr), Library(library) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

// One common scale for all children: the smallest LibraryCellScale of any body against the panel's
// height less 8 pixels (never below 1), capped at 100. With no children it stays at 100.
double TLibraryChildPanel::Scale() const {
  double scale = 100;
  for (TBauteil* child : ShownChildren) {
    THiddenComponentTexts hidden(*child);
    const TFloatRect box = child->Body.GetBounds();
    scale = std::min(scale, LibraryCellScale(box.Right - box.Left, box.Bottom - box.Top,
                                             std::max(1, height() - 8)));
  }
  return scale;
}

// Sums each body's width plus one gap, then drops the last gap. Example: bodies 40 and 60 units
// wide give 40+20+60+20−20 = 120 units; at scale 0.5 that is 60 pixels, plus 6+6 padding, so 72.
// An empty list gives 12.
int TLibraryChildPanel::WidthAt(double scale) const {
  double units = 0;
  for (TBauteil* child : ShownChildren) {
    const TFloatRect box = child->Body.GetBounds();
    units += box.Right - box.Left + ChildGap;
  }
  return LeftPadding + static_cast<int>(std::lround(std::max(0.0, units - ChildGap) * scale)) +
         RightPadding;
}

void TLibraryChildPanel::ShowBeside(const std::vector<TBauteil*>& children, QPoint libraryPixel,
                                    int height) {
  // Stored before the empty check, so Shown() reports an empty list while the panel is hidden.
  ShownChildren = children;
  if (children.empty()) {
    hide();
    return;
  }
  // The panel reaches over the page area, so it belongs to the window, not to the library.
  QWidget* window = Library.window();
  if (parentWidget() != window) setParent(window);
  // The height is set first because Scale() reads height(). Only then can the width be worked out
  // at that scale.
  resize(width(), height);
  resize(WidthAt(Scale()), height);
  // The point is given in library coordinates and is mapped into the window, which is now the
  // parent.
  move(Library.mapTo(window, libraryPixel));
  raise();
  show();
  update();
}

void TLibraryChildPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), LibraryChildColor);
  const double scale = Scale();
  double x = LeftPadding;
  for (size_t i = 0; i < ShownChildren.size(); ++i) {
    TBauteil& child = *ShownChildren[i];
    THiddenComponentTexts hidden(child);
    const TFloatRect box = child.Body.GetBounds();
    // Each child is centred vertically. Example: a height of 100 and a body 40 units tall at scale
    // 1.5 (60 pixels) give top = 20.
    const double top = (height() - (box.Bottom - box.Top) * scale) / 2;
    // The origin is shifted so that the body's left and top edges land at x and top, whatever its
    // own coordinates are.
    const QPoint origin(static_cast<int>(std::lround(x - box.Left * scale)),
                        static_cast<int>(std::lround(top - box.Top * scale)));
    Library.DrawComponent(painter, child, TPageMapping::Uniform(scale, origin));
    // The separator lines and the next child are then drawn in panel pixels, whatever transform
    // the drawing left behind.
    painter.resetTransform();
    x += (box.Right - box.Left) * scale;
    if (i + 1 < ShownChildren.size()) {
      // A dotted separator sits in the middle of the gap that follows the child.
      const int line = static_cast<int>(std::lround(x + ChildGap / 2 * scale));
      painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
      painter.drawLine(line, 1, line, height() - 2);
    }
    x += ChildGap * scale;
  }
  // The frame is solid on the top, right and bottom edges and dotted on the left edge.
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(0, 0, width() - 1, 0);
  painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
  painter.drawLine(0, height() - 1, width() - 1, height() - 1);
  painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  painter.drawLine(0, 0, 0, height() - 1);
}
