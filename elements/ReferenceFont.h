// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextFont.h"

#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <array>
#include <optional>

// The A, B and C widths of a character: the space before its ink, the ink's width and the
// space after it, in whole units. Together they make the character's advance.
struct TAbcWidths {
  int32_t A = 0;
  int32_t B = 0;
  int32_t C = 0;
  int32_t Advance() const { return A + B + C; }
};

// What measuring a text at the reference height gives, before scaling to the font height.
struct TReferenceMeasure {
  double Width = 1;
  double Height = 1;
  int32_t FirstCharA = 0;
  int32_t FirstCharC = 0;
};

// A font set to a cell height of 100 units, on which texts are measured and whose glyph
// outlines texts are drawn from, whatever their own height: a text scales the results by
// its height / 100, so a text looks the same at every zoom and on every output.
class TReferenceFont {
public:
  static constexpr double CellHeight = 100;

  // The shared reference font of a text font's name and style.
  static const TReferenceFont& For(const TTextFont& font);

  TAbcWidths Abc(QChar c) const;
  // The glyph's outline at the reference height, y pointing down, origin on the baseline.
  QPainterPath Outline(QChar c) const;
  double Ascent() const { return AscentUnits; }
  double Descent() const { return DescentUnits; }
  double Height() const { return AscentUnits + DescentUnits; }

  // The width rule of texts: every character's advance, except that a negative C width of
  // the last character does not count. An empty text measures as one space.
  TReferenceMeasure Measure(const QString& text) const;
  // The width older files measured: the text's extent plus the first character's absolute
  // A and C widths.
  double OldStyleWidth(const QString& text) const;

private:
  explicit TReferenceFont(const TTextFont& font);
  quint32 Glyph(QChar c) const;

  // Widths and outlines once per character: the font engine runs the glyph's hinting
  // program every time it is asked.
  struct TGlyphData {
    std::optional<TAbcWidths> Abc;
    std::optional<QPainterPath> Outline;
  };
  mutable QHash<char16_t, TGlyphData> Glyphs;
  // The widths of the first 256 characters, which nearly every text is made of, without the
  // lookup above. A zero advance stands for not measured yet; the rare characters that do
  // not advance keep taking the lookup.
  mutable std::array<TAbcWidths, 256> Latin1Abc{};
  QRawFont Raw;
  double AscentUnits = 0;
  double DescentUnits = 0;
};

// The family that draws a stored font name: the common Windows faces are drawn with their
// metric-compatible free counterparts, and a font the system lacks with the standard face.
QString FontFamilyFor(const QString& name);
// True if the system can draw the font name with scalable outlines.
bool IsOutlineFontAvailable(const QString& name);
