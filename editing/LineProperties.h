// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"
#include "DefaultStyles.h"
#include "Element.h"

// What the line dialog edits of open polylines and Bezier curves, and of the line preset.
struct TLineFields {
  int32_t PenWidth = 2;
  TColor PenColor = clBlack;
  uint8_t LineStyle = 0; // dash pattern 0 (solid) to 6
  TColor SecondColor = clRed;
  bool TwoColored = false;
  uint8_t StartEnd = 0; // line-end styles 0 (none) to 10
  uint8_t EndEnd = 0;
  int32_t EndSize = 1; // 0 small, 1 medium, 2 large
  friend bool operator==(const TLineFields&, const TLineFields&) = default;
};

// The controls of the line dialog, as marks of the fields the user changed.
enum TLineField : unsigned {
  lfStartEnd = 1u << 0,
  lfLineStyle = 1u << 1,
  lfEndEnd = 1u << 2,
  lfPenWidth = 1u << 3,
  lfEndSize = 1u << 4,
  lfPenColor = 1u << 5,
  lfSecondColor = 1u << 6,
  lfTwoColored = 1u << 7,
  lfAll = (1u << 8) - 1,
};

// The kinds the line dialog edits together.
bool IsLineDialogKind(TElementKind kind);
// Line ends, their size and the second colour belong to open polylines and Bezier curves;
// other kinds keep only width, colour and pattern.
bool HasLineEnds(TElementKind kind);

// "&Defaultwerte": solid, black, 0.2 mm, medium ends of no style, red second colour off.
TLineFields DefaultLineFields();
TLineFields LoadLineFields(const TElement& element);
// Writes the marked fields into the element (lfAll for the element the dialog was opened on).
void ApplyLineFields(const TLineFields& fields, unsigned marks, TElement& element);

// The line preset is edited as the fields of a line that took the preset.
TLineFields LineFieldsOf(const TLineStyleDefaults& preset);
TLineStyleDefaults LinePresetOf(const TLineFields& fields);
