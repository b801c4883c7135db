// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

// What the rulers along the page show: millimetres of the drawing (lengths times the page's
// scale) counted from the page's origin, with a mark at every step and a number at every
// fifth or, when there is room, at every step.

// The steps of a ruler at a zoom and a drawing scale.
struct TRulerStep {
  // Scaled millimetres from one mark to the next (or tenths of them, see Sub).
  long long Step = 1;
  // Pixels from one mark to the next.
  int Pixels = 1;
  // 10 when the marks count tenths of a millimetre (a finely scaled drawing seen large),
  // else 1.
  int Sub = 1;
};
TRulerStep RulerStep(double zoom, double scale);

// One ruler and what it looks at. Pixels count along the ruler from its start.
struct TRulerView {
  double Zoom = 0.2;
  double Scale = 1;
  int UnitFactor = 1;
  // The page's origin on the ruler's axis, in drawing units.
  double Origin = 0;
  // The ruler pixel where the page's edge (0 on this axis) lies.
  int PageStart = 0;
  // The ruler's length in pixels.
  int Length = 0;
};

struct TRulerMark {
  int Pixel = 0;
  // Long marks carry a number.
  bool Long = false;
  QString Label;
};
// The marks from the ruler's start to its end, in order.
std::vector<TRulerMark> RulerMarks(const TRulerView& view);

// A ruler as the window shows it, horizontal (along the top of the page, its outer edge at
// the top) or vertical (along the left, its outer edge at the left). Without a page only
// the background and the edge are drawn; `pointer`, a ruler pixel, marks the pointer.
struct TRulerLook {
  bool Vertical = false;
  QSize Size;
  QColor Background = Qt::white;
  bool HasPage = true;
  std::optional<int> Pointer;
};
void PaintRuler(QPainter& canvas, const TRulerView& view, const TRulerLook& look);
