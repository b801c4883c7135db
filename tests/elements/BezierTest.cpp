// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"
#include "RecordBuilder.h"
#include "ShapeTestSupport.h"

#include "Bezier.h"

#include <cmath>

namespace {
using BezierCurves = ElementTest;

// One segment rising from (20, 120) to its apex (120, 45) and back down to (220, 120).
const std::vector<TFloatPoint> Arch = {{20, 120}, {20, 20}, {220, 20}, {220, 120}};

TFloatPoint CubicAt(const TFloatPoint* p, double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {static_cast<float>(a * p[0].X + b * p[1].X + c * p[2].X + d * p[3].X),
          static_cast<float>(a * p[0].Y + b * p[1].Y + c * p[2].Y + d * p[3].Y)};
}

// Builds the curve with its constructor, so it takes the current line style first, then replaces
// its points with the given ones.
std::unique_ptr<TBezier> MakeCurve(std::vector<TFloatPoint> points) {
  auto curve = std::make_unique<TBezier>();
  curve->Points = std::move(points);
  return curve;
}

// The expected counts are 1 + 3k for k whole segments: from 4 points on, n points hold floor((n -
// 1) / 3) segments, so 6 points give 4 and 7 give 7. Leftover points add nothing, and the device
// path's element count must match.
TEST_F(BezierCurves, OnlyWholeSegmentsFormTheCurve) {
  const size_t expected[] = {0, 0, 0, 0, 4, 4, 4, 7, 7, 7, 10};
  for (size_t n = 0; n < std::size(expected); ++n) {
    TBezier curve;
    for (size_t i = 0; i < n; ++i)
      curve.Points.push_back({10.0f * i, i % 2 ? 0.0f : 30.0f});
    EXPECT_EQ(curve.CurvePointCount(), expected[n]) << n;
    EXPECT_EQ(curve.DeviceCurve().elementCount(), expected[n] == 0 ? 0 : int(expected[n]))
        << n; // a move and three elements per segment
  }
}

// A curve built without arguments copies each field set here from the current line style.
TEST_F(BezierCurves, NewCurveTakesTheLineStyle) {
  CurrentLineStyle().PenWidth = 5;
  CurrentLineStyle().LineStyle = 0x102; // elements take the low byte
  CurrentLineStyle().TwoColored = true;
  CurrentLineStyle().SecondColor = 0x00AA00;
  CurrentLineStyle().StartEnd = 3;
  CurrentLineStyle().EndEnd = 7;
  CurrentLineStyle().EndSize = 2;
  const TBezier curve;
  EXPECT_EQ(curve.PenWidth, 5);
  EXPECT_EQ(curve.LineStyle, 2);
  EXPECT_TRUE(curve.TwoColored);
  EXPECT_EQ(curve.SecondColor, 0x00AA00);
  EXPECT_EQ(curve.StartEnd, 3);
  EXPECT_EQ(curve.EndEnd, 7);
  EXPECT_EQ(curve.EndSize, 2);
  EXPECT_TRUE(curve.Points.empty());
}

// The same bytes must read alike under versions 40 to 70. Writing adds one leading byte, so the
// record proper is everything after it, and rewriting the written bytes must give them back
// unchanged.
TEST_F(BezierCurves, RecordHasOneLayoutForEveryVersion) {
  const QByteArray record = RecordBuilder()
                                .Common(3, 0x0000AA, 4)
                                .Points({{1.5f, 2.25f}, {10, 20}, {30, 40}, {50.5f, 60}})
                                .I32(0x00FF00)
                                .U8(1)
                                .U8(2)
                                .U8(9)
                                .I32(2)
                                .Bytes();
  for (int version : {40, 50, 60, 70}) {
    const auto curve = ReadRecord<TBezier>(record, ekBezier, version);
    ASSERT_TRUE(curve) << version;
    ASSERT_EQ(curve->Points.size(), 4u);
    EXPECT_EQ(curve->Points[0], (TFloatPoint{1.5f, 2.25f})) << version; // never rounded
    EXPECT_EQ(curve->SecondColor, 0x00FF00);
    EXPECT_TRUE(curve->TwoColored);
    EXPECT_EQ(curve->StartEnd, 2);
    EXPECT_EQ(curve->EndEnd, 9);
    EXPECT_EQ(curve->EndSize, 2);
    EXPECT_EQ(curve->LineStyle, 4);
    const QByteArray written = WrittenRecord(*curve);
    EXPECT_EQ(written.mid(1), record) << version;
    EXPECT_EQ(Rewritten(written), written) << version;
  }
}

// With the 2-pixel pen the margin is 3 + 1 = 4 pixels: the apex at 45 gives top 41, and the ends
// give 16, 224 and 124. Plain bounds are the box of all four points, control points included. At
// zoom 2 the 4 pixels are 2 units, so the top moves to 43.
TEST_F(BezierCurves, BoundsFollowTheCurveUnlessPlainBoundsAreAsked) {
  const auto curve = MakeCurve(Arch);
  // The curve's apex is at y = 45; the region adds 3 pixels and half the 2-pixel pen.
  const TFloatRect b = curve->GetBounds();
  EXPECT_NEAR(b.Top, 41, 1.5);
  EXPECT_NEAR(b.Left, 16, 1.5);
  EXPECT_NEAR(b.Right, 224, 1.5);
  EXPECT_NEAR(b.Bottom, 124, 1.5);
  View().PlainBounds = true;
  EXPECT_EQ(curve->GetBounds(), (TFloatRect{20, 20, 220, 120}));
  View().PlainBounds = false;
  // At zoom 2 the pixel margins are half as many units.
  View().ZoomX = View().ZoomY = 2;
  EXPECT_NEAR(curve->GetBounds().Top, 43, 1);
}

// HitTest uses the narrow band around the drawn curve, and GetRegion(true) a wider one. Points 15
// or 20 pixels off the apex fall only in the wide region; points under the arch or inside the
// control polygon fall in neither.
TEST_F(BezierCurves, HitsAlongTheCurveAndNotInsideItsControlPolygon) {
  struct TCase {
    const char* What;
    QPoint Device;
    bool Hit, WideHit;
  };
  const TCase cases[] = {
      {"apex", {120, 45}, true, true},
      {"just off the apex", {120, 41}, true, true},
      {"inside the control polygon", {40, 30}, false, false},
      {"twenty pixels above the apex", {120, 25}, false, true},
      {"under the arch", {120, 80}, false, false},
      {"fifteen pixels under the apex", {120, 60}, false, true},
      {"start", {20, 120}, true, true},
      {"end", {220, 120}, true, true},
  };
  const auto curve = MakeCurve(Arch);
  for (const TCase& c : cases) {
    EXPECT_EQ(curve->HitTest(c.Device.x(), c.Device.y()), c.Hit) << c.What;
    EXPECT_EQ(curve->GetRegion(true).Contains(c.Device), c.WideHit) << c.What;
  }
  // Three points make no curve: only the anchor at the first point is hit.
  const auto three = MakeCurve({Arch[0], Arch[1], Arch[2]});
  // Neither the middle of the first control leg nor the second control point is hit.
  EXPECT_TRUE(three->HitTest(21, 119));
  EXPECT_FALSE(three->HitTest(20, 70));
  EXPECT_FALSE(three->HitTest(120, 20));
}

TEST_F(BezierCurves, LineEndsAreHitWhereTheyAreDrawn) {
  // The curve ends going down at (220, 120): a medium bar there lies across it, 6 units each
  // side.
  const auto curve = MakeCurve(Arch);
  curve->EndSize = 1;
  // Before an end style is set, this point beyond the end misses.
  EXPECT_FALSE(curve->HitTest(225, 121));
  curve->EndEnd = 10;
  // End style 10 draws the bar from x = 214 to 226, so x = 225 now hits and x = 229 still misses.
  EXPECT_TRUE(curve->HitTest(225, 121));
  EXPECT_FALSE(curve->HitTest(229, 121));
}

TEST_F(BezierCurves, InkLiesAlongTheCurve) {
  const auto curve = MakeCurve(Arch);
  const QImage image = Rendered(*curve, {240, 140});
  // Each of the 21 samples at t = 0, 0.05, ..., 1 must have ink within 1 pixel. The control points
  // and the spots above and below the apex must stay blank within 3 pixels.
  for (int i = 0; i <= 20; ++i) {
    const TFloatPoint p = CubicAt(Arch.data(), i / 20.0);
    EXPECT_TRUE(InkNear(image, ToIntPoint(p), 1)) << i;
  }
  for (QPoint empty : {QPoint(20, 20), QPoint(220, 20), QPoint(120, 25), QPoint(120, 80)})
    EXPECT_FALSE(InkNear(image, empty, 3)) << empty.x() << "," << empty.y();

  curve->Visible = false;
  EXPECT_EQ(Ink(Rendered(*curve, {240, 140}), QRect(0, 0, 240, 140)), 0);
}

TEST_F(BezierCurves, SelectedCurvesAndPreviewsShowTheControlPolygon) {
  const auto curve = MakeCurve(Arch);
  // (120, 20) lies on the top leg of the control polygon. It is inked only in a preview, which the
  // third argument asks for, or when the curve is selected. (20, 60) lies on the first leg.
  EXPECT_FALSE(InkNear(Rendered(*curve, {240, 140}), {120, 20}, 1));
  const QImage preview = Rendered(*curve, {240, 140}, true);
  EXPECT_TRUE(InkNear(preview, {120, 20}, 1));
  curve->Selected = true;
  const QImage selected = Rendered(*curve, {240, 140});
  EXPECT_TRUE(InkNear(selected, {120, 20}, 1));
  EXPECT_TRUE(InkNear(selected, {20, 60}, 1));
  // The curve itself takes the selection colour.
  EXPECT_EQ(selected.pixel(120, 45), ToQColor(SelectionColors().Outline).rgb());
}

TEST_F(BezierCurves, SurplusPointsDrawNothing) {
  struct TCase {
    size_t Count;
    bool SecondSegment;
  };
  // A second arch to the right: points 4 to 6.
  const std::vector<TFloatPoint> points = {Arch[0],   Arch[1],   Arch[2],   Arch[3],
                                           {220, 20}, {420, 20}, {420, 120}};
  // The second arch appears only once all three of its points are there. The box under it stays
  // empty for every count, so leftover points are never joined up.
  for (const TCase& c : {TCase{5, false}, TCase{6, false}, TCase{7, true}}) {
    const auto curve = MakeCurve({points.begin(), points.begin() + c.Count});
    const QImage image = Rendered(*curve, {440, 140});
    EXPECT_TRUE(InkNear(image, {120, 45}, 1)) << c.Count;
    EXPECT_EQ(InkNear(image, {320, 45}, 1), c.SecondSegment) << c.Count;
    EXPECT_EQ(Ink(image, QRect(300, 60, 40, 80)), 0) << c.Count; // never a straight line
  }
}

// Each arch's midpoint is 0.125·100 + 0.375·60 + 0.375·60 + 0.125·100 = 70 high at x + 1.5. The
// test probes the first, middle and last arch, and the final anchor at 10 + 3·199 + 3 = 610.
TEST_F(BezierCurves, LongCurvesDrawToTheirEnd) {
  // 200 small arches, far more than a fixed point buffer would hold.
  std::vector<TFloatPoint> points{{10, 100}};
  for (int k = 0; k < 200; ++k) {
    const float x = 10 + 3.0f * k;
    points.insert(points.end(), {{x, 60}, {x + 3, 60}, {x + 3, 100}});
  }
  const auto curve = MakeCurve(points);
  const QImage image = Rendered(*curve, {620, 140});
  for (int k : {0, 100, 199})
    EXPECT_TRUE(InkNear(image, {RoundUnit(10 + 3.0 * k + 1.5), 70}, 1)) << k;
  EXPECT_TRUE(InkNear(image, {610, 100}, 1));
}

TEST_F(BezierCurves, TwoColouredDashesAndLineEnds) {
  const auto curve = MakeCurve({{20, 60}, {80, 60}, {160, 60}, {220, 60}});
  curve->PenWidth = 4;
  curve->LineStyle = 1;
  curve->TwoColored = true;
  curve->SecondColor = 0x0000FF;
  curve->EndEnd = 5; // a filled dot of radius q = 10, centred q - 1 units behind the end
  curve->EndSize = 1;
  const QImage image = Rendered(*curve, {260, 120});
  int red = 0, black = 0;
  // Each of the 160 pixels sampled along y = 60 must be one of the two colours, with more than 40
  // of each, so the dash gaps take the second colour instead of staying white.
  for (int x = 30; x < 190; ++x) {
    red += image.pixel(x, 60) == qRgb(255, 0, 0) ? 1 : 0;
    black += image.pixel(x, 60) == qRgb(0, 0, 0) ? 1 : 0;
  }
  EXPECT_GT(red, 40);
  EXPECT_GT(black, 40);
  EXPECT_EQ(red + black, 160);
  // The dot is centred 9 units behind the end at x = 220, so at x = 211. y = 52 is 8 units from
  // its centre and inside; y = 40 is 20 units away and outside.
  EXPECT_EQ(image.pixel(211, 60), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(211, 52), qRgb(0, 0, 0)); // the dot is 20 units across
  EXPECT_EQ(image.pixel(211, 40), qRgb(255, 255, 255));
}

TEST_F(BezierCurves, ScreenRectCoversAllInk) {
  struct TCase {
    int PenWidth, EndSize;
    uint8_t Start, End;
  };
  const TCase cases[] = {{2, 1, 0, 0}, {2, 2, 2, 5}, {10, 2, 2, 9}, {10, 2, 6, 10}};
  // For each pen width and line-end combination, the box of all non-white pixels must lie inside
  // the screen rectangle.
  for (const TCase& c : cases) {
    const auto curve = MakeCurve({{150, 150}, {200, 100}, {300, 200}, {350, 150}});
    curve->PenWidth = c.PenWidth;
    curve->EndSize = c.EndSize;
    curve->StartEnd = c.Start;
    curve->EndEnd = c.End;
    const QImage image = Rendered(*curve, {500, 300});
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(curve->GetScreenRect().contains(ink)) << c.PenWidth << " " << int(c.End);
  }
}

// Only the two anchors attract: (24, 116) snaps to the start and (217, 118) to the end. The snap
// list holds pointers into Points, front first.
TEST_F(BezierCurves, SnapsOnlyToItsEnds) {
  const auto curve = MakeCurve(Arch);
  TFloatPoint p{24, 116};
  EXPECT_TRUE(curve->SnapToPoint(p));
  EXPECT_EQ(p, Arch[0]);
  p = {217, 118};
  EXPECT_TRUE(curve->SnapToPoint(p));
  EXPECT_EQ(p, Arch[3]);
  p = {22, 22}; // a control point
  EXPECT_FALSE(curve->SnapToPoint(p));
  std::vector<TFloatPoint*> snaps;
  curve->AddSnapPoints(snaps);
  EXPECT_EQ(snaps, (std::vector<TFloatPoint*>{&curve->Points.front(), &curve->Points.back()}));
}
} // namespace
