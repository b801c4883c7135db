// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"
#include "Geometry.h"

#include <QPainterPath>
#include <QPolygonF>
#include <array>

class QPainter;
class TSVG;

// Line-end styles of open lines: 0 none, 1 to 10 arrows, dots, diamonds, squares and bars.
constexpr int LineEndStyleCount = 10;

// Base size q of a line end in drawing units: 2 x pen width + 2, halved for small (0) and
// doubled for large (2).
double LineEndBaseSize(int penWidth, int endSize);

// Draws line end `style` at `end`, pointing in `direction` (counter-clockwise radians, Y up),
// in device pixels of the current view.
void DrawLineEnd(QPainter& canvas, int style, TFloatPoint end, double direction, int penWidth,
                 int endSize, TColor penColor, int deviceWidth);

// Writes line end `style` at `end` as SVG shapes, in hundredths of a unit (divisor 100).
void WriteLineEndSvg(TSVG& svg, int style, TFloatPoint end, double direction, int penWidth,
                     int endSize, TColor penColor);

// The shape of line end `style` in device pixels of the current view: closed figures for the
// arrows, dots, diamonds and squares; open strokes for the open arrow (3) and the bar (10).
QPainterPath LineEndPath(int style, TFloatPoint end, double direction, int penWidth, int endSize);

// The open arrow and the bar are strokes and take no brush.
inline bool IsStrokedLineEnd(int style) {
  return style == 3 || style == 10;
}

// The quadrilateral that a line end covers, in drawing units, for regions and bounds.
std::array<TFloatPoint, 4> LineEndQuad(int style, TFloatPoint end, double direction, int penWidth,
                                       int endSize);

// Widens a box in drawing units to hold the quadrilateral of a line end (none for style 0).
void WidenByLineEnd(TFloatRect& box, int style, TFloatPoint end, double direction, int penWidth,
                    int endSize);
