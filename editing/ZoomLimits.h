// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

// Zoom is device pixels per drawing unit. Below 0.05 an A4 page shrinks to a stamp; above
// 30 one pixel is a few micrometres and the page control would grow past what a window
// system can scroll.
constexpr double MinZoom = 0.05;
constexpr double MaxZoom = 30;
// One key press or zoom-tool click, and one wheel notch.
constexpr double ZoomKeyStep = 1.4;
constexpr double ZoomWheelStep = 1.2;
// Zooming out stops a little above the limit so that rounding of the stored float never
// lets a step through that would only clamp.
constexpr double ZoomOutStop = 0.051;

// Zoom requests are clamped, never refused. The stored zoom is a 32-bit float.
inline float ClampZoom(double zoom) {
  return static_cast<float>(std::clamp(zoom, MinZoom, MaxZoom));
}
