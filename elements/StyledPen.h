// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"

#include <QBrush>
#include <QPen>

// A pen of the given device width with dash pattern 0 (solid) to 6. The dash lengths are
// multiples of the pen width in drawing units, shown at the view's mean zoom.
QPen MakeStyledPen(TColor color, int deviceWidth, int pattern, int penWidthUnits, bool round);

// The fill styles of elements.
enum TFillStyle : int {
  FillSolid = 0,
  FillClear = 1,
  HatchHorizontal = 2,
  HatchVertical = 3,
  HatchForwardDiagonal = 4,  // from upper left to lower right
  HatchBackwardDiagonal = 5, // from lower left to upper right
  HatchCross = 6,
  HatchDiagonalCross = 7,
};

// The brush of a fill style: 0 solid, 1 clear, 2 to 7 the hatches.
QBrush MakeFillBrush(TColor color, int fillStyle);

// Hatch styles are 2 to 7.
inline bool IsHatch(int fillStyle) {
  return fillStyle >= HatchHorizontal && fillStyle <= HatchDiagonalCross;
}
