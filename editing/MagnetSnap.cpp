// SPDX-License-Identifier: GPL-3.0-or-later
#include "MagnetSnap.h"

#include <algorithm>
#include <cmath>

namespace {
// The offset on one axis that puts one of the edges onto a near line, or the incoming one.
float SnapAxis(const std::vector<float>* lines, std::initializer_list<float> edges, float d,
               double zoom, int capture) {
  // With no list of lines on this axis the incoming offset passes through unchanged.
  if (!lines) return d;
  float result = d;
  // Each pair of line and edge is tested against the incoming offset `d`, not the running result,
  // so the last matching pair wins. For example, with zoom 2, capture 20, an edge at 100, d 3 and
  // a line at 108: (100 + 3 - 108) * 2 = -10, which is under 20, so the result becomes 8.
  for (const float line : *lines)
    for (const float edge : edges)
      if (std::abs((edge + d - line) * zoom) < capture) result = line - edge;
  return result;
}
} // namespace

int MagnetCapture(double zoom, int gridDistance, bool gridSnap) {
  constexpr int Pixels = 20;
  // With grid snap on, a zoom of 1.5 and a grid of 20 give lround(30) = 30, which beats the
  // 20-pixel floor.
  if (!gridSnap) return Pixels;
  return std::max(Pixels, static_cast<int>(std::lround(gridDistance * zoom)));
}

TFloatPoint SnapBoxToMagnetLines(const TMagnetLines& lines, TFloatRect box, TFloatPoint offset) {
  // Vertical lines hold x positions, so they snap the X offset through the left and right edges;
  // horizontal lines snap Y through the top and bottom.
  return {
      SnapAxis(lines.Vertical, {box.Left, box.Right}, offset.X, lines.Zoom, lines.CapturePixels),
      SnapAxis(lines.Horizontal, {box.Top, box.Bottom}, offset.Y, lines.Zoom, lines.CapturePixels)};
}

TFloatPoint SnapPointToMagnetLines(const TMagnetLines& lines, TFloatPoint point,
                                   TFloatPoint offset) {
  return {SnapAxis(lines.Vertical, {point.X}, offset.X, lines.Zoom, lines.CapturePixels),
          SnapAxis(lines.Horizontal, {point.Y}, offset.Y, lines.Zoom, lines.CapturePixels)};
}
