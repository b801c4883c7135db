// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"

#include <cstdint>

// The style new open polylines and Bezier curves receive.
struct TLineStyleDefaults {
  TColor PenColor = clBlack;
  TColor SecondColor = clRed;
  int32_t PenWidth = 2;
  int32_t LineStyle = 0;
  bool TwoColored = false;
  uint8_t StartEnd = 0;
  uint8_t EndEnd = 0;
  int32_t EndSize = 0;
};

// The style new closed shapes receive.
struct TShapeStyleDefaults {
  TColor PenColor = clBlack;
  TColor FillColor = clWhite;
  TColor SecondColor = clRed;
  int32_t PenWidth = 2;
  uint8_t FillStyle = 0;
  int32_t Pattern = 0;
  bool TwoColored = false;
  bool NoPen = false;
  bool NoFill = true;
};

TLineStyleDefaults& CurrentLineStyle();

// Gives an open line (polyline or Bezier curve) the current line style.
template <class TOpenLine> void ApplyCurrentLineStyle(TOpenLine& line) {
  const TLineStyleDefaults& s = CurrentLineStyle();
  line.PenWidth = s.PenWidth;
  line.PenColor = s.PenColor;
  line.LineStyle = static_cast<uint8_t>(s.LineStyle);
  line.TwoColored = s.TwoColored;
  line.SecondColor = s.SecondColor;
  line.StartEnd = s.StartEnd;
  line.EndEnd = s.EndEnd;
  line.EndSize = s.EndSize;
}
TShapeStyleDefaults& CurrentShapeStyle();

struct TSelectionColors {
  TColor Outline = 0xF028F0;
  TColor Fill = 0xC828C8;
};
TSelectionColors& SelectionColors();
