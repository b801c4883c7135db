// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextRectProperties.h"

#include "ElementSettings.h"
#include "TextProperties.h"
#include "TextRect.h"

#include <algorithm>

// The same LabelAlignment call serves both directions of the mapping between the list and the
// element.
int TextRectAlignmentEntry(uint8_t alignment) {
  return LabelAlignment(alignment);
}

uint8_t TextRectAlignmentOfEntry(int entry) {
  return static_cast<uint8_t>(LabelAlignment(static_cast<uint8_t>(entry)));
}

// Only the height is clamped on loading; the lines are taken as the element holds them.
TTextRectFields LoadTextRectFields(const TTextRect& rect) {
  TTextRectFields fields;
  fields.Lines = rect.Lines;
  fields.FontName = rect.Font.Name;
  fields.Bold = rect.Font.Bold();
  fields.Italic = rect.Font.Italic();
  fields.Color = rect.Font.Color;
  fields.Height = std::clamp(rect.Font.Height, MinTextHeight, MaxTextHeight);
  fields.Alignment = rect.Alignment;
  return fields;
}

void ApplyTextRectFields(const TTextRectFields& fields, unsigned marks, TTextRect& rect) {
  // Each line is cut to what a text rectangle keeps, but the number of lines is not limited here.
  if (marks & rfLines) {
    rect.Lines.clear();
    for (const QString& line : fields.Lines)
      rect.Lines << line.left(TTextRect::MaxLineChars);
  }
  TTextFont& font = rect.Font;
  if (marks & rfFontName) font.Name = fields.FontName;
  if (marks & rfBold) font.Style = fields.Bold ? font.Style | fsBold : font.Style & ~fsBold;
  if (marks & rfItalic) font.Style = fields.Italic ? font.Style | fsItalic : font.Style & ~fsItalic;
  if (marks & rfColor) font.Color = fields.Color;
  if (marks & rfHeight) font.Height = std::clamp(fields.Height, MinTextHeight, MaxTextHeight);
  // Any value above 2 falls back to left: 5 becomes 0.
  if (marks & rfAlignment) rect.Alignment = fields.Alignment > 2 ? 0 : fields.Alignment;
  // Rebuilding and layout run after all the fields are written, on every call, even when no field
  // is marked.
  rect.RebuildLines();
  rect.LayoutLines();
}

// Unlike loading, the preset's height has MinPresetHeight as its lower bound: 3 becomes 8.
void TakeTextRectPreset(const TTextRectFields& fields) {
  TTextFont font;
  font.Name = fields.FontName;
  font.Height = std::clamp(fields.Height, MinPresetHeight, MaxTextHeight);
  font.Style = (fields.Bold ? fsBold : 0) | (fields.Italic ? fsItalic : 0);
  font.Color = fields.Color;
  ElementSettings().TextRectFont = font;
}
