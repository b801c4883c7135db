// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <vector>

// The page's magnetic lines as a drag sees them.
struct TMagnetLines {
  const std::vector<float>* Horizontal = nullptr; // y positions
  const std::vector<float>* Vertical = nullptr;   // x positions
  double Zoom = 1;
  // How near, in pixels, an edge is pulled onto a line.
  int CapturePixels = 20;
};

// The capture distance: 20 pixels, or one grid step on the screen when grid snap is on and
// that is more, so that a grid step never jumps over a line.
int MagnetCapture(double zoom, int gridDistance, bool gridSnap);

// Pulls a moved box onto near lines: its left or right edge onto a vertical line, its top or
// bottom onto a horizontal one. Every edge is tested with the offset as it came in; a later
// match wins over an earlier one.
TFloatPoint SnapBoxToMagnetLines(const TMagnetLines& lines, TFloatRect box, TFloatPoint offset);
// The same for a single dragged point.
TFloatPoint SnapPointToMagnetLines(const TMagnetLines& lines, TFloatPoint point,
                                   TFloatPoint offset);
