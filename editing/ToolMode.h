// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The tool a page works with; the values are stored as the page's tool byte.
enum TToolMode : uint8_t {
  tmStandard = 0,
  tmRectangle = 1,
  tmCircle = 2,
  tmLines = 3,
  tmPolygon = 4,
  tmText = 5,
  tmZoom = 6,
  tmConnectionDot = 7,
  tmBitmap = 8,
  tmTextRect = 9,
  tmPlacing = 10,
  tmSpecialForm = 11,
  tmBezier = 12,
  tmDimension = 13,
  tmMeasure = 14,
};
