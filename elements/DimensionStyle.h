// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextFont.h"

#include <cstdint>

// How a dimension looks: a new dimension copies it from the settings' dimension presets.
// The values here are those of a first run.
struct TDimensionStyle {
  // The font of the value text; the tolerance texts take it at half the height.
  TTextFont Font{QStringLiteral("Arial"), 32, 0, 0x808080};
  // Full opening angle of the arrow heads in degrees.
  int32_t ArrowAngle = 15;
  // Side length of the arrow heads in drawing units.
  int32_t ArrowLength = 28;
  TColor ExtensionColor = 0x808080;
  TColor LineColor = 0x808080;
  // A full stop instead of the locale's decimal separator.
  bool DecimalPoint = true;
  // 10 to the power of the decimal places shown.
  int32_t Factor = 10;
  friend bool operator==(const TDimensionStyle&, const TDimensionStyle&) = default;
};
