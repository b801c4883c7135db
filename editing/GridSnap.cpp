// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridSnap.h"

#include <cmath>

double GridOffset(double origin, int grid) {
  // trunc keeps the origin's sign: origin 25 with grid 10 gives 5, and -25 gives -5.
  return origin - std::trunc(origin / grid) * grid;
}

TFloatPoint SnapToGrid(TFloatPoint p, int grid, TFloatPoint origin, bool toGrid) {
  auto snap = [&](double v, double o) {
    if (toGrid && grid > 0) {
      const double off = GridOffset(o, grid);
      return std::nearbyint((v - off) / grid) * grid + off;
    }
    // Without the grid, the origin's fraction is kept: with origin 0.5, the value 3.2 becomes
    // nearbyint(2.7) + 0.5 = 3.5.
    const double off = o - std::trunc(o);
    return std::nearbyint(v - off) + off;
  };
  return {static_cast<float>(snap(p.X, origin.X)), static_cast<float>(snap(p.Y, origin.Y))};
}

TFloatPoint SnapOffsetToGrid(TFloatPoint offset, int grid, bool toGrid) {
  if (!toGrid || grid <= 0) return offset;
  // With grid 10, offset 14 gives 10, 15 gives 20 and 25 gives 20, since ties round to even.
  auto snap = [grid](double d) { return static_cast<float>(std::nearbyint(d / grid) * grid); };
  return {snap(offset.X), snap(offset.Y)};
}
