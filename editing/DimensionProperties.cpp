// SPDX-License-Identifier: GPL-3.0-or-later
#include "DimensionProperties.h"

#include "Bemassung.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int32_t MaxDecimals = 4;
}

int32_t DecimalsOfFactor(int32_t factor) {
  if (factor <= 1) return 0;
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
  const auto cut = [](const QString& text) { return text.left(TBemassung::MaxValueChars); };
  if (marks & dfDiameter) d.Diameter = f.Diameter;
  if (marks & dfAutomatic) d.Automatic = f.Automatic;
  if (marks & dfPrefix) d.Prefix = cut(f.Prefix);
  if ((marks & dfFixedValue) && !f.Automatic) d.FixedValue = cut(f.FixedValue);
  if (marks & dfSuffix) d.Suffix = cut(f.Suffix);
  if (marks & dfUpperTolerance) d.UpperTolText.SetText(f.UpperTolerance);
  if (marks & dfLowerTolerance) d.LowerTolText.SetText(f.LowerTolerance);

  TDimensionStyle style;
  style.ArrowAngle = marks & dfArrowAngle ? f.ArrowAngle : d.ArrowAngle;
  style.ArrowLength = marks & dfArrowLength ? f.ArrowLength : d.ArrowLength;
  style.Factor = marks & dfDecimals ? static_cast<int32_t>(std::lround(
                                          std::pow(10.0, std::clamp(f.Decimals, 0, MaxDecimals))))
                                    : d.Factor;
  style.DecimalPoint = marks & dfDecimalPoint ? f.DecimalPoint : d.DecimalPoint;
  style.ExtensionColor = marks & dfExtensionColor ? f.ExtensionColor : d.ExtensionColor;
  style.LineColor = marks & dfLineColor ? f.LineColor : d.LineColor;
  TTextFont font = d.ValueText.Font;
  if (marks & dfTextColor) font.Color = f.TextColor;
  if (marks & dfFontName) font.Name = f.FontName;
  if (marks & dfFontHeight) font.Height = f.FontHeight;
  // Underline and strike-out are not offered.
  font.Style &= fsBold | fsItalic;
  if (marks & dfBold) font.Style = f.Bold ? font.Style | fsBold : font.Style & ~fsBold;
  if (marks & dfItalic) font.Style = f.Italic ? font.Style | fsItalic : font.Style & ~fsItalic;
  style.Font = font;
  d.ApplyStyle(style);
  d.Layout();
}

QString AutoValueShown(const TBemassung& dimension, bool automaticWhenOpened) {
  return automaticWhenOpened ? dimension.LastValue : QStringLiteral("AUTO");
}
