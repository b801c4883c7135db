// SPDX-License-Identifier: GPL-3.0-or-later
#include "DimensionProperties.h"

#include "Bemassung.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int32_t MaxDecimals = 4;
}

int32_t DecimalsOfFactor(int32_t factor) {
  // Factors of 1, 0 or below give no decimals, which also keeps log10 away from zero and negative
  // input.
  if (factor <= 1) return 0;
  // The factor is rounded to its nearest power of ten: 100 gives 2, 50 gives round(1.699) = 2, and
  // 100000 gives 5, clamped to 4.
  return std::clamp(static_cast<int32_t>(std::lround(std::log10(double(factor)))), 0, MaxDecimals);
}

TDimensionFields LoadDimensionFields(const TBemassung& d) {
  TDimensionFields f;
  f.Diameter = d.Diameter;
  f.Automatic = d.Automatic;
  f.Prefix = d.Prefix;
  f.FixedValue = d.FixedValue;
  f.Suffix = d.Suffix;
  f.UpperTolerance = d.UpperTolText.Text;
  f.LowerTolerance = d.LowerTolText.Text;
  f.ArrowAngle = d.ArrowAngle;
  f.ArrowLength = d.ArrowLength;
  f.Decimals = DecimalsOfFactor(d.Factor);
  f.DecimalPoint = d.DecimalPoint;
  f.ExtensionColor = d.ExtensionColor;
  f.LineColor = d.LineColor;
  const TTextFont& font = d.ValueText.Font;
  f.TextColor = font.Color;
  f.FontName = font.Name;
  f.FontHeight = font.Height;
  f.Bold = font.Bold();
  f.Italic = font.Italic();
  return f;
}

void ApplyDimensionFields(const TDimensionFields& f, unsigned marks, TBemassung& d) {
  // Prefix, fixed value and suffix are cut to TBemassung::MaxValueChars; the tolerances go through
  // SetText uncut.
  const auto cut = [](const QString& text) { return text.left(TBemassung::MaxValueChars); };
  if (marks & ddDiameter) d.Diameter = f.Diameter;
  if (marks & ddAutomatic) d.Automatic = f.Automatic;
  if (marks & ddPrefix) d.Prefix = cut(f.Prefix);
  // The test reads Automatic from the fields, not from the dimension, so a dialog switched to
  // measuring does not write its fixed text.
  if ((marks & ddFixedValue) && !f.Automatic) d.FixedValue = cut(f.FixedValue);
  if (marks & ddSuffix) d.Suffix = cut(f.Suffix);
  if (marks & ddUpperTolerance) d.UpperTolText.SetText(f.UpperTolerance);
  if (marks & ddLowerTolerance) d.LowerTolText.SetText(f.LowerTolerance);

  // The style is built whole, with each unmarked part taken from the dimension, and applied in one
  // ApplyStyle call.
  TDimensionStyle style;
  style.ArrowAngle = marks & ddArrowAngle ? f.ArrowAngle : d.ArrowAngle;
  style.ArrowLength = marks & ddArrowLength ? f.ArrowLength : d.ArrowLength;
  // Decimals 2 gives lround(10^2) = 100; values outside 0 to 4 are clamped first, so -1 gives
  // factor 1.
  style.Factor = marks & ddDecimals ? static_cast<int32_t>(std::lround(
                                          std::pow(10.0, std::clamp(f.Decimals, 0, MaxDecimals))))
                                    : d.Factor;
  style.DecimalPoint = marks & ddDecimalPoint ? f.DecimalPoint : d.DecimalPoint;
  style.ExtensionColor = marks & ddExtensionColor ? f.ExtensionColor : d.ExtensionColor;
  style.LineColor = marks & ddLineColor ? f.LineColor : d.LineColor;
  TTextFont font = d.ValueText.Font;
  if (marks & ddTextColor) font.Color = f.TextColor;
  if (marks & ddFontName) font.Name = f.FontName;
  if (marks & ddFontHeight) font.Height = f.FontHeight;
  // Underline and strike-out are not offered.
  font.Style &= fsBold | fsItalic;
  if (marks & ddBold) font.Style = f.Bold ? font.Style | fsBold : font.Style & ~fsBold;
  if (marks & ddItalic) font.Style = f.Italic ? font.Style | fsItalic : font.Style & ~fsItalic;
  style.Font = font;
  d.ApplyStyle(style);
  // Layout runs after the style is applied, so positions follow the new font and arrows.
  d.Layout();
}

QString AutoValueShown(const TBemassung& dimension, bool automaticWhenOpened) {
  // When the value was fixed on opening, the placeholder text is shown instead of the last
  // measured value.
  return automaticWhenOpened ? dimension.LastValue : QStringLiteral("AUTO");
}
