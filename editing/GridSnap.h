// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

// The grid offset on one axis: the user-set origin reduced into one grid step, so that grid
// positions are k * grid + offset.
double GridOffset(double origin, int grid);

// The nearest grid position to p for the grid distance and the user-set origin; without
// `toGrid` (grid snap off or Ctrl held) the nearest whole unit relative to the origin.
// Ties round to even.
TFloatPoint SnapToGrid(TFloatPoint p, int grid, TFloatPoint origin, bool toGrid);

// An offset as whole grid steps, each axis rounded to the nearest step (ties to even); with
// `toGrid` clear (grid snap off or Ctrl held) unchanged.
TFloatPoint SnapOffsetToGrid(TFloatPoint offset, int grid, bool toGrid);
