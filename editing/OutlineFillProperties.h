// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"
#include "DefaultStyles.h"
#include "Element.h"

#include <array>
#include <optional>

// What the outline-and-fill dialog edits of closed shapes and every other kind without a
// dialog of its own, and of the fill preset.
struct TOutlineFillFields {
  int32_t Pattern = 0; // dash pattern of the outline, 0 (solid) to 6
  int32_t PenWidth = 2;
  TColor PenColor = clBlack;
  TColor SecondColor = clRed;
  bool TwoColored = false;
  bool NoPen = false;
  TColor FillColor = clWhite;
  // None while the element's style (clear) is none the list offers: it is then kept.
  std::optional<uint8_t> FillStyle = 0;
  bool NoFill = true;
  friend bool operator==(const TOutlineFillFields&, const TOutlineFillFields&) = default;
};

enum TOutlineFillField : unsigned {
  ofPattern = 1u << 0,
  ofPenWidth = 1u << 1,
  ofPenColor = 1u << 2,
  ofSecondColor = 1u << 3,
  ofTwoColored = 1u << 4,
  ofNoPen = 1u << 5,
  ofFillColor = 1u << 6,
  ofFillStyle = 1u << 7,
  ofNoFill = 1u << 8,
  ofAll = (1u << 9) - 1,
};

// The fill styles the dialog offers, from the top of its list: solid, backward diagonal,
// forward diagonal, diagonal cross, horizontal, vertical, cross. Clear (1) is not offered.
inline constexpr std::array<uint8_t, 7> FillStyleChoices{0, 5, 4, 7, 2, 3, 6};
// The entry of the list that shows a fill style; -1 for a style it does not offer.
int FillStyleEntry(std::optional<uint8_t> style);

// The kinds the dialog edits together: circles, rectangles and closed polygons.
bool IsOutlineFillGroupKind(TElementKind kind);
// The outline's pattern and second colour belong to those kinds only.
bool HasOutlinePattern(TElementKind kind);

// "&Defaultwerte": a black outline 0.2 mm wide and no fill.
TOutlineFillFields DefaultOutlineFillFields();
TOutlineFillFields LoadOutlineFillFields(const TElement& element);
void ApplyOutlineFillFields(const TOutlineFillFields& fields, unsigned marks, TElement& element);

TOutlineFillFields OutlineFillFieldsOf(const TShapeStyleDefaults& preset);
// The preset takes the fields; a fill style not chosen keeps the preset's.
TShapeStyleDefaults FillPresetOf(const TOutlineFillFields& fields, TShapeStyleDefaults preset);
