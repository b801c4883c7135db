// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdint>

// Colours are stored as 0x00BBGGRR, red in the low byte.
using TColor = int32_t;

constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlack = 0;
constexpr TColor clRed = 0xFF;

inline QColor ToQColor(TColor c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline TColor FromQColor(const QColor& c) {
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}
