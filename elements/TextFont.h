// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"

#include <QString>
#include <cstdint>

// Style bits of a text's font as stored.
enum TFontStyleBits : uint8_t {
  fsBold = 1,
  fsItalic = 2,
  fsUnderline = 4,
  fsStrikeOut = 8,
};

// The font of a text element. Height is the text height in drawing units: the font's cell,
// ascent and descent together, fills it.
struct TTextFont {
  QString Name = QStringLiteral("Arial");
  int32_t Height = 40;
  uint8_t Style = 0;
  TColor Color = clBlack;

  bool Bold() const { return Style & fsBold; }
  bool Italic() const { return Style & fsItalic; }
  friend bool operator==(const TTextFont&, const TTextFont&) = default;
};

// Heights the program keeps texts within.
constexpr int32_t MinTextHeight = 1;
constexpr int32_t MaxTextHeight = 5000;
