// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsBridge.h"

#include "DefaultStyles.h"
#include "DimensionPresets.h"
#include "EditorSettings.h"
#include "ElementSettings.h"
#include "PixelBitmap.h"
#include "Settings.h"

namespace {
TTextFont FontOf(const TTextPreset& preset) {
  TTextFont font;
  font.Name = preset.Name;
  font.Height = preset.Height;
  // The flags are combined with OR, so a bold italic preset gives fsBold | fsItalic.
  font.Style = (preset.Bold ? fsBold : 0) | (preset.Italic ? fsItalic : 0);
  font.Color = preset.Color;
  return font;
}

void TakeFont(TTextPreset& preset, const TTextFont& font) {
  preset.Name = font.Name;
  preset.Height = font.Height;
  // Bold and italic are read back from the style bits that FontOf set.
  preset.Bold = font.Bold();
  preset.Italic = font.Italic();
  preset.Color = font.Color;
}
} // namespace

void ApplySettings(const TSettings& settings, int language) {
  const TGeneralSettings& g = settings.General;
  // EditorSettings(), ElementSettings() and BitmapOptions() return references, so these
  // assignments change the structs the program reads while it runs.
  TEditorSettings& editor = EditorSettings();
  editor.GridContrast = g.Kontrast;
  editor.GridMarks = g.Markierung;
  editor.DotGrid = g.Punktraster;
  editor.RulersShown = g.Lineale;
  editor.GridSnap = g.RasterFang;
  editor.RubberBand = g.Gummiband;
  editor.ConnectionSnap = g.AnschlussFang;
  editor.AngleSnap = g.WinkelFang;
  editor.RotationAngleSnap = g.DrehWinkelFang;

  TElementSettings& elements = ElementSettings();
  elements.Language = language;
  elements.TextAntiAliasing = g.TextAntiAliasing;
  elements.ShowParentChild = g.ShowParentChild;
  // Each element font comes from the text preset at its own index: text, text rectangle, contact,
  // value and identifier.
  elements.TextFont = FontOf(settings.TextPresets[tpText]);
  elements.TextRectFont = FontOf(settings.TextPresets[tpTextRect]);
  elements.ContactFont = FontOf(settings.TextPresets[tpKontakt]);
  elements.ValueFont = FontOf(settings.TextPresets[tpWert]);
  elements.IdentifierFont = FontOf(settings.TextPresets[tpBez]);
  // The dimension style goes through DimensionStyleOf, so its font height is clamped and its NK
  // rounded there.
  elements.DimensionStyle = DimensionStyleOf(settings.Dimensions);
  BitmapOptions().Compress = g.BMPZLib;

  // The stored line and shape presets become the styles that new elements are drawn with.
  CurrentLineStyle() = settings.LinePreset;
  CurrentShapeStyle() = settings.ShapePreset;
}

// The reverse of ApplySettings for the values the user can change while the program runs. Language
// and the dimension style are not read back: settings.Dimensions keeps its value.
void CollectSettings(TSettings& settings) {
  TGeneralSettings& g = settings.General;
  const TEditorSettings& editor = EditorSettings();
  g.Kontrast = editor.GridContrast;
  g.Markierung = editor.GridMarks;
  g.Punktraster = editor.DotGrid;
  g.Lineale = editor.RulersShown;
  g.RasterFang = editor.GridSnap;
  g.Gummiband = editor.RubberBand;
  g.AnschlussFang = editor.ConnectionSnap;
  g.WinkelFang = editor.AngleSnap;
  g.DrehWinkelFang = editor.RotationAngleSnap;

  const TElementSettings& elements = ElementSettings();
  g.TextAntiAliasing = elements.TextAntiAliasing;
  g.ShowParentChild = elements.ShowParentChild;
  g.BMPZLib = BitmapOptions().Compress;
  // Each font goes back to the same preset index it was read from in ApplySettings.
  TakeFont(settings.TextPresets[tpText], elements.TextFont);
  TakeFont(settings.TextPresets[tpTextRect], elements.TextRectFont);
  TakeFont(settings.TextPresets[tpKontakt], elements.ContactFont);
  TakeFont(settings.TextPresets[tpWert], elements.ValueFont);
  TakeFont(settings.TextPresets[tpBez], elements.IdentifierFont);

  settings.LinePreset = CurrentLineStyle();
  settings.ShapePreset = CurrentShapeStyle();
}
