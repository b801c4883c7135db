// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"
#include "RecordBuilder.h"
#include "ShapeTestSupport.h"

#include "Rechteck.h"

#include <functional>
#include <numbers>

namespace {
using Rectangles = ElementTest;

constexpr double Pi = std::numbers::pi;

// The handle is placed for the wanted rounding before PointsChanged is called. PointsChanged
// derives Rounding from RadiusHandle again, so setting Rounding directly would not last.
std::unique_ptr<TRechteck> MakeRect(TFloatRect box, float rounding = 0) {
  auto rect = std::make_unique<TRechteck>();
  rect->SetFromRect(box);
  rect->RadiusHandle = rect->HandleFromRounding(rounding);
  rect->PointsChanged();
  return rect;
}

TEST_F(Rectangles, NewRectangleIsSharpWithItsHandleOnTheFirstCorner) {
  CurrentShapeStyle().Pattern = 3;
  CurrentShapeStyle().SecondColor = 0x00FF00;
  TRechteck rect;
  rect.SetFromRect({10, 20, 110, 70});
  EXPECT_EQ(rect.Rounding, 0);
  // The corners run C0 to C3 from top-left through top-right and bottom-right to bottom-left, with
  // y growing downwards.
  EXPECT_EQ(rect.Corners[0], (TFloatPoint{10, 20}));
  EXPECT_EQ(rect.Corners[1], (TFloatPoint{110, 20}));
  EXPECT_EQ(rect.Corners[2], (TFloatPoint{110, 70}));
  EXPECT_EQ(rect.Corners[3], (TFloatPoint{10, 70}));
  std::vector<TFloatPoint*> handles;
  rect.GetEditPoints(handles);
  // A new rectangle offers only the radius handle for editing. With rounding 0 that handle sits on
  // C0.
  ASSERT_EQ(handles.size(), 1u);
  EXPECT_EQ(*handles[0], rect.Corners[0]);
  // The current shape style decides the outline, including the two-colour flag.
  EXPECT_FALSE(rect.TwoColored);
  EXPECT_EQ(rect.Pattern, 3);
  EXPECT_EQ(rect.SecondColor, 0x00FF00);
  EXPECT_EQ(rect.GetOrigin(), (TFloatPoint{10, 20}));
}

TEST_F(Rectangles, RoundingFollowsTheHandleWithinTheShorterEdge) {
  // C0 = (0, 0); the handle runs down the 100-unit edge towards C3; C0-C1 is 200 long.
  struct TCase {
    const char* What;
    TFloatPoint Handle;
    float Rounding;
    TFloatPoint HandleAfter;
  };
  // The rounding is twice the handle's distance from C0 along C0-C3: 15 gives 30. An off-edge
  // handle is projected onto the edge, and one past C0 stops at 0. A rounding above the shorter
  // edge is held to it: 80 would give 160, which is held to 100, and the handle moves to 50.
  const TCase cases[] = {
      {"on the edge", {0, 15}, 30, {0, 15}},
      {"off the edge, projected onto it", {7, 15}, 30, {0, 15}},
      {"on the corner", {0, 0}, 0, {0, 0}},
      {"past the corner", {0, -20}, 0, {0, 0}},
      {"beyond the shorter edge", {0, 80}, 100, {0, 50}},
  };
  for (const TCase& c : cases) {
    const auto rect = MakeRect({0, 0, 200, 100});
    rect->RadiusHandle = c.Handle;
    rect->PointsChanged();
    EXPECT_FLOAT_EQ(rect->Rounding, c.Rounding) << c.What;
    EXPECT_NEAR(rect->RadiusHandle.X, c.HandleAfter.X, 1e-4) << c.What;
    EXPECT_NEAR(rect->RadiusHandle.Y, c.HandleAfter.Y, 1e-4) << c.What;
  }
}

TEST_F(Rectangles, TransformsKeepTheRoundingWithTheShape) {
  const TFloatPoint c{37, 11};
  struct TCase {
    const char* What;
    std::function<void(TRechteck&)> Apply;
    float Rounding;
  };
  const TCase cases[] = {
      {"rotated 30", [&](TRechteck& r) { r.RotateAbout(c, Pi / 6); }, 30},
      {"rotated 45", [&](TRechteck& r) { r.RotateAbout(c, Pi / 4); }, 30},
      {"rotated 90", [&](TRechteck& r) { r.RotateAbout(c, Pi / 2); }, 30},
      {"rotated 200", [&](TRechteck& r) { r.RotateAbout(c, Pi * 200 / 180); }, 30},
      {"rotated 270", [&](TRechteck& r) { r.RotateAbout(c, Pi * 1.5); }, 30},
      {"mirrored horizontally", [&](TRechteck& r) { r.MirrorHorizontal(c); }, 30},
      {"mirrored vertically", [&](TRechteck& r) { r.MirrorVertical(c); }, 30},
      {"moved",
       [&](TRechteck& r) {
         r.MoveBy({-500, 250});
       },
       30},
      {"scaled twice", [&](TRechteck& r) { r.ScaleAbout(c, 2, 2); }, 60},
      // The handle's edge grows; the rounding is then held to the shorter, unscaled edge.
      {"stretched along the handle's edge", [&](TRechteck& r) { r.ScaleAbout(c, 1, 3); }, 90},
      {"squeezed across it", [&](TRechteck& r) { r.ScaleAbout(c, 0.1, 1); }, 20},
  };
  // A uniform scale by 2 doubles 30 to 60. Stretching the 100-unit edge by 3 gives 90, which stays
  // within 200. Squeezing x by 0.1 makes C0-C1 20 long, so 30 is held to 20.
  for (const TCase& k : cases) {
    const auto rect = MakeRect({0, 0, 200, 100}, 30);
    k.Apply(*rect);
    EXPECT_NEAR(rect->Rounding, k.Rounding, 1e-3) << k.What;
    // RoundingFromHandle works from the handle alone, so it has to agree with the stored Rounding
    // after every transform.
    EXPECT_NEAR(rect->RoundingFromHandle(), k.Rounding, 1e-3) << k.What;
    // Putting the handle back where the rounding says leaves it where the transform put it,
    // unless the clamp moved it.
    const TFloatPoint back = rect->HandleFromRounding(rect->Rounding);
    if (k.Rounding == 30 || k.Rounding == 60) {
      EXPECT_NEAR(back.X, rect->RadiusHandle.X, 1e-3) << k.What;
      EXPECT_NEAR(back.Y, rect->RadiusHandle.Y, 1e-3) << k.What;
    }
  }
}

TEST_F(Rectangles, RecordsOfEveryVersionReadAndWriteTheNewestForm) {
  // Versions 40 and 50 store two box corners in either order, then the rounding. (200.4, 120.6)
  // and (10.5, 20.5) become C0 = (10, 20) and C2 = (200, 121).
  const QByteArray legacyBox =
      RecordBuilder().F32(200.4f).F32(120.6f).F32(10.5f).F32(20.5f).F32(30).Bytes();
  // Versions 60 and 70 store the four corners and the radius handle as floats, so 200.5 is kept.
  // The handle at (10, 35) means rounding 30.
  const QByteArray corners = RecordBuilder()
                                 .F32(10)
                                 .F32(20)
                                 .F32(200.5f)
                                 .F32(20)
                                 .F32(200.5f)
                                 .F32(121)
                                 .F32(10)
                                 .F32(121)
                                 .F32(10)
                                 .F32(35)
                                 .Bytes();
  // The version 70 tail: the two-colour flag, the second colour and the pattern.
  const QByteArray tail = RecordBuilder().U8(1).I32(0x00FF00).I32(3).Bytes();
  struct TCase {
    int Version;
    QByteArray Body;
    TFloatPoint C2;
    bool TwoColored;
    TColor Second;
    int32_t Pattern;
  };
  // Old boxes are normalised and rounded, ties to even: 10.5 -> 10, 20.5 -> 20.
  const TCase cases[] = {
      {40, legacyBox, {200, 121}, false, clRed, 0},
      {50, legacyBox, {200, 121}, false, clRed, 0},
      {60, corners, {200.5f, 121}, false, clRed, 0},
      {70, corners + tail, {200.5f, 121}, true, 0x00FF00, 3},
  };
  for (const TCase& c : cases) {
    const QByteArray record = RecordBuilder().Common(4, 0x123456, 0, true).Raw(c.Body).Bytes();
    const auto rect = ReadRecord<TRechteck>(record, ekRechteck, c.Version);
    ASSERT_TRUE(rect) << c.Version;
    EXPECT_EQ(rect->Corners[0], (TFloatPoint{10, 20})) << c.Version;
    EXPECT_EQ(rect->Corners[2], c.C2) << c.Version;
    EXPECT_EQ(rect->Corners[3], (TFloatPoint{10, 121})) << c.Version;
    // Old records that give only a rounding get their handle at half of it below C0: 20 + 30 / 2 =
    // 35.
    EXPECT_NEAR(rect->RadiusHandle.Y, 35, 1e-4) << c.Version;
    EXPECT_NEAR(rect->Rounding, 30, 1e-4) << c.Version;
    EXPECT_EQ(rect->TwoColored, c.TwoColored) << c.Version;
    EXPECT_EQ(rect->SecondColor, c.Second) << c.Version;
    EXPECT_EQ(rect->Pattern, c.Pattern) << c.Version;
    EXPECT_EQ(rect->PenWidth, 4);
    EXPECT_EQ(rect->PenColor, 0x123456);
    EXPECT_TRUE(rect->FormSheet);

    const QByteArray written = WrittenRecord(*rect);
    // Whatever version a rectangle is read from, it is written in the newest form. That is the
    // kind byte, 23 common bytes, 32 bytes of corners, the 8-byte handle and the 9-byte tail.
    EXPECT_EQ(written.size(), 1 + 23 + 32 + 8 + 1 + 4 + 4) << c.Version;
    EXPECT_EQ(Rewritten(written), written) << c.Version;
  }
  // The newest record is the v70 body unchanged.
  const auto v70 =
      ReadRecord<TRechteck>(RecordBuilder().Common().Raw(corners + tail).Bytes(), ekRechteck, 70);
  // The offset of 24 skips the kind byte and the common fields.
  EXPECT_EQ(WrittenRecord(*v70).mid(24), corners + tail);
}

TEST_F(Rectangles, OldRoundingIsHeldToTheShorterEdge) {
  const QByteArray record =
      RecordBuilder().Common().F32(0).F32(0).F32(200).F32(50).F32(400).Bytes();
  // A rounding of 400 on a box 200 by 50 is held to the shorter edge, 50. The handle then sits 25
  // below C0.
  const auto rect = ReadRecord<TRechteck>(record, ekRechteck, 50);
  EXPECT_FLOAT_EQ(rect->Rounding, 50);
  EXPECT_NEAR(rect->RadiusHandle.Y, 25, 1e-4);
}

TEST_F(Rectangles, HitsTheOutlineBandAndTheInsideOnlyWhenFilled) {
  // At zoom 1 the band reaches the pen's half width plus three units either side.
  struct TCase {
    const char* What;
    bool Filled;
    float Rounding;
    QPoint Device;
    bool Hit;
  };
  // The box runs from 20 to 220 across and from 20 to 120 down. With rounding 80, (219, 119) lies
  // outside the curve, so it is not hit even when filled, while (215, 115) is on the curve.
  const TCase cases[] = {
      {"on the top edge", false, 0, {120, 20}, true},
      {"just inside the band", false, 0, {120, 23}, true},
      {"inside, unfilled", false, 0, {120, 70}, false},
      {"inside, filled", true, 0, {120, 70}, true},
      {"outside, filled", true, 0, {120, 10}, false},
      {"sharp corner", false, 0, {219, 119}, true},
      {"rounded corner", false, 80, {219, 119}, false},
      {"rounded corner, filled", true, 80, {219, 119}, false},
      {"on the rounded curve", false, 80, {215, 115}, true},
  };
  for (const TCase& c : cases) {
    const auto rect = MakeRect({20, 20, 220, 120}, c.Rounding);
    rect->NoFill = !c.Filled;
    EXPECT_EQ(rect->HitTest(c.Device.x(), c.Device.y()), c.Hit) << c.What;
  }
  // The wide region reaches 18 units further.
  const auto rect = MakeRect({20, 20, 220, 120});
  // The point (120, 35) is 15 below the top edge. That is outside the normal band but within the
  // wide region.
  EXPECT_FALSE(rect->GetRegion(false).Contains({120, 35}));
  EXPECT_TRUE(rect->GetRegion(true).Contains({120, 35}));
}

TEST_F(Rectangles, BoundsAndScreenRect) {
  const auto rect = MakeRect({20, 20, 220, 120});
  // C1 (220, 20) goes to (20, 220) and C3 (20, 120) goes to (-80, 20), which gives the bounds
  // checked below.
  rect->RotateAbout({20, 20}, Pi / 2); // turns clockwise: the rectangle now hangs left of C0
  const TFloatRect b = rect->GetBounds();
  EXPECT_NEAR(b.Left, -80, 1e-3);
  EXPECT_NEAR(b.Right, 20, 1e-3);
  EXPECT_NEAR(b.Top, 20, 1e-3);
  EXPECT_NEAR(b.Bottom, 220, 1e-3);
  rect->PenWidth = 6;
  View().BoundsWithPen = true;
  // Pen width 6 adds 3 on each side: -80 - 3 = -83.
  EXPECT_NEAR(rect->GetBounds().Left, -83, 1e-3);
  // The repaint rectangle adds the wide tolerance (21 at zoom 1) and the pen width.
  EXPECT_EQ(rect->GetScreenRect().left(), -83 - 21 - 6);
}

// Colours as the image holds them.
QRgb Rgb(TColor c) {
  // The result matches what a Format_RGB32 image holds after drawing, so it can be compared with
  // image.pixel directly.
  return ToQColor(c).rgb();
}

TEST_F(Rectangles, RoundedCornersStayEmptyAndTheInsideIsFilled) {
  struct TCase {
    float Rounding;
    bool CornerInk;
  };
  for (const TCase& c : {TCase{0, true}, TCase{80, false}}) {
    const auto rect = MakeRect({20, 20, 220, 120}, c.Rounding);
    rect->NoFill = false;
    rect->FillColor = 0x00FF00;
    const QImage image = Rendered(*rect, {240, 140});
    for (QPoint corner : {QPoint(220, 20), QPoint(220, 120), QPoint(20, 120), QPoint(20, 20)})
      EXPECT_EQ(InkNear(image, corner, 1), c.CornerInk) << c.Rounding;
    EXPECT_EQ(image.pixel(120, 70), Rgb(0x00FF00)) << c.Rounding;
    EXPECT_EQ(image.pixel(120, 20), qRgb(0, 0, 0)) << c.Rounding; // the outline
    EXPECT_EQ(image.pixel(120, 10), qRgb(255, 255, 255)) << c.Rounding;
    EXPECT_EQ(image.pixel(24, 70), Rgb(0x00FF00)) << c.Rounding;
  }
}

TEST_F(Rectangles, DrawsAtTheZoomAndOrigin) {
  View().ZoomX = View().ZoomY = 2;
  View().OriginX = 10;
  View().OriginY = -20;
  const auto rect = MakeRect({10, 20, 60, 70});
  rect->PenWidth = 3;
  const QImage image = Rendered(*rect, {160, 160});
  // Device corners (30, 20) and (130, 120); the pen is 6 pixels wide.
  EXPECT_EQ(Ink(image, QRect(60, 18, 40, 4)), 40 * 4);
  EXPECT_EQ(Ink(image, QRect(40, 30, 80, 80)), 0);
  EXPECT_EQ(Ink(image, QRect(0, 0, 160, 14)), 0);
}

TEST_F(Rectangles, TwoColouredOutlineShowsTheSecondColourBetweenDashes) {
  const auto rect = MakeRect({20, 20, 220, 120});
  rect->PenWidth = 4;
  rect->Pattern = 1;
  rect->TwoColored = true;
  rect->SecondColor = 0x0000FF; // red
  const QImage image = Rendered(*rect, {240, 140});
  int red = 0, black = 0;
  for (int x = 30; x < 210; ++x) {
    red += image.pixel(x, 20) == qRgb(255, 0, 0) ? 1 : 0;
    black += image.pixel(x, 20) == qRgb(0, 0, 0) ? 1 : 0;
  }
  EXPECT_GT(red, 40);
  EXPECT_GT(black, 20);
  // Over the 180 columns from 30 to 209 each pixel on the edge is either a dash in the pen's black
  // or a gap in the second colour.
  EXPECT_EQ(red + black, 180); // no gaps left white
}

TEST_F(Rectangles, TwoColouredFlagWithASolidOutlineKeepsTheFill) {
  const auto rect = MakeRect({20, 20, 220, 120});
  rect->TwoColored = true;
  rect->Pattern = 0;
  rect->NoFill = false;
  rect->FillColor = 0xFF0000;
  const QImage image = Rendered(*rect, {240, 140});
  // Pattern 0 with the two-colour flag still fills the inside and keeps a black outline.
  EXPECT_EQ(image.pixel(120, 70), Rgb(0xFF0000));
  EXPECT_EQ(image.pixel(120, 20), qRgb(0, 0, 0));
}

TEST_F(Rectangles, PrintedHatchesLeaveWhatLiesBeneath) {
  // On screen the page's background shows between hatch lines; in print what lies beneath.
  for (bool output : {false, true}) {
    const auto rect = MakeRect({20, 20, 220, 120});
    rect->NoFill = false;
    // A FillColor of 0xFF0000 shows as qRgb(0, 0, 255), which is the hatch colour counted below.
    rect->FillStyle = 2; // horizontal hatch
    rect->FillColor = 0xFF0000;
    View().OutputMode = output;
    QImage image(240, 140, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 0));
    {
      QPainter painter(&image);
      painter.setBackgroundMode(Qt::OpaqueMode);
      painter.setBackground(Qt::white);
      rect->Draw(painter);
    }
    int hatch = 0, beneath = 0, background = 0;
    for (int y = 30; y < 110; ++y) {
      const QRgb p = image.pixel(120, y);
      hatch += p == qRgb(0, 0, 255) ? 1 : 0;
      beneath += p == qRgb(255, 255, 0) ? 1 : 0;
      background += p == qRgb(255, 255, 255) ? 1 : 0;
    }
    EXPECT_GT(hatch, 5) << output;
    // Each of the 80 rows between 30 and 109 is either a hatch line or the other colour: white
    // from the painter's opaque background on screen, and the yellow beneath when OutputMode is
    // set.
    EXPECT_EQ(hatch + (output ? beneath : background), 80) << output;
  }
}

TEST_F(Rectangles, DragPreviewMarksTheCentreAndShowsAnOutlineWithoutPen) {
  const auto rect = MakeRect({20, 20, 220, 120});
  rect->NoPen = true;
  const QImage plain = Rendered(*rect, {240, 140});
  // With NoPen and no fill, the plain drawing leaves the image untouched.
  EXPECT_EQ(Ink(plain, plain.rect()), 0);

  const QImage preview = Rendered(*rect, {240, 140}, true);
  EXPECT_TRUE(InkNear(preview, {120, 20}, 0)); // the thin outline
  // A cross of half-size 4 at zoom 1 around the crossing of the diagonals (120, 70).
  for (QPoint p : {QPoint(120, 66), QPoint(120, 74), QPoint(116, 70), QPoint(124, 70)})
    EXPECT_EQ(preview.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
  // The cross reaches 4 from the centre and no further, so 6 above it is white.
  EXPECT_EQ(preview.pixel(120, 64), qRgb(255, 255, 255));
  // Drawing the preview twice takes it away again.
  QImage twice = preview;
  {
    QPainter painter(&twice);
    // Under RasterOp_NotSourceXorDestination, black drawn over white stays black and black drawn
    // over black turns white. So the pixels this pass draws over the first preview come back
    // white.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    rect->Draw(painter);
  }
  EXPECT_EQ(Ink(twice, twice.rect()), 0);
}
} // namespace
