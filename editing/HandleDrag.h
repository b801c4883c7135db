// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

// The size handles around the selection, clockwise from the top-left corner: even indices
// are corners, odd ones edge middles.
enum TSizeHandle {
  shTopLeft,
  shTop,
  shTopRight,
  shRight,
  shBottomRight,
  shBottom,
  shBottomLeft,
  shLeft
};
constexpr int SizeHandleCount = 8;

// The narrowest a resize leaves the selection's box, in drawing units.
constexpr double MinResizeExtent = 5;

// The scale factors of dragging a size handle by (dx, dy) drawing units over a box of w by
// h. Edges stretch one way only; corners scale both ways alike, by the vertical factor, so
// that a box of no height is not resized by them. The box keeps MinResizeExtent.
struct TScaleFactors {
  double X = 1;
  double Y = 1;
};
TScaleFactors ResizeFactors(int handle, double w, double h, double dx, double dy);

// The shear factors of dragging an edge-middle handle in rotate mode: the top and bottom
// handles shear horizontally, the side handles vertically.
TScaleFactors ShearFactors(int handle, double w, double h, double dx, double dy);

// A rotation in degrees snapped to multiples of the rotation angle snap (tenths of a degree);
// with the snap off or Ctrl held to tenths of a degree.
double SnapRotation(double degrees, int snapTenths, bool ctrl);

// Degrees as shown: -180 .. 180.
double ShownDegrees(double degrees);
