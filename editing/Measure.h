// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"
#include "Overlay.h"
#include "PageMapping.h"

#include <QString>

// Measuring on a page: the offsets, the distance and the angle between two points, shown
// while the measure tool's button is held.

// The four values of the read-out, as the page shows lengths, with its unit.
struct TMeasureReadout {
  QString DX;
  QString DY;
  QString Distance;
  QString Angle;
};
// The read-out from start to end: the offsets and the distance rounded to whole units; the
// angle against the horizontal, 0 to 90 degrees, with three significant digits, padded so
// that its digits stand under the lengths' digits.
TMeasureReadout MeasureReadout(TFloatPoint start, TFloatPoint end, double scale, int unitFactor);

// The quadrant round the end point the read-out box lies in: 0 right and below, 1 left and
// below, 2 left and above, 3 right and above, facing away from the start. The quadrant used
// last is left only when the end passes the start by more than 20 pixels.
int MeasureQuadrant(QPoint start, QPoint end, int last);
// The read-out box: 100 x 62 pixels, wider where its texts need more room.
constexpr int MeasureBoxWidth = 100;
constexpr int MeasureBoxHeight = 62;
// The box in that quadrant, 20 pixels off the end point on both axes; a box that would leave
// `visible` goes to the other side on that axis.
QRect MeasureBox(QPoint end, int quadrant, const QRect& visible, int width = MeasureBoxWidth);

// The measuring figure: a tinted rectangle between the points, a cross at the start, legs
// along the start's row and column, the red line between the points and a blue pie for the
// angle, with the read-out box.
class TMeasureOverlay : public TOverlay {
public:
  TPageMapping Mapping;
  TFloatPoint Start;
  TFloatPoint End;
  TMeasureReadout Readout;
  QRect Box;
  int Language = 0;

  QRect Bounds() const override;
  void Paint(QPainter& canvas) const override;
  // The width the read-out's rows need, at least the box's usual width.
  int BoxWidth() const;

private:
  void PaintFigure(QPainter& canvas) const;
  void PaintBox(QPainter& canvas) const;
};
