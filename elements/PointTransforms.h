// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <numbers>

// The transforms of the selection, for one point. Elements apply them to every point they
// own, so that kinds holding extra points (centres, handles) stay in step with their outline.

// C - (C - P) x f per axis.
inline TFloatPoint ScaledAbout(TFloatPoint p, TFloatPoint c, double fx, double fy) {
  return {static_cast<float>(c.X - (c.X - p.X) * fx), static_cast<float>(c.Y - (c.Y - p.Y) * fy)};
}

inline TFloatPoint SkewedAbout(TFloatPoint p, TFloatPoint c, double fx, double fy) {
  return {static_cast<float>(p.X + (p.Y - c.Y) * fx), static_cast<float>(p.Y + (p.X - c.X) * fy)};
}

// Clockwise on the page by the angle in radians.
inline TFloatPoint RotatedAbout(TFloatPoint p, TFloatPoint c, double radians) {
  return RotatePoint(p, c, radians * 180 / std::numbers::pi);
}

inline TFloatPoint MirroredHorizontally(TFloatPoint p, TFloatPoint c) {
  return {2 * c.X - p.X, p.Y};
}

inline TFloatPoint MirroredVertically(TFloatPoint p, TFloatPoint c) {
  return {p.X, 2 * c.Y - p.Y};
}

// A point moved by `ratio` of its way from `anchor`.
inline TFloatPoint StretchPoint(TFloatPoint p, TFloatPoint anchor, double ratio) {
  return {static_cast<float>(anchor.X + (double(p.X) - anchor.X) * ratio),
          static_cast<float>(anchor.Y + (double(p.Y) - anchor.Y) * ratio)};
}
