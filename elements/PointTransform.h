// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

// The transforms of the element operations, for single points such as a text's corners or
// a component's insertion point.

// P becomes C - (C - P) * f per axis.
inline TFloatPoint ScalePoint(TFloatPoint p, TFloatPoint c, double fx, double fy) {
  return {static_cast<float>(c.X - (c.X - p.X) * fx), static_cast<float>(c.Y - (c.Y - p.Y) * fy)};
}
// P becomes (P.X + (P.Y - C.Y) * fx, P.Y + (P.X - C.X) * fy).
inline TFloatPoint SkewPoint(TFloatPoint p, TFloatPoint c, double fx, double fy) {
  return {static_cast<float>(p.X + (p.Y - c.Y) * fx), static_cast<float>(p.Y + (p.X - c.X) * fy)};
}
inline TFloatPoint MirrorPointHorizontal(TFloatPoint p, TFloatPoint c) {
  return {2 * c.X - p.X, p.Y};
}
inline TFloatPoint MirrorPointVertical(TFloatPoint p, TFloatPoint c) {
  return {p.X, 2 * c.Y - p.Y};
}
// A point moved by `ratio` of its way from `anchor`.
inline TFloatPoint StretchPoint(TFloatPoint p, TFloatPoint anchor, double ratio) {
  return {static_cast<float>(anchor.X + (double(p.X) - anchor.X) * ratio),
          static_cast<float>(anchor.Y + (double(p.Y) - anchor.Y) * ratio)};
}
