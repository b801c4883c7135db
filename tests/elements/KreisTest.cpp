// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"
#include "RecordBuilder.h"
#include "ShapeTestSupport.h"

#include "Kreis.h"
#include "Rechteck.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {
using Circles = ElementTest;

constexpr double Pi = std::numbers::pi;

// An arc of the circle or ellipse in the box, from `start` counter-clockwise to `end`.
std::unique_ptr<TKreis> MakeArc(TFloatRect box, double start, double end) {
  // The ring is laid out first. The handles are then put on its outline, and PointsChanged derives
  // StartAngle and EndAngle from them, as it does after a drag.
  auto circle = std::make_unique<TKreis>();
  circle->SetFromRect(box.Left, box.Top, box.Right, box.Bottom);
  circle->ArcStart = circle->OutlinePoint(start);
  circle->ArcEnd = circle->OutlinePoint(end);
  circle->PointsChanged();
  return circle;
}

// The angle from `from` counter-clockwise to `to`, in [0, 2pi).
double Turn(double from, double to) {
  // fmod keeps the sign of to - from, so a negative remainder is lifted by a full turn: from 3pi/2
  // to pi/2 gives -pi, and then pi.
  const double d = std::fmod(to - from, 2 * Pi);
  return d < 0 ? d + 2 * Pi : d;
}

bool Near(TFloatPoint a, TFloatPoint b, double tolerance) {
  return std::abs(a.X - b.X) <= tolerance && std::abs(a.Y - b.Y) <= tolerance;
}

// Any box gives 32 points centred in the box. The ring begins at angle 0 on the right edge and
// turns counter-clockwise. Both handles sit on that first point, so the circle is full.
TEST_F(Circles, SetFromRectBuildsACounterClockwiseRingInTheBox) {
  struct TCase {
    TFloatRect Box;
    TFloatPoint Centre;
    TFloatRect Bounds;
    bool TrueCircle;
  };
  const TCase cases[] = {
      {{0, 0, 200, 200}, {100, 100}, {0, 0, 200, 200}, true},
      {{0, 0, 100, 50}, {50, 25}, {0, 0, 100, 50}, false},
      {{10, 20, 60, 120}, {35, 70}, {10, 20, 60, 120}, false},
      // Corners given the other way round make the same ring.
      {{100, 50, 0, 0}, {50, 25}, {0, 0, 100, 50}, false},
  };
  for (const TCase& c : cases) {
    TKreis circle;
    circle.SetFromRect(c.Box.Left, c.Box.Top, c.Box.Right, c.Box.Bottom);
    ASSERT_EQ(circle.Points.size(), 32u);
    EXPECT_TRUE(Near(circle.Centre, c.Centre, 1e-4));
    const TFloatRect b = circle.GetBounds();
    EXPECT_TRUE(Near({b.Left, b.Top}, {c.Bounds.Left, c.Bounds.Top}, 1e-3));
    EXPECT_TRUE(Near({b.Right, b.Bottom}, {c.Bounds.Right, c.Bounds.Bottom}, 1e-3));
    EXPECT_EQ(circle.ArcStart, circle.ArcEnd);
    EXPECT_TRUE(Near(circle.ArcStart, {c.Bounds.Right, c.Centre.Y}, 1e-3));
    EXPECT_TRUE(circle.IsFull());
    EXPECT_EQ(circle.IsTrueCircle(), c.TrueCircle);
    // The ring starts on the right and turns counter-clockwise, point by point.
    EXPECT_NEAR(Angle(circle.Centre, circle.Points[0]), 0, 1e-6);
    // Each neighbour pair is checked, with the last point wrapping to point 0. A ring running
    // clockwise would give steps near 2pi and fail the upper bound of pi/4.
    for (size_t i = 0; i < 32; ++i) {
      const double step = Turn(Angle(circle.Centre, circle.Points[i]),
                               Angle(circle.Centre, circle.Points[(i + 1) % 32]));
      EXPECT_GT(step, 0.05) << i;
      EXPECT_LT(step, Pi / 4) << i;
    }
  }
}

// A box with no width or no height is ignored. An empty circle stays empty, and a laid-out circle
// keeps its 32 points and its centre (50, 50).
TEST_F(Circles, SetFromRectWithoutWidthOrHeightLeavesTheCircleAlone) {
  TKreis circle;
  circle.SetFromRect(10, 10, 10, 50);
  EXPECT_TRUE(circle.Points.empty());
  circle.SetFromRect(0, 0, 100, 100);
  circle.SetFromRect(10, 10, 50, 10);
  EXPECT_EQ(circle.Points.size(), 32u);
  EXPECT_TRUE(Near(circle.Centre, {50, 50}, 1e-4));
}

TEST_F(Circles, FullWhenTheHandlesAreLessThanAGapApart) {
  struct TCase {
    float Start, End;
    bool Full;
  };
  // The counter-clockwise turn from start to end decides the result. 0.04 and 0.049 are full,
  // while 0.06 is not. From 6.26 to 0.01 the turn wraps past 2pi and is only about 0.033. From 1.0
  // to 0.98 the turn is nearly 2pi, so that case stays an arc.
  const TCase cases[] = {
      {0, 0, true},         {0, 0.04f, true},     {0, 0.06f, false},
      {6.26f, 0.01f, true}, {1.0f, 0.98f, false}, // nearly the whole outline, but an arc
      {3, 3.049f, true},    {5, 1, false},
  };
  for (const TCase& c : cases) {
    TKreis circle;
    circle.StartAngle = c.Start;
    circle.EndAngle = c.End;
    EXPECT_EQ(circle.IsFull(), c.Full) << c.Start << " " << c.End;
  }
}

TEST_F(Circles, OutlinePointsLieOnTheControlPolygon) {
  TKreis circle;
  circle.SetFromRect(0, 0, 200, 200);
  struct TCase {
    double Angle;
    TFloatPoint Point;
  };
  // On the vertices the control polygon meets the circle; between them it runs inside it.
  const double between = 100 * std::cos(Pi / 32);
  // pi/32 lies halfway between the vertices at 0 and pi/16. There the side of the polygon is at
  // radius 100 cos(pi/32), about 99.5, which is less than 100. The minus on the sine is there
  // because angles count with Y up.
  const TCase cases[] = {
      {0, {200, 100}},
      {Pi / 2, {100, 0}},
      {Pi, {0, 100}},
      {Pi * 1.5, {100, 200}},
      {Pi / 32,
       {float(100 + between * std::cos(Pi / 32)), float(100 - between * std::sin(Pi / 32))}},
  };
  for (const TCase& c : cases)
    EXPECT_TRUE(Near(circle.OutlinePoint(c.Angle), c.Point, 0.15)) << c.Angle;
  // The element's origin is the left and the top of its outline.
  EXPECT_TRUE(Near(circle.GetOrigin(), {0, 0}, 0.15));
}

TEST_F(Circles, ArcPointListRunsFromStartToEnd) {
  const double q = Pi / 32; // half a ring step, so no handle sits on a control point
  struct TCase {
    const char* What;
    double Start, End;
    size_t Count;
  };
  // The list holds the two exact ends plus every ring vertex strictly between them, and vertices
  // lie at multiples of pi/16. From q to pi/2 + q these are the vertices at pi/16 up to 8pi/16, so
  // 8 + 2 = 10 points.
  const TCase cases[] = {
      {"quarter", q, Pi / 2 + q, 8 + 2},
      {"across angle 0", Pi * 1.5 + q, Pi / 2 + q, 16 + 2},
      {"three quarters", Pi / 2 + q, q, 24 + 2},
      {"between two control points", Pi + 0.2 * q, Pi + 1.8 * q, 0 + 2},
  };
  for (const TCase& c : cases) {
    const auto arcOwner = MakeArc({0, 0, 200, 200}, c.Start, c.End);
    const TKreis& arc = *arcOwner;
    ASSERT_FALSE(arc.IsFull()) << c.What;
    const std::vector<TFloatPoint> points = arc.ArcPoints();
    ASSERT_EQ(points.size(), c.Count) << c.What;
    EXPECT_TRUE(Near(points.front(), arc.OutlinePoint(c.Start), 0.15)) << c.What;
    EXPECT_TRUE(Near(points.back(), arc.OutlinePoint(c.End), 0.15)) << c.What;
    // Every point lies within the arc, in counter-clockwise order.
    const double span = Turn(c.Start, c.End);
    double previous = -1;
    for (TFloatPoint p : points) {
      const double turn = Turn(c.Start, Angle(arc.Centre, p));
      const double at = turn > 2 * Pi - 0.01 ? 0 : turn;
      EXPECT_LE(at, span + 0.01) << c.What;
      EXPECT_GE(at, previous) << c.What;
      previous = at;
    }
  }
  // A full circle's list is its ring.
  TKreis full;
  full.SetFromRect(0, 0, 200, 200);
  // A full circle returns its ring unchanged, without any extra end points.
  EXPECT_EQ(full.ArcPoints(), full.Points);
}

// The quarter arc runs from q to pi/2 + q. Mirrored horizontally, an angle a becomes pi - a, and
// the old end becomes the new start, so the arc runs from pi/2 - q to pi - q. Mirrored vertically,
// a becomes -a, which gives 3pi/2 - q to 2pi - q.
TEST_F(Circles, MirroredArcsShowTheSamePieceOfOutline) {
  const double q = Pi / 32;
  const TFloatPoint axis{37, 11};
  struct TCase {
    const char* What;
    std::function<void(TKreis&)> Mirror;
    std::function<TFloatPoint(TFloatPoint)> Map;
    double Start, End;
  };
  const TCase cases[] = {
      {"horizontally", [&](TKreis& k) { k.MirrorHorizontal(axis); },
       [&](TFloatPoint p) {
         return TFloatPoint{2 * axis.X - p.X, p.Y};
       },
       Pi / 2 - q, Pi - q},
      {"vertically", [&](TKreis& k) { k.MirrorVertical(axis); },
       [&](TFloatPoint p) {
         return TFloatPoint{p.X, 2 * axis.Y - p.Y};
       },
       Pi * 1.5 - q, 2 * Pi - q},
  };
  for (const TCase& c : cases) {
    const auto arcOwner = MakeArc({0, 0, 200, 200}, q, Pi / 2 + q);
    TKreis& arc = *arcOwner;
    const std::vector<TFloatPoint> before = arc.ArcPoints();
    c.Mirror(arc);
    EXPECT_NEAR(arc.StartAngle, c.Start, 0.01) << c.What;
    EXPECT_NEAR(arc.EndAngle, c.End, 0.01) << c.What;
    const std::vector<TFloatPoint> after = arc.ArcPoints();
    ASSERT_EQ(after.size(), before.size()) << c.What;
    // Each old point, mirrored by hand, must turn up somewhere among the new points within 0.2.
    // The order of the points is not compared.
    for (TFloatPoint p : before) {
      const TFloatPoint mirrored = c.Map(p);
      EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                              [&](TFloatPoint a) { return Near(a, mirrored, 0.2); }))
          << c.What << " lost " << mirrored.X << "," << mirrored.Y;
    }
    // The ring still runs counter-clockwise.
    EXPECT_NEAR(Turn(Angle(arc.Centre, arc.Points[0]), Angle(arc.Centre, arc.Points[1])), Pi / 16,
                1e-3)
        << c.What;
  }
}

// Moving and even scaling keep both the shape and the handle angles. The quarter turn lowers each
// angle by pi/2, so q becomes 3pi/2 + q and pi/2 + q becomes q. Stretching x by 2 makes an ellipse
// whose handle angles have their tangent halved. This takes q to about q/2 and pi/2 + q to about
// pi/2 + 2q.
TEST_F(Circles, TransformsKeepTrueCirclesAndTurnArcs) {
  const double q = Pi / 32;
  struct TCase {
    const char* What;
    std::function<void(TKreis&)> Apply;
    bool TrueCircle;
    double Start, End;
  };
  const TCase cases[] = {
      {"moved",
       [](TKreis& k) {
         k.MoveBy({300, -40});
       },
       true, q, Pi / 2 + q},
      {"rotated a quarter",
       [](TKreis& k) {
         k.RotateAbout({0, 0}, Pi / 2);
       },
       true, Pi * 1.5 + q, q},
      {"scaled evenly",
       [](TKreis& k) {
         k.ScaleAbout({5, 5}, 2, 2);
       },
       true, q, Pi / 2 + q},
      {"stretched",
       [](TKreis& k) {
         k.ScaleAbout({5, 5}, 2, 1);
       },
       false, q / 2, Pi / 2 + 2 * q},
  };
  for (const TCase& c : cases) {
    TKreis circle;
    circle.SetFromRect(0, 0, 200, 200);
    c.Apply(circle);
    EXPECT_EQ(circle.IsTrueCircle(), c.TrueCircle) << c.What;
    const auto arcOwner = MakeArc({0, 0, 200, 200}, q, Pi / 2 + q);
    TKreis& arc = *arcOwner;
    c.Apply(arc);
    EXPECT_NEAR(arc.StartAngle, c.Start, 0.02) << c.What;
    EXPECT_NEAR(arc.EndAngle, c.End, 0.02) << c.What;
  }
}

TEST_F(Circles, HandlesReturnToTheOutlineAndSnapInOrder) {
  const auto arcOwner = MakeArc({0, 0, 200, 200}, Pi / 32, Pi);
  TKreis& arc = *arcOwner;
  // The user drags the start handle out; the angle is what counts.
  arc.ArcStart = {400, 100};
  arc.PointsChanged();
  EXPECT_NEAR(arc.StartAngle, 0, 1e-6);
  std::vector<TFloatPoint*> handles;
  arc.GetEditPoints(handles);
  ASSERT_EQ(handles.size(), 2u);
  // The start handle is pulled back onto the outline at (200, 100). The end handle, at angle pi,
  // sits at (0, 100).
  EXPECT_TRUE(Near(*handles[0], {200, 100}, 0.15));
  EXPECT_TRUE(Near(*handles[1], {0, 100}, 0.15));

  // At zoom 1, (196, 104) is within 10 units of the start handle on each axis, and (97, 102) is
  // within 10 of the centre. (150, 150) is near none of the three snap points.
  TFloatPoint p{196, 104};
  EXPECT_TRUE(arc.SnapToPoint(p));
  EXPECT_EQ(p, arc.ArcStart);
  p = {97, 102};
  EXPECT_TRUE(arc.SnapToPoint(p));
  EXPECT_EQ(p, arc.Centre);
  p = {150, 150};
  EXPECT_FALSE(arc.SnapToPoint(p));
  std::vector<TFloatPoint*> snaps;
  arc.AddSnapPoints(snaps);
  EXPECT_EQ(snaps, (std::vector<TFloatPoint*>{&arc.ArcStart, &arc.ArcEnd, &arc.Centre}));
}

QByteArray RingBytes(const std::vector<TFloatPoint>& points) {
  RecordBuilder b;
  // The count is stored as size minus one, so an empty ring writes -1.
  b.I32(static_cast<int32_t>(points.size()) - 1);
  for (TFloatPoint p : points)
    b.F32(p.X).F32(p.Y);
  return b.Bytes();
}

// Versions before 60 store the box as four floats, and that box comes out as 10, 21, 210, 120, the
// same as the model's, with centre (110, 70.5). From version 60 on, the ring and the centre are
// stored. Version 70 adds a flag byte and two 32-bit values, which the test expects as TwoColored,
// SecondColor and Pattern.
TEST_F(Circles, RecordsOfEveryVersionReadAndWriteTheNewestForm) {
  TKreis model;
  model.SetFromRect(10, 21, 210, 120);
  const QByteArray legacyBox =
      RecordBuilder().F32(10.4f).F32(20.6f).F32(210.5f).F32(120.5f).Bytes();
  const QByteArray ring =
      RingBytes(model.Points) + RecordBuilder().F32(110).F32(70.5f).Bytes(); // and the centre
  const QByteArray angles = RecordBuilder().F32(0).F32(float(Pi)).Bytes();
  const QByteArray tail = RecordBuilder().U8(1).I32(0x00FF00).I32(5).Bytes();
  struct TCase {
    int Version;
    QByteArray Body;
    bool TwoColored;
    TColor Second;
    int32_t Pattern;
  };
  // Old boxes are rounded to whole units, ties to even: 210.5 -> 210, 120.5 -> 120.
  const TCase cases[] = {
      {40, legacyBox + angles, false, clRed, 0},
      {50, legacyBox + angles, false, clRed, 0},
      {60, ring + angles, false, clRed, 0},
      {70, ring + angles + tail, true, 0x00FF00, 5},
  };
  for (const TCase& c : cases) {
    const QByteArray record = RecordBuilder().Common(3, 0x0A0B0C).Raw(c.Body).Bytes();
    const auto circle = ReadRecord<TKreis>(record, ekKreis, c.Version);
    ASSERT_TRUE(circle) << c.Version;
    ASSERT_EQ(circle->Points.size(), 32u) << c.Version;
    EXPECT_TRUE(Near(circle->Centre, {110, 70.5f}, 1e-3)) << c.Version;
    const TFloatRect b = circle->GetBounds();
    EXPECT_NEAR(b.Left, 10, 1e-3) << c.Version;
    EXPECT_NEAR(b.Right, 210, 1e-3) << c.Version;
    EXPECT_NEAR(b.Bottom, 70.5, 1e-3) << c.Version; // the upper half ends at the centre line
    EXPECT_NEAR(b.Top, 21, 1e-3) << c.Version;
    EXPECT_FLOAT_EQ(circle->StartAngle, 0) << c.Version;
    EXPECT_FLOAT_EQ(circle->EndAngle, float(Pi)) << c.Version;
    EXPECT_TRUE(Near(circle->ArcStart, {210, 70.5f}, 0.15)) << c.Version;
    EXPECT_TRUE(Near(circle->ArcEnd, {10, 70.5f}, 0.15)) << c.Version;
    EXPECT_EQ(circle->TwoColored, c.TwoColored) << c.Version;
    EXPECT_EQ(circle->SecondColor, c.Second) << c.Version;
    EXPECT_EQ(circle->Pattern, c.Pattern) << c.Version;
    EXPECT_EQ(circle->PenWidth, 3);
    EXPECT_EQ(circle->PenColor, 0x0A0B0C);

    const QByteArray written = WrittenRecord(*circle);
    // The written size is 1 kind byte, 23 common bytes, a 4-byte count, 32 points of 8 bytes, an
    // 8-byte centre, two 4-byte angles, a flag byte and two 4-byte values. That is 309 bytes,
    // whatever the version that was read.
    EXPECT_EQ(written.size(), 1 + 23 + 4 + 32 * 8 + 8 + 4 + 4 + 1 + 4 + 4) << c.Version;
    EXPECT_EQ(Rewritten(written), written) << c.Version;
  }
  const auto v70 =
      ReadRecord<TKreis>(RecordBuilder().Common().Raw(ring + angles + tail).Bytes(), ekKreis, 70);
  // Past the kind byte and the 23 common bytes, a version 70 record is written back byte for byte.
  EXPECT_EQ(WrittenRecord(*v70).mid(24), ring + angles + tail);
}

// A circle with no ring points, or in old versions a box with no width, is dropped from the list.
// The rectangle after it must still be read, so the dropped record has to be consumed fully.
TEST_F(Circles, ListsDropCirclesWithoutPoints) {
  const QByteArray angles = RecordBuilder().F32(0).F32(0).Bytes();
  TKreis ring;
  ring.SetFromRect(0, 0, 50, 50);
  struct TCase {
    int Version;
    QByteArray Circle;
    bool Kept;
  };
  const TCase cases[] = {
      {70,
       RingBytes({}) + RecordBuilder().F32(0).F32(0).Bytes() + angles +
           RecordBuilder().U8(0).I32(0).I32(0).Bytes(),
       false},
      {70,
       RingBytes(ring.Points) + RecordBuilder().F32(25).F32(25).Bytes() + angles +
           RecordBuilder().U8(0).I32(0).I32(0).Bytes(),
       true},
      {50, RecordBuilder().F32(10).F32(10).F32(10).F32(60).Bytes() + angles, false},
      {50, RecordBuilder().F32(10).F32(10).F32(60).F32(60).Bytes() + angles, true},
  };
  for (const TCase& c : cases) {
    TFileVersionScope scope(c.Version);
    TRechteck rect;
    TStreamWriter list;
    // The count 1 means two elements.
    list.WriteI32(1);
    list.WriteU8(ekKreis);
    list.WriteChars(RecordBuilder().Common().Raw(c.Circle).Bytes());
    list.WriteU8(ekRechteck);
    // The rectangle's record as the version holds it.
    if (c.Version >= 60)
      rect.WriteToStream(list);
    else
      list.WriteChars(RecordBuilder().Common().F32(0).F32(0).F32(9).F32(9).F32(0).Bytes());
    TStreamReader in(list.Data());
    TElementList elements;
    ReadElementList(in, elements, {});
    EXPECT_TRUE(in.AtEnd());
    ASSERT_EQ(elements.size(), c.Kept ? 2u : 1u) << c.Version;
    EXPECT_EQ(elements.back()->Kind, ekRechteck);
  }
}

// Device coordinates equal units here. A filled arc fills only the piece between the arc and its
// chord, so the centre and the cut-away part never hit. (148, 42) lies by the chord: it misses
// when the arc is unfilled, since the chord is not outlined, and hits when it is filled.
TEST_F(Circles, HitsTheOutlineBandAndTheFilledInside) {
  const double q = Pi / 32;
  struct TCase {
    const char* What;
    bool Arc, Filled;
    QPoint Device;
    bool Hit;
  };
  const TCase cases[] = {
      {"on the outline", false, false, {199, 100}, true},
      {"centre, unfilled", false, false, {100, 100}, false},
      {"centre, filled", false, true, {100, 100}, true},
      {"outside the box corner", false, true, {8, 8}, false},
      {"inside the arc", true, true, {160, 40}, true},
      {"on the arc", true, false, {171, 30}, true},
      {"by the chord of an unfilled arc", true, false, {148, 42}, false},
      {"by the chord of a filled arc", true, true, {148, 42}, true},
      {"centre, beyond the chord", true, true, {100, 100}, false},
      {"where the arc is cut away", true, true, {30, 170}, false},
  };
  for (const TCase& c : cases) {
    const auto owner =
        c.Arc ? MakeArc({0, 0, 200, 200}, q, Pi / 2 + q) : MakeArc({0, 0, 200, 200}, 0, 0);
    TKreis& circle = *owner;
    circle.NoFill = !c.Filled;
    EXPECT_EQ(circle.HitTest(c.Device.x(), c.Device.y()), c.Hit) << c.What;
  }
  // The anchor is a small square on the start handle.
  const auto arcOwner = MakeArc({0, 0, 200, 200}, Pi, Pi * 1.5);
  TKreis& arc = *arcOwner;
  // The arc from pi to 3pi/2 starts at (0, 100), and its square does not reach (3, 103).
  EXPECT_TRUE(arc.GetAnchorRegion().Contains({0, 100}));
  EXPECT_FALSE(arc.GetAnchorRegion().Contains({3, 103}));
}

TEST_F(Circles, FilledCircleIsFilledInsideAndNotOutside) {
  TKreis circle;
  circle.SetFromRect(20, 20, 220, 220);
  circle.NoFill = false;
  circle.FillColor = 0x00FF00;
  const QImage image = Rendered(circle, {240, 240});
  const QRgb green = qRgb(0, 255, 0);
  // (120, 27) and (27, 120) lie 7 pixels inside the outline and must be filled. (40, 200) is about
  // 113 from the centre (120, 120), so it is outside the radius of 100.
  for (QPoint inside : {QPoint(120, 120), QPoint(120, 27), QPoint(27, 120), QPoint(180, 180)})
    EXPECT_EQ(image.pixel(inside), green) << inside.x() << "," << inside.y();
  for (QPoint outside : {QPoint(22, 22), QPoint(218, 22), QPoint(218, 218), QPoint(40, 200)})
    EXPECT_EQ(image.pixel(outside), qRgb(255, 255, 255)) << outside.x() << "," << outside.y();
  // The outline: ink on all four sides, within a pixel of the box.
  for (QPoint edge : {QPoint(120, 20), QPoint(219, 120), QPoint(120, 219), QPoint(20, 120)})
    EXPECT_TRUE(InkNear(image, edge, 1)) << edge.x() << "," << edge.y();
}

TEST_F(Circles, ArcsDrawOnlyTheirPieceAndFillUpToTheChord) {
  const double q = Pi / 32;
  for (bool filled : {false, true}) {
    const auto arcOwner = MakeArc({20, 20, 220, 220}, q, Pi / 2 + q);
    TKreis& arc = *arcOwner;
    arc.NoFill = !filled;
    arc.FillColor = 0xFF0000;
    const QImage image = Rendered(arc, {240, 240});
    // (190, 50) is about (120 + 70.7, 120 - 70.7), on the outline at radius 100.
    EXPECT_TRUE(InkNear(image, {190, 50}, 1)) << filled;   // on the arc at 45 degrees
    EXPECT_FALSE(InkNear(image, {50, 190}, 4)) << filled;  // the cut-away piece
    EXPECT_FALSE(InkNear(image, {120, 120}, 4)) << filled; // beyond the chord
    // Filled up to the chord, which is not outlined.
    EXPECT_EQ(image.pixel(170, 60) == qRgb(0, 0, 255), filled) << filled;
    EXPECT_EQ(image.pixel(170, 60) == qRgb(255, 255, 255), !filled) << filled;
    EXPECT_EQ(InkNear(image, {165, 66}, 1), filled) << filled;
  }
}

TEST_F(Circles, DragPreviewMarksTheCentre) {
  TKreis circle;
  circle.SetFromRect(20, 20, 220, 220);
  // At zoom 0.5 the centre (120, 120) maps to device (60, 60).
  View().ZoomX = View().ZoomY = 0.5;
  const QImage plain = Rendered(circle, {240, 240});
  // Without the preview flag, the 11 by 11 square around the centre carries no ink.
  EXPECT_EQ(Ink(plain, QRect(55, 55, 11, 11)), 0);
  const QImage preview = Rendered(circle, {240, 240}, true);
  // Half-size max(3, round(4 x 0.5)) = 3 around device (60, 60).
  EXPECT_EQ(preview.pixel(60, 57), qRgb(0, 0, 0));
  EXPECT_EQ(preview.pixel(63, 60), qRgb(0, 0, 0));
  // (60, 57) and (63, 60) are 3 pixels off the centre and inked. (60, 56) is 4 pixels off and
  // stays white.
  EXPECT_EQ(preview.pixel(60, 56), qRgb(255, 255, 255));
}
} // namespace
