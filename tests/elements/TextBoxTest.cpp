// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"

#include "ElementSettings.h"
#include "PointTransforms.h"
#include "Text.h"

#include <functional>
#include <numbers>

namespace {
using TextBoxes = ElementTest;
// RotateAbout and RotateBox take radians, while RotatePoint in the cases takes degrees.
constexpr double Pi = std::numbers::pi;

// The axis-parallel box of a text 120 wide and 40 high at (10, 20).
TTextBox PlainBox() {
  // Corners run top left, top right, bottom right, bottom left, which is the order the glyph-cell
  // checks compare against.
  return {{{{10, 20}, {130, 20}, {130, 60}, {10, 60}}}};
}

TTextBox Transformed(const std::function<TFloatPoint(TFloatPoint)>& transform) {
  TTextBox box = PlainBox();
  for (TFloatPoint& p : box.C)
    p = transform(p);
  return box;
}

// A tolerance of 0.05 on each axis allows for the float rounding in the transforms.
void ExpectNear(QPointF actual, TFloatPoint expected, const char* what) {
  EXPECT_NEAR(actual.x(), expected.X, 0.05) << what;
  EXPECT_NEAR(actual.y(), expected.Y, 0.05) << what;
}

// The glyph cell of a text measured 300 wide at the reference height, with an ascent of 80
// and a descent of 20, must land exactly on the four corners of its box, whatever shape the
// page's transforms gave the box: that is what makes glyphs fill the box.
TEST_F(TextBoxes, GlyphCellFillsTheBoxUnderEveryTransform) {
  struct TCase {
    const char* What;
    TTextBox Box;
    bool Mirrored;
  };
  // Every transform keeps the bottom-left corner (10, 60) fixed.
  const TFloatPoint c{10, 60};
  const TCase cases[] = {
      {"plain", PlainBox(), false},
      {"turned 90 degrees", Transformed([&](TFloatPoint p) { return RotatePoint(p, c, 90); }),
       false},
      {"turned 30 degrees", Transformed([&](TFloatPoint p) { return RotatePoint(p, c, 30); }),
       false},
      {"turned 200 degrees", Transformed([&](TFloatPoint p) { return RotatePoint(p, c, 200); }),
       false},
      {"stretched", Transformed([&](TFloatPoint p) { return ScaledAbout(p, c, 2, 0.5); }), false},
      {"skewed sideways", Transformed([&](TFloatPoint p) { return SkewedAbout(p, c, 0.5, 0); }),
       false},
      {"skewed up", Transformed([&](TFloatPoint p) { return SkewedAbout(p, c, 0, 0.3); }), false},
      {"mirrored top to bottom",
       Transformed([&](TFloatPoint p) { return MirroredVertically(p, c); }), true},
      {"mirrored left to right",
       Transformed([&](TFloatPoint p) { return MirroredHorizontally(p, c); }), true},
  };
  // k = 40 / 100 = 0.4. The cell is then 300 * 0.4 = 120 wide and 100 * 0.4 = 40 high, matching
  // the plain box, and ascent plus descent is 100.
  const double fontHeight = 40, k = fontHeight / 100, ascent = 80, descent = 20;
  const double width = 300 * k, height = 100 * k;
  for (const TCase& tc : cases) {
    SCOPED_TRACE(tc.What);
    const TTextBox& box = tc.Box;
    EXPECT_EQ(box.IsMirrored(), tc.Mirrored);
    const TGlyphTransform m = box.GlyphTransform(width, height);
    // For the plain box the skew is 0 and the left edge is 40 long, giving 20 * 1 * 40 / 100 = 8.
    const double descentOffset =
        descent * std::cos(box.Skew()) * Distance(box.C[0], box.C[3]) / 100;
    const TOutlinePlacement place(box, k, descentOffset);
    // (0, ascent) is the cell's top left and (300, -descent) its bottom right. Mapped through m
    // and then placed, each cell corner must meet its box corner.
    ExpectNear(place.Place(m.Map(0, ascent)), box.C[0], "top left");
    ExpectNear(place.Place(m.Map(300, ascent)), box.C[1], "top right");
    ExpectNear(place.Place(m.Map(300, -descent)), box.C[2], "bottom right");
    ExpectNear(place.Place(m.Map(0, -descent)), box.C[3], "bottom left");
  }
}

// A sideways skew of 0.75 leaves the height at 40. Scaling by 3 and 2 gives 80, since only the
// factor across the baseline counts. A box with no height reports 1.
TEST_F(TextBoxes, TextHeightIsPerpendicularToTheBaseline) {
  struct TCase {
    const char* What;
    TTextBox Box;
    double Height;
  };
  const TFloatPoint c{10, 60};
  const TCase cases[] = {
      {"plain", PlainBox(), 40},
      {"turned", Transformed([&](TFloatPoint p) { return RotatePoint(p, c, 123); }), 40},
      {"skewed", Transformed([&](TFloatPoint p) { return SkewedAbout(p, c, 0.75, 0); }), 40},
      {"scaled", Transformed([&](TFloatPoint p) { return ScaledAbout(p, c, 3, 2); }), 80},
      {"mirrored", Transformed([&](TFloatPoint p) { return MirroredVertically(p, c); }), 40},
      {"flat", {{{{0, 0}, {10, 0}, {10, 0}, {0, 0}}}}, 1},
  };
  for (const TCase& tc : cases)
    EXPECT_NEAR(tc.Box.TextHeight(), tc.Height, 1e-3) << tc.What;
}

// Shift keeps a mirrored text mirrored; without it the corners change places so that the
// text stays readable. The side that stays put changes either way.
TEST_F(TextBoxes, MirroringWithAndWithoutShift) {
  struct TCase {
    const char* What;
    bool Horizontal;
    bool Shift;
    std::array<TFloatPoint, 4> Corners;
    int32_t Alignment;
    bool Mirrored;
  };
  // Mirroring about (0, 0) negates x or y. Without Shift, the corners are reordered so C[0] is the
  // top left again, and a horizontal mirror sets Alignment to 2. With Shift, the corners keep
  // their roles and the box reports itself mirrored.
  const TCase cases[] = {
      {"horizontal", true, false, {{{-130, 20}, {-10, 20}, {-10, 60}, {-130, 60}}}, 2, false},
      {"horizontal with Shift",
       true,
       true,
       {{{-10, 20}, {-130, 20}, {-130, 60}, {-10, 60}}},
       2,
       true},
      {"vertical", false, false, {{{10, -60}, {130, -60}, {130, -20}, {10, -20}}}, 0, false},
      {"vertical with Shift",
       false,
       true,
       {{{10, -20}, {130, -20}, {130, -60}, {10, -60}}},
       0,
       true},
  };
  for (const TCase& tc : cases) {
    SCOPED_TRACE(tc.What);
    ElementSettings().ShiftHeld = [&] { return tc.Shift; };
    TText text(TTextFont{}, "Label");
    text.Box = PlainBox();
    const TFloatPoint originBefore = text.GetOrigin();
    // Cleared first so the check below shows that mirroring itself marks the outlines for
    // rebuilding.
    text.OutlinesDirty = false;
    if (tc.Horizontal)
      text.MirrorHorizontal({0, 0});
    else
      text.MirrorVertical({0, 0});
    EXPECT_EQ(text.Box.C, tc.Corners);
    EXPECT_EQ(text.Alignment, tc.Alignment);
    EXPECT_EQ(text.Box.IsMirrored(), tc.Mirrored);
    EXPECT_TRUE(text.OutlinesDirty);
    // The side that stays put is where it was, mirrored.
    const TFloatPoint origin = text.GetOrigin();
    // The origin moves from (10, 20) to the mirrored box's right end at (-10, 20), as Alignment 2
    // puts the origin on the right.
    if (tc.Horizontal && !tc.Shift) {
      EXPECT_EQ(origin, (TFloatPoint{-originBefore.X, 20}));
    }
  }
}

// With Shift held, RotateAbout leaves the box as it was. RotateBox turns it anyway, taking C[1]
// from (130, 20) to (10, 140) about (10, 20). Released, a second quarter turn takes it on to
// (-110, 20).
TEST_F(TextBoxes, RotationFollowsShiftExceptForDimensions) {
  TText text(TTextFont{}, "Label");
  text.Box = PlainBox();
  ElementSettings().ShiftHeld = [] { return true; };
  text.RotateAbout({10, 20}, Pi / 2);
  EXPECT_EQ(text.Box.C, PlainBox().C);
  text.RotateBox({10, 20}, Pi / 2); // a dimension turns its text whatever the key says
  EXPECT_NEAR(text.Box.C[1].X, 10, 1e-4);
  EXPECT_NEAR(text.Box.C[1].Y, 140, 1e-4);
  ElementSettings().ShiftHeld = [] { return false; };
  text.RotateAbout({10, 20}, Pi / 2);
  EXPECT_NEAR(text.Box.C[1].X, -110, 1e-4);
  EXPECT_NEAR(text.Box.C[1].Y, 20, 1e-4);
}

TEST_F(TextBoxes, ScalingKeepsHeightsWithinTheirLimits) {
  TText text(TTextFont{"Arial", 40}, "Label");
  text.Box = PlainBox();
  // A zero x factor is held at a width of 0.1. The text can still be hit, and the font height
  // stays 40 because the y factor is 1.
  text.ScaleAbout({10, 20}, 0, 1);
  // A text scaled to zero width keeps a sliver of a box and can still be picked.
  EXPECT_NEAR(text.Box.C[1].X - text.Box.C[0].X, 0.1, 1e-5);
  EXPECT_TRUE(text.HitTest(10, 20));
  EXPECT_EQ(text.Font.Height, 40);

  text.Box = PlainBox();
  text.ScaleAbout({10, 20}, 1, 2.5);
  // A y factor of 2.5 gives 40 * 2.5 = 100. A further factor of 100 is capped at MaxTextHeight for
  // both the font and the box.
  EXPECT_EQ(text.Font.Height, 100);
  text.ScaleAbout({10, 20}, 100, 100);
  EXPECT_EQ(text.Font.Height, MaxTextHeight);
  EXPECT_NEAR(text.TextHeight(), MaxTextHeight, 0.5);

  text.Box = PlainBox();
  text.SkewAbout({10, 60}, 0, 0.5);
  // After a skew, the font height is the box's text height rounded with RoundUnit.
  EXPECT_EQ(text.Font.Height, RoundUnit(text.TextHeight()));
}

TEST_F(TextBoxes, OriginFollowsAlignment) {
  TText text(TTextFont{}, "Label");
  text.Box = PlainBox();
  // Alignments 0, 1 and 2 put the origin at the left end, the middle ((10 + 130) / 2 = 70) and the
  // right end of the top edge.
  const TFloatPoint expected[] = {{10, 20}, {70, 20}, {130, 20}};
  for (int alignment = 0; alignment < 3; ++alignment) {
    text.Alignment = alignment;
    EXPECT_EQ(text.GetOrigin(), expected[alignment]) << alignment;
  }
}
} // namespace
