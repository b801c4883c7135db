// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"

#include <QString>
#include <QStringList>

class TTextRect;

// What the text-rectangle dialog edits.
struct TTextRectFields {
  QStringList Lines;
  QString FontName = QStringLiteral("Arial");
  bool Bold = false;
  bool Italic = false;
  TColor Color = clBlack;
  int32_t Height = 40;   // of one line, 0.1 mm
  uint8_t Alignment = 0; // as the element keeps it: 0 left, 1 right, 2 centred
  friend bool operator==(const TTextRectFields&, const TTextRectFields&) = default;
};

enum TTextRectField : unsigned {
  rfLines = 1u << 0,
  rfFontName = 1u << 1,
  rfBold = 1u << 2,
  rfItalic = 1u << 3,
  rfColor = 1u << 4,
  rfHeight = 1u << 5,
  rfAlignment = 1u << 6,
  rfAll = (1u << 7) - 1,
};

// The alignment list shows left, centred, right; the element numbers right 1 and centred 2.
int TextRectAlignmentEntry(uint8_t alignment);
uint8_t TextRectAlignmentOfEntry(int entry);

TTextRectFields LoadTextRectFields(const TTextRect& rect);
// Writes the marked fields and rebuilds and lays out the lines. Lines longer than a text
// rectangle keeps are cut.
void ApplyTextRectFields(const TTextRectFields& fields, unsigned marks, TTextRect& rect);
// Every store makes the fields' font the preset of new text rectangles.
void TakeTextRectPreset(const TTextRectFields& fields);
