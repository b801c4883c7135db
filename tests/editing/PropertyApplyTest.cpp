// SPDX-License-Identifier: GPL-3.0-or-later
// What each property dialog writes into an element: every field into the element it was
// opened on, the marked fields only into the others.
#include "elements/ElementTestSupport.h"

#include "Bemassung.h"
#include "Bezier.h"
#include "ContactProperties.h"
#include "DimensionProperties.h"
#include "Kontakt.h"
#include "Kreis.h"
#include "LineProperties.h"
#include "Loetpunkt.h"
#include "OutlineFillProperties.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Rechteck.h"
#include "TextProperties.h"
#include "TextRect.h"
#include "TextRectProperties.h"

namespace {
using PropertyApply = ElementTest;

// Each field gets a value of its own (width 7, start end 2, end size 2), so a field the dialog
// leaves unmarked shows up as keeping it rather than taking the value sent.
std::unique_ptr<TPolyline> Line() {
  auto line = std::make_unique<TPolyline>();
  line->Points = {{0, 0}, {100, 0}};
  line->PenWidth = 7;
  line->PenColor = 0x123456;
  line->StartEnd = 2;
  line->EndSize = 2;
  return line;
}

// Width, colour, start end and end size all differ from Line()'s values, so the "everything" case
// proves that each of them is written.
TLineFields SomeLineFields() {
  TLineFields f;
  f.PenWidth = 11;
  f.PenColor = 0x00FF00;
  f.LineStyle = 3;
  f.SecondColor = 0xFF0000;
  f.TwoColored = true;
  f.StartEnd = 5;
  f.EndEnd = 9;
  f.EndSize = 0;
  return f;
}

// Each case is checked on a polyline and on a Bezier curve. The expected fields are Line()'s
// loaded fields with only the marked ones swapped for f's, so an unmarked field that is written
// anyway makes the comparison fail.
TEST_F(PropertyApply, TheLineDialogWritesOnlyWhatIsMarked) {
  const TLineFields f = SomeLineFields();
  struct TCase {
    const char* Name;
    unsigned Marks;
    TLineFields Expected;
  };
  // The Bezier branch below sets the same four values by hand, so this one expected set serves
  // both kinds.
  TLineFields before = LoadLineFields(*Line());
  TLineFields endOnly = before;
  // 9 is f.EndEnd, the only value that lfEndEnd lets through.
  endOnly.EndEnd = 9;
  TLineFields widthAndColour = before;
  widthAndColour.PenWidth = 11;
  widthAndColour.PenColor = 0x00FF00;
  const TCase cases[] = {
      {"everything", lfAll, f},
      {"nothing", 0, before},
      {"the end style", lfEndEnd, endOnly},
      {"width and colour", lfPenWidth | lfPenColor, widthAndColour},
  };
  for (const TCase& c : cases) {
    for (const bool bezier : {false, true}) {
      // The trace names the case and the element kind, so a failure shows which of the eight runs
      // it came from.
      SCOPED_TRACE(std::string(c.Name) + (bezier ? " of a Bezier curve" : " of a polyline"));
      TElementPtr element = Line();
      if (bezier) {
        auto curve = std::make_unique<TBezier>();
        curve->PenWidth = 7;
        curve->PenColor = 0x123456;
        curve->StartEnd = 2;
        curve->EndSize = 2;
        element = std::move(curve);
      }
      // The call takes the element through its base reference, so the same call covers both
      // polylines and Bezier curves.
      ApplyLineFields(f, c.Marks, *element);
      EXPECT_EQ(LoadLineFields(*element), c.Expected);
    }
  }
}

// A preset turned into fields and back again keeps its width, style, end size and two-colour flag,
// which checks both directions of the mapping.
TEST_F(PropertyApply, TheLinePresetTurnsIntoFieldsAndBack) {
  TLineStyleDefaults preset;
  preset.PenWidth = 9;
  preset.LineStyle = 4;
  preset.EndEnd = 3;
  preset.EndSize = 2;
  preset.TwoColored = true;
  const TLineFields fields = LineFieldsOf(preset);
  EXPECT_EQ(fields.PenWidth, 9);
  EXPECT_EQ(fields.EndEnd, 3);
  const TLineStyleDefaults back = LinePresetOf(fields);
  EXPECT_EQ(back.PenWidth, 9);
  EXPECT_EQ(back.LineStyle, 4);
  EXPECT_EQ(back.EndSize, 2);
  EXPECT_TRUE(back.TwoColored);
  // "&Defaultwerte": medium line ends of no style, solid, black, 0.2 mm.
  const TLineFields standard = DefaultLineFields();
  EXPECT_EQ(standard.PenWidth, 2);
  EXPECT_EQ(standard.EndSize, 1);
  EXPECT_EQ(standard.PenColor, clBlack);
  // A default second colour is set even though TwoColored is not checked here.
  EXPECT_EQ(standard.SecondColor, clRed);
}

// The rectangle loads back exactly f, so it stores every field. The polygon takes the pattern and
// the second colour. The dot still takes the fill and the width, although its kind has no pattern.
TEST_F(PropertyApply, TheOutlineAndFillDialogKeepsPatternsToShapesThatHaveThem) {
  TOutlineFillFields f;
  f.Pattern = 4;
  f.PenWidth = 12;
  f.PenColor = 0x0000FF;
  f.SecondColor = 0x00FF00;
  f.TwoColored = true;
  f.NoPen = false;
  f.FillColor = 0xFF0000;
  f.FillStyle = 6;
  f.NoFill = false;

  TRechteck rectangle;
  ApplyOutlineFillFields(f, ofAll, rectangle);
  EXPECT_EQ(LoadOutlineFillFields(rectangle), f);
  TPolygon polygon;
  ApplyOutlineFillFields(f, ofAll, polygon);
  EXPECT_EQ(polygon.Pattern, 4);
  EXPECT_TRUE(polygon.TwoColored);
  // A connection dot has no pattern and no second colour, but a fill.
  TLoetpunkt dot;
  ApplyOutlineFillFields(f, ofAll, dot);
  EXPECT_EQ(dot.FillColor, 0xFF0000);
  EXPECT_EQ(dot.PenWidth, 12);
  // HasOutlinePattern decides by kind alone, so the dot's kind gives false and ekKreis gives true.
  EXPECT_FALSE(HasOutlinePattern(dot.Kind));
  EXPECT_TRUE(HasOutlinePattern(ekKreis));

  // Marked fields only: the circle keeps its width and outline.
  TKreis circle;
  circle.PenWidth = 3;
  // Only the fill colour and the no-fill flag are marked, so the circle's width stays 3 and its
  // pattern stays 0, although f carries 12 and 4.
  ApplyOutlineFillFields(f, ofFillColor | ofNoFill, circle);
  EXPECT_EQ(circle.PenWidth, 3);
  EXPECT_EQ(circle.Pattern, 0);
  EXPECT_EQ(circle.FillColor, 0xFF0000);
  EXPECT_FALSE(circle.NoFill);
}

// A fill style that the list cannot show loads as an empty optional, and an empty optional writes
// nothing, so the element keeps its style until a list entry is chosen.
TEST_F(PropertyApply, AClearFillIsKeptUnlessAStyleIsChosen) {
  TRechteck rectangle;
  rectangle.FillStyle = 1; // clear: the list offers no entry for it
  TOutlineFillFields fields = LoadOutlineFillFields(rectangle);
  // Style 1 has no list entry, so the loaded optional is empty rather than holding 1.
  EXPECT_FALSE(fields.FillStyle);
  EXPECT_EQ(FillStyleEntry(fields.FillStyle), -1);
  // Even with every field marked, the empty style leaves the element's 1 in place.
  ApplyOutlineFillFields(fields, ofAll, rectangle);
  EXPECT_EQ(rectangle.FillStyle, 1);
  // List entry 1 holds style 5, and FillStyleEntry(5) maps back to entry 1.
  fields.FillStyle = FillStyleChoices[1];
  ApplyOutlineFillFields(fields, ofAll, rectangle);
  EXPECT_EQ(rectangle.FillStyle, 5); // backward diagonal, second in the list
  EXPECT_EQ(FillStyleEntry(uint8_t(5)), 1);
}

// FillPresetOf takes colour, no-fill and no-pen from the fields. Because the style was reset, the
// preset passed as the second argument supplies it, so the 2 survives.
TEST_F(PropertyApply, TheFillPresetTakesEveryFieldButAStyleNotChosen) {
  TShapeStyleDefaults preset;
  preset.FillStyle = 2;
  TOutlineFillFields fields = OutlineFillFieldsOf(preset);
  fields.FillColor = 0x00FFFF;
  fields.NoFill = false;
  fields.FillStyle.reset();
  fields.NoPen = true;
  const TShapeStyleDefaults back = FillPresetOf(fields, preset);
  EXPECT_EQ(back.FillColor, 0x00FFFF);
  EXPECT_FALSE(back.NoFill);
  EXPECT_TRUE(back.NoPen);
  EXPECT_EQ(back.FillStyle, 2);
}

// Storing every field writes the text and relays it out at the new height. Loading the text again
// then gives exactly the fields that were stored.
TEST_F(PropertyApply, TheTextDialogLaysTheTextOutAnew) {
  TText text;
  text.Relayout("Alt", text.Font, 0, 40);
  // Underline is set after layout so that the store can be seen to drop it.
  text.Font.Style = fsUnderline;
  TTextFields f = LoadTextFields(text);
  EXPECT_EQ(f.Text, "Alt");
  EXPECT_EQ(f.Height, 40);
  f.Text = "Netzteil 24 V";
  f.Height = 60;
  f.Alignment = 1;
  f.Bold = true;
  f.Color = 0x0000FF;
  f.ExternalLink = "https://example.org";
  f.LinkTarget = true;
  f.InternalLink = "K1";
  StoreTextFields(f, text);
  EXPECT_EQ(text.Text, "Netzteil 24 V");
  // The measured text height follows the stored height of 60, which shows the text was laid out
  // anew and not only given a new font height.
  EXPECT_NEAR(text.TextHeight(), 60, 0.01);
  EXPECT_EQ(text.Font.Height, 60);
  EXPECT_EQ(text.Alignment, 1);
  // Only bold and italic are kept of the style.
  EXPECT_EQ(text.Font.Style, fsBold);
  EXPECT_EQ(text.Font.Color, 0x0000FF);
  EXPECT_EQ(text.ExternalLink, "https://example.org");
  EXPECT_TRUE(text.LinkTarget);
  EXPECT_EQ(text.InternalLink, "K1");
  // A reload equals f, so none of the stored fields is lost or changed on the way in.
  EXPECT_EQ(LoadTextFields(text), f);
}

// Each case marks one field of f. The text starts as "Alt" in Arial 30, italic and underlined, in
// black. Bold and italic change only their own style bits here, so underline survives. The link
// "x" is never marked and never arrives.
TEST_F(PropertyApply, MarkedTextFieldsLeaveTheRestOfEachText) {
  TTextFields f;
  f.Text = "Neu";
  f.Height = 80;
  f.Color = 0x00FF00;
  f.Bold = true;
  f.Italic = true;
  f.ExternalLink = "x";
  struct TCase {
    const char* Name;
    unsigned Marks;
    QString Text;
    int Height;
    TColor Color;
    uint8_t Style;
  };
  const TCase cases[] = {
      {"colour", tfColor, "Alt", 30, 0x00FF00, fsItalic | fsUnderline},
      {"height", tfHeight, "Alt", 80, clBlack, fsItalic | fsUnderline},
      {"bold", tfBold, "Alt", 30, clBlack, fsBold | fsItalic | fsUnderline},
      {"italic off", tfItalic, "Alt", 30, clBlack, fsUnderline},
      {"text", tfText, "Neu", 30, clBlack, fsItalic | fsUnderline},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TText text;
    // The font's fields run name, height, style bits, colour.
    text.Relayout("Alt", TTextFont{"Arial", 30, fsItalic | fsUnderline, clBlack}, 0, 30);
    TTextFields fields = f;
    // f asks for italic and the text is already italic, so only this case clears the flag;
    // otherwise the italic mark would change nothing visible.
    if (c.Marks == tfItalic) fields.Italic = false;
    ApplyTextFields(fields, c.Marks, text);
    EXPECT_EQ(text.Text, c.Text);
    EXPECT_NEAR(text.TextHeight(), c.Height, 0.01);
    EXPECT_EQ(text.Font.Color, c.Color);
    EXPECT_EQ(text.Font.Style, c.Style);
    // f carries the link "x", but no case marks a link, so every text keeps an empty link.
    EXPECT_TRUE(text.ExternalLink.isEmpty());
  }
}

// A 300-character text is stored cut to MaxTextFieldChars, and that limit is checked to be 254.
TEST_F(PropertyApply, TheTextFieldTakes254Characters) {
  TText text;
  TTextFields f = LoadTextFields(text);
  f.Text = QString(300, u'x');
  StoreTextFields(f, text);
  EXPECT_EQ(text.Text.size(), MaxTextFieldChars);
  EXPECT_EQ(MaxTextFieldChars, 254);
}

// Kind, lock and text pick the preset. An unlocked label goes to TextFont and a contact to
// ContactFont. Locked "[Wert]" goes to ValueFont and locked "R12" to IdentifierFont. Only the
// picked preset may change.
TEST_F(PropertyApply, TheDialogsFontBecomesThePresetOfTheTextsKind) {
  TTextFields f;
  f.FontName = "Liberation Serif";
  f.Height = 5; // never below 8 in a preset
  f.Color = 0x00FF00;
  f.Italic = true;
  struct TCase {
    const char* Name;
    TElementKind Kind;
    bool Locked;
    QString Text;
    // A pointer to the member that this case expects to change.
    TTextFont TElementSettings::*Preset;
  };
  const TCase cases[] = {
      {"label", ekText, false, "Hallo", &TElementSettings::TextFont},
      {"contact", ekKontakt, true, "13", &TElementSettings::ContactFont},
      {"value", ekText, true, "[Wert]", &TElementSettings::ValueFont},
      {"identifier", ekText, true, "R12", &TElementSettings::IdentifierFont},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The settings are reset for each case, so a preset written by the case before cannot show up
    // as a change made by this one.
    ElementSettings() = TElementSettings{};
    const TElementSettings before = ElementSettings();
    std::unique_ptr<TText> text =
        c.Kind == ekKontakt ? std::make_unique<TKontakt>() : std::make_unique<TText>();
    text->Text = c.Text;
    text->TextLocked = c.Locked;
    TakeTextPreset(f, *text, 0);
    const TTextFont& preset = ElementSettings().*c.Preset;
    // The height of 5 is raised to MinPresetHeight. The style keeps only italic, and the name and
    // colour come from f.
    EXPECT_EQ(preset, (TTextFont{"Liberation Serif", MinPresetHeight, fsItalic, 0x00FF00}));
    // The others stay.
    for (TTextFont TElementSettings::*other :
         {&TElementSettings::TextFont, &TElementSettings::ContactFont, &TElementSettings::ValueFont,
          &TElementSettings::IdentifierFont}) {
      // The three presets that were not picked must equal their values from before the call.
      if (other != c.Preset) {
        EXPECT_EQ(ElementSettings().*other, before.*other);
      }
    }
  }
  // A new label takes its preset.
  ElementSettings().TextFont = {"Liberation Sans", 55, fsBold, 0x0000FF};
  // A freshly built label takes the current TextFont, so a font taken into the preset reaches the
  // next new text.
  EXPECT_EQ(TText().Font, (TTextFont{"Liberation Sans", 55, fsBold, 0x0000FF}));
}

// Applying every field replaces the lines, cuts each line to MaxLineChars and builds one line text
// per line at the new height. The font and the alignment are stored on the rectangle as well.
TEST_F(PropertyApply, TheTextRectangleDialogRebuildsItsLines) {
  TTextRect rect;
  rect.SetRect(0, 0, 500, 300);
  TTextRectFields f = LoadTextRectFields(rect);
  // The 300-character second line exists to show the cut to MaxLineChars.
  f.Lines = QStringList{"Zeile 1", QString(300, u'y')};
  f.FontName = "Liberation Serif";
  f.Bold = true;
  f.Color = 0x0000FF;
  f.Height = 55;
  f.Alignment = 2;
  ApplyTextRectFields(f, rfAll, rect);
  EXPECT_EQ(rect.Lines.size(), 2);
  EXPECT_EQ(rect.Lines[1].size(), TTextRect::MaxLineChars);
  // A hard assert, because the next lines index LineTexts.
  ASSERT_EQ(rect.LineTexts.size(), 2u);
  EXPECT_EQ(rect.LineTexts[0]->Text, "Zeile 1");
  EXPECT_EQ(rect.LineTexts[0]->Font.Height, 55);
  EXPECT_EQ(rect.Font, (TTextFont{"Liberation Serif", 55, fsBold, 0x0000FF}));
  EXPECT_EQ(rect.Alignment, 2);

  // Marked only: another rectangle keeps its lines and takes the colour.
  TTextRect other;
  other.SetRect(0, 0, 500, 300);
  ApplyTextRectFields(f, rfColor, other);
  // With only the colour marked, the new rectangle keeps its own "Text..." line and height 40. The
  // colour also reaches its existing line text.
  EXPECT_EQ(other.Lines, QStringList{"Text..."});
  EXPECT_EQ(other.Font.Color, 0x0000FF);
  EXPECT_EQ(other.Font.Height, 40);
  EXPECT_EQ(other.LineTexts[0]->Font.Color, 0x0000FF);

  // The alignment list reads left, centred, right.
  EXPECT_EQ(TextRectAlignmentEntry(0), 0);
  // Alignment values and list positions differ. Alignment 2 is entry 1, centred. Entry 2, right,
  // is alignment 1. Only alignment 0 sits at the same place.
  EXPECT_EQ(TextRectAlignmentEntry(2), 1);
  EXPECT_EQ(TextRectAlignmentOfEntry(2), 1);

  // After TakeTextRectPreset a new rectangle starts with the edited rectangle's font. A height of
  // 3 is then raised to MinPresetHeight, as it is for text presets.
  TakeTextRectPreset(f);
  EXPECT_EQ(TTextRect().Font, rect.Font);
  f.Height = 3;
  TakeTextRectPreset(f);
  EXPECT_EQ(ElementSettings().TextRectFont.Height, MinPresetHeight);
}

// Name and plain text are always both stored. The displayed Text is the name inside the component
// editor and the plain text on a page. Loading returns the same pair in both places.
TEST_F(PropertyApply, AContactShowsItsTextOutsideTheComponentEditor) {
  for (const bool editor : {false, true}) {
    SCOPED_TRACE(editor ? "in the component editor" : "on a page");
    ElementSettings().ComponentEditorOpen = editor;
    TKontakt contact;
    ApplyContactFields({"13", "Schliesser"}, contact);
    EXPECT_EQ(contact.ContactName, "13");
    EXPECT_EQ(contact.PlainText, "Schliesser");
    EXPECT_EQ(contact.Text, editor ? "13" : "Schliesser");
    EXPECT_EQ(LoadContactFields(contact), (TContactFields{"13", "Schliesser"}));
  }
}
} // namespace

namespace {
using DimensionApply = ElementTest;

// Loading maps factor 100 to 2 decimals. With only the height marked, the value text gets 50 and
// the tolerance text half of that, 25, and bold, prefix, factor and Automatic stay as they were.
// With every field marked, 0 decimals store factor 1 and read back as 0.
TEST_F(DimensionApply, MarkedFieldsChangeOnlyThemAndTheTolerancesFollowTheFont) {
  TBemassung dimension;
  dimension.P1 = {0, 0};
  dimension.P2 = {200, 0};
  dimension.Prefix = "L=";
  dimension.Factor = 100;
  dimension.UpperTolText.SetText("+0.1");
  TDimensionFields f = LoadDimensionFields(dimension);
  EXPECT_EQ(f.Decimals, 2);
  EXPECT_EQ(f.UpperTolerance, "+0.1");
  f.Prefix = "X";
  f.FontHeight = 50;
  f.Bold = true;
  f.Decimals = 0;
  f.Automatic = false;
  f.FixedValue = "ein sehr langer fester Wert";

  // Only the height: the prefix and the number format stay.
  ApplyDimensionFields(f, ddFontHeight, dimension);
  EXPECT_EQ(dimension.Prefix, "L=");
  EXPECT_EQ(dimension.Factor, 100);
  EXPECT_EQ(dimension.ValueText.Font.Height, 50);
  EXPECT_FALSE(dimension.ValueText.Font.Bold());
  EXPECT_EQ(dimension.UpperTolText.Font.Height, 25);
  EXPECT_TRUE(dimension.Automatic);

  ApplyDimensionFields(f, ddAll, dimension);
  EXPECT_EQ(dimension.Prefix, "X");
  EXPECT_EQ(dimension.Factor, 1);
  EXPECT_TRUE(dimension.ValueText.Font.Bold());
  EXPECT_FALSE(dimension.Automatic);
  // The fixed value keeps its first 20 characters.
  EXPECT_EQ(dimension.FixedValue, "ein sehr langer fest");
  EXPECT_EQ(LoadDimensionFields(dimension).Decimals, 0);
}

// The last value "12,5" is shown when the flag is true; otherwise "AUTO" is shown.
TEST_F(DimensionApply, AutoShowsTheLastValueOnlyForAMeasuredDimension) {
  TBemassung dimension;
  dimension.LastValue = "12,5";
  EXPECT_EQ(AutoValueShown(dimension, true), "12,5");
  EXPECT_EQ(AutoValueShown(dimension, false), "AUTO");
}
} // namespace
