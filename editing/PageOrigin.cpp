// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageOrigin.h"

#include "PageData.h"

#include <algorithm>
#include <cmath>

TFloatPoint PageCorner(const TPageData& page, TPageCorner corner) {
  // The page size in millimetres times ten gives drawing units, the same conversion that PageRect
  // uses.
  const float right = page.Width * 10.f, bottom = page.Height * 10.f;
  switch (corner) {
  case TPageCorner::BottomLeft:
    return {0, bottom};
  case TPageCorner::TopRight:
    return {right, 0};
  case TPageCorner::BottomRight:
    return {right, bottom};
  // TopLeft, and any value not listed, gives the corner at (0, 0).
  default:
    return {0, 0};
  }
}

std::optional<TFloatPoint> DraggedOrigin(TFloatPoint origin, TFloatPoint pointer) {
  // Negative pointer coordinates are clamped to 0, so the origin cannot leave the page to the left
  // or above.
  const float x = std::max(pointer.X, 0.f), y = std::max(pointer.Y, 0.f);
  TFloatPoint moved = origin;
  bool changed = false;
  // For example, with origin X at 10, a pointer at 10.04 leaves X unchanged, while a pointer at
  // 12.6 moves it to 13.
  if (std::abs(x - origin.X) > 0.05f) {
    moved.X = std::round(x);
    changed = true;
  }
  if (std::abs(y - origin.Y) > 0.05f) {
    moved.Y = std::round(y);
    changed = true;
  }
  if (!changed) return std::nullopt;
  return moved;
}
