// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandleDrag.h"

#include <algorithm>
#include <cmath>

namespace {
bool MovesLeftEdge(int handle) {
  return handle == shTopLeft || handle == shTop || handle == shBottomLeft || handle == shLeft;
}
bool MovesTopEdge(int handle) {
  return handle == shTopLeft || handle == shTop || handle == shTopRight;
}
} // namespace

// Handles that move the left or top edge shrink the box as the drag goes positive, so their factor
// is (w - dx) / w, and the others use (w + dx) / w. Each dx or dy is first clamped so the box
// keeps MinResizeExtent. For example, with w = 100 and a left-edge drag, dx = 30 gives 0.7, and dx
// = 120 is clamped to 95, giving 0.05. A zero extent keeps its factor at 1.
TScaleFactors ResizeFactors(int handle, double w, double h, double dx, double dy) {
  TScaleFactors f;
  if (MovesLeftEdge(handle)) {
    dx = std::min(dx, w - MinResizeExtent);
    if (w != 0) f.X = (w - dx) / w;
  } else {
    dx = std::max(dx, -(w - MinResizeExtent));
    if (w != 0) f.X = (w + dx) / w;
  }
  if (MovesTopEdge(handle)) {
    dy = std::min(dy, h - MinResizeExtent);
    if (h != 0) f.Y = (h - dy) / h;
  } else {
    dy = std::max(dy, -(h - MinResizeExtent));
    if (h != 0) f.Y = (h + dy) / h;
  }
  // Edge handles leave the other axis at 1. Corners copy Y into X, so a box of zero width or zero
  // height ends with 1 on both axes.
  switch (handle) {
  case shTop:
  case shBottom:
    f.X = 1;
    break;
  case shRight:
  case shLeft:
    f.Y = 1;
    break;
  default:
    if (w == 0) f.Y = 1;
    f.X = f.Y;
  }
  return f;
}

// The top and left handles sit opposite the bottom and right ones, so their drag is negated. For
// example, the bottom handle dragged by dx = 10 over h = 50 gives X = 0.2. Corners give no shear.
TScaleFactors ShearFactors(int handle, double w, double h, double dx, double dy) {
  TScaleFactors f{0, 0};
  switch (handle) {
  case shTop:
    f.X = h != 0 ? -dx / h : 0;
    break;
  case shBottom:
    f.X = h != 0 ? dx / h : 0;
    break;
  case shRight:
    f.Y = w != 0 ? dy / w : 0;
    break;
  case shLeft:
    f.Y = w != 0 ? -dy / w : 0;
    break;
  default:
    break;
  }
  return f;
}

// Snap 150 tenths gives a 15 degree step, so 37 degrees becomes nearbyint(2.47) * 15 = 30. A snap
// below 1 counts as off.
double SnapRotation(double degrees, int snapTenths, bool ctrl) {
  const double step = snapTenths < 1 || ctrl ? 0.1 : snapTenths / 10.0;
  return std::nearbyint(degrees / step) * step;
}

// fmod keeps the sign of its input, so 270 becomes -90 and -190 becomes 170. Exactly 180 and -180
// are left as they are.
double ShownDegrees(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}
