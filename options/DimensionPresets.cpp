// SPDX-License-Identifier: GPL-3.0-or-later
#include "DimensionPresets.h"

#include "Bemassung.h"
#include "ElementWalk.h"

#include <algorithm>
#include <cmath>

TDimensionStyle DimensionStyleOf(const TDimensionPresets& presets) {
  TDimensionStyle style;
  style.Font.Name = presets.Fontname;
  // Out-of-range heights from the settings are clamped into MinTextHeight to MaxTextHeight before
  // they reach a style.
  style.Font.Height = std::clamp(presets.Fonthoehe, MinTextHeight, MaxTextHeight);
  style.Font.Style = (presets.Font_Bold ? fsBold : 0) | (presets.Font_Italic ? fsItalic : 0);
  style.Font.Color = presets.Col_Text;
  style.ArrowAngle = presets.Pfeilwinkel;
  style.ArrowLength = presets.Pfeillaenge;
  style.ExtensionColor = presets.Col_Hilfslinie;
  style.LineColor = presets.Col_Masslinie;
  style.DecimalPoint = presets.Dezimalpunkt;
  // NK is normalised to an exact power of ten, e.g. 50 gives log10 ≈ 1.7, so 2 places and a factor
  // of 100.
  style.Factor = DecimalFactorOf(DecimalPlacesOf(presets.NK));
  return style;
}

TDimensionPresets DimensionPresetsOf(const TDimensionStyle& style) {
  TDimensionPresets presets;
  presets.Fontname = style.Font.Name;
  // The height is not clamped in this direction; the style's height goes back unchanged.
  presets.Fonthoehe = style.Font.Height;
  presets.Font_Bold = style.Font.Bold();
  presets.Font_Italic = style.Font.Italic();
  presets.Col_Text = style.Font.Color;
  presets.Pfeilwinkel = style.ArrowAngle;
  presets.Pfeillaenge = style.ArrowLength;
  presets.Col_Hilfslinie = style.ExtensionColor;
  presets.Col_Masslinie = style.LineColor;
  presets.Dezimalpunkt = style.DecimalPoint;
  // The same rounding applies as in DimensionStyleOf, so a style factor between powers becomes the
  // nearest power.
  presets.NK = DecimalFactorOf(DecimalPlacesOf(style.Factor));
  return presets;
}

TDimensionPresets StandardDimensionPresets() {
  return TDimensionPresets{};
}

int DecimalPlacesOf(int factor) {
  // A factor from an old file may lie between the powers; the nearest place count serves.
  if (factor <= 1) return 0;
  // Examples: 1000 gives 3; 5 gives log10 ≈ 0.70, rounded to 1; 100000 gives 5, clamped to 3. Zero
  // and negative factors gave 0 above.
  return std::clamp(int(std::lround(std::log10(double(factor)))), 0, MaxDecimalPlaces);
}

int DecimalFactorOf(int places) {
  int factor = 1;
  // Places are clamped to 0 to 3, so the result is 1, 10, 100 or 1000; −2 gives 1.
  for (int i = 0; i < std::clamp(places, 0, MaxDecimalPlaces); ++i)
    factor *= 10;
  return factor;
}

int RestyleDimensions(TElementList& elements, const TDimensionStyle& style) {
  int count = 0;
  ForEachElement(elements, TWalkDepth::Groups, [&](TElement& element) {
    // The kind is checked before the static_cast; any other element is skipped.
    if (element.Kind != ekBemassung) return;
    auto& dimension = static_cast<TBemassung&>(element);
    dimension.ApplyStyle(style);
    // Layout runs after ApplyStyle, so the geometry is computed from the new style values.
    dimension.Layout();
    ++count;
  });
  return count;
}
