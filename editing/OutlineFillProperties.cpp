// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutlineFillProperties.h"

#include "ClosedShape.h"
#include "Polygon.h"

#include <algorithm>

namespace {
// Closed shapes and polygons carry the outline's pattern and second colour under the same
// names, though they share no base that holds them.
template <class TShape> void LoadPattern(const TShape& shape, TOutlineFillFields& fields) {
  fields.Pattern = shape.Pattern;
  fields.SecondColor = shape.SecondColor;
  fields.TwoColored = shape.TwoColored;
}

template <class TShape>
void ApplyPattern(const TOutlineFillFields& fields, unsigned marks, TShape& shape) {
  // Only the fields whose bits are set in `marks` are written; the rest of the shape stays as it
  // was.
  if (marks & ofPattern) shape.Pattern = fields.Pattern;
  if (marks & ofSecondColor) shape.SecondColor = fields.SecondColor;
  if (marks & ofTwoColored) shape.TwoColored = fields.TwoColored;
}
} // namespace

int FillStyleEntry(std::optional<uint8_t> style) {
  if (!style) return -1;
  // The entry is the style's place in FillStyleChoices. For example, style 4 gives 2, while clear
  // (1), any style not listed, or none give -1.
  const auto found = std::find(FillStyleChoices.begin(), FillStyleChoices.end(), *style);
  return found == FillStyleChoices.end() ? -1 : int(found - FillStyleChoices.begin());
}

bool IsOutlineFillGroupKind(TElementKind kind) {
  return kind == ekKreis || kind == ekRechteck || kind == ekPolygon;
}

bool HasOutlinePattern(TElementKind kind) {
  return IsOutlineFillGroupKind(kind);
}

TOutlineFillFields DefaultOutlineFillFields() {
  // Every field takes the default member initializers of TOutlineFillFields.
  return {};
}

TOutlineFillFields LoadOutlineFillFields(const TElement& element) {
  TOutlineFillFields fields;
  fields.PenWidth = element.PenWidth;
  fields.PenColor = element.PenColor;
  fields.NoPen = element.NoPen;
  fields.FillColor = element.FillColor;
  fields.FillStyle = element.FillStyle;
  // A style the list does not offer becomes none. ApplyOutlineFillFields then leaves the element's
  // own style alone even when the fill style is marked.
  if (FillStyleEntry(fields.FillStyle) < 0) fields.FillStyle.reset();
  fields.NoFill = element.NoFill;
  // Only these kinds have pattern fields. For every other kind, pattern, second colour and
  // two-coloured keep the struct's defaults.
  if (element.Kind == ekKreis || element.Kind == ekRechteck)
    LoadPattern(static_cast<const TClosedShape&>(element), fields);
  if (element.Kind == ekPolygon) LoadPattern(static_cast<const TPolygon&>(element), fields);
  return fields;
}

void ApplyOutlineFillFields(const TOutlineFillFields& fields, unsigned marks, TElement& element) {
  if (marks & ofPenWidth) element.PenWidth = fields.PenWidth;
  if (marks & ofPenColor) element.PenColor = fields.PenColor;
  if (marks & ofNoPen) element.NoPen = fields.NoPen;
  if (marks & ofFillColor) element.FillColor = fields.FillColor;
  // The fill style is written only when marked and set. An unset style, one that was not in the
  // list, keeps the element's own.
  if ((marks & ofFillStyle) && fields.FillStyle) element.FillStyle = *fields.FillStyle;
  if (marks & ofNoFill) element.NoFill = fields.NoFill;
  // The pattern bits of `marks` act only on these kinds and are ignored for every other element.
  if (element.Kind == ekKreis || element.Kind == ekRechteck)
    ApplyPattern(fields, marks, static_cast<TClosedShape&>(element));
  if (element.Kind == ekPolygon) ApplyPattern(fields, marks, static_cast<TPolygon&>(element));
}

TOutlineFillFields OutlineFillFieldsOf(const TShapeStyleDefaults& preset) {
  TOutlineFillFields fields;
  fields.Pattern = preset.Pattern;
  fields.PenWidth = preset.PenWidth;
  fields.PenColor = preset.PenColor;
  fields.SecondColor = preset.SecondColor;
  fields.TwoColored = preset.TwoColored;
  fields.NoPen = preset.NoPen;
  fields.FillColor = preset.FillColor;
  fields.FillStyle = preset.FillStyle;
  // The same reset as for elements: a preset style outside the list is shown as none.
  if (FillStyleEntry(fields.FillStyle) < 0) fields.FillStyle.reset();
  fields.NoFill = preset.NoFill;
  return fields;
}

// The preset arrives by value, so fields the dialog does not edit stay as they were in it. Every
// edited field is overwritten except an unset fill style.
TShapeStyleDefaults FillPresetOf(const TOutlineFillFields& fields, TShapeStyleDefaults preset) {
  preset.Pattern = fields.Pattern;
  preset.PenWidth = fields.PenWidth;
  preset.PenColor = fields.PenColor;
  preset.SecondColor = fields.SecondColor;
  preset.TwoColored = fields.TwoColored;
  preset.NoPen = fields.NoPen;
  preset.FillColor = fields.FillColor;
  if (fields.FillStyle) preset.FillStyle = *fields.FillStyle;
  preset.NoFill = fields.NoFill;
  return preset;
}
