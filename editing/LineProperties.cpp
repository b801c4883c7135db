// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineProperties.h"

#include "Bezier.h"
#include "Polyline.h"

namespace {
// Polylines and Bezier curves carry the same line fields under the same names.
template <class TLine> void LoadEnds(const TLine& line, TLineFields& fields) {
  // Only the fields that polylines and Bezier curves add are copied here; LoadLineFields copies
  // the pen fields.
  fields.SecondColor = line.SecondColor;
  fields.TwoColored = line.TwoColored;
  fields.StartEnd = line.StartEnd;
  fields.EndEnd = line.EndEnd;
  fields.EndSize = line.EndSize;
}

// A field is written only when its mark is set, so an edit over several lines changes just what
// the user touched.
template <class TLine> void ApplyEnds(const TLineFields& fields, unsigned marks, TLine& line) {
  if (marks & lfSecondColor) line.SecondColor = fields.SecondColor;
  if (marks & lfTwoColored) line.TwoColored = fields.TwoColored;
  if (marks & lfStartEnd) line.StartEnd = fields.StartEnd;
  if (marks & lfEndEnd) line.EndEnd = fields.EndEnd;
  if (marks & lfEndSize) line.EndSize = fields.EndSize;
}
} // namespace

// Plain lines share the dialog but have no ends; see HasLineEnds.
bool IsLineDialogKind(TElementKind kind) {
  return kind == ekPolyline || kind == ekBezier || kind == ekLinie;
}

bool HasLineEnds(TElementKind kind) {
  return kind == ekPolyline || kind == ekBezier;
}

TLineFields DefaultLineFields() {
  return {};
}

// Starts from the defaults, so a kind without ends reports the default end fields: none, medium,
// red, not two-coloured.
TLineFields LoadLineFields(const TElement& element) {
  TLineFields fields;
  fields.PenWidth = element.PenWidth;
  fields.PenColor = element.PenColor;
  fields.LineStyle = element.LineStyle;
  if (element.Kind == ekPolyline) LoadEnds(static_cast<const TPolyline&>(element), fields);
  if (element.Kind == ekBezier) LoadEnds(static_cast<const TBezier&>(element), fields);
  return fields;
}

// For kinds other than polyline and Bezier, the end marks have no effect.
void ApplyLineFields(const TLineFields& fields, unsigned marks, TElement& element) {
  if (marks & lfPenWidth) element.PenWidth = fields.PenWidth;
  if (marks & lfPenColor) element.PenColor = fields.PenColor;
  if (marks & lfLineStyle) element.LineStyle = fields.LineStyle;
  if (element.Kind == ekPolyline) ApplyEnds(fields, marks, static_cast<TPolyline&>(element));
  if (element.Kind == ekBezier) ApplyEnds(fields, marks, static_cast<TBezier&>(element));
}

TLineFields LineFieldsOf(const TLineStyleDefaults& preset) {
  TLineFields fields;
  fields.PenWidth = preset.PenWidth;
  fields.PenColor = preset.PenColor;
  // The preset's line style is narrowed to the byte the dialog keeps.
  fields.LineStyle = static_cast<uint8_t>(preset.LineStyle);
  fields.SecondColor = preset.SecondColor;
  fields.TwoColored = preset.TwoColored;
  fields.StartEnd = preset.StartEnd;
  fields.EndEnd = preset.EndEnd;
  fields.EndSize = preset.EndSize;
  return fields;
}

// This is the inverse of LineFieldsOf for these eight fields; any other field of the preset keeps
// its default.
TLineStyleDefaults LinePresetOf(const TLineFields& fields) {
  TLineStyleDefaults preset;
  preset.PenWidth = fields.PenWidth;
  preset.PenColor = fields.PenColor;
  preset.LineStyle = fields.LineStyle;
  preset.SecondColor = fields.SecondColor;
  preset.TwoColored = fields.TwoColored;
  preset.StartEnd = fields.StartEnd;
  preset.EndEnd = fields.EndEnd;
  preset.EndSize = fields.EndSize;
  return preset;
}
