// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"
#include "RecordBuilder.h"

#include "ElementListStream.h"
#include "LineEnds.h"
#include "Linie.h"
#include "Polygon.h"
#include "Polyline.h"

#include <QImage>
#include <QPainter>
#include <numbers>

namespace {
using Polylines = ElementTest;

// Puts the kind byte in front of the record, as ReadElement expects, reads the result under the
// given file version, and returns it as a T. A record read wrongly fails in one of two ways: bytes
// are left over in the stream, or the element is not of type T.
template <typename T>
std::unique_ptr<T> ReadAs(const QByteArray& record, uint8_t kind, int version) {
  TFileVersionScope scope(version);
  QByteArray bytes;
  bytes.append(char(kind));
  bytes.append(record);
  TStreamReader stream(bytes);
  TElementPtr element = ReadElement(stream, {});
  // A reader that reads too few or too many fields for this version leaves the stream short of its
  // end, so field layouts are checked here as well as values.
  EXPECT_TRUE(stream.AtEnd()) << "record of version " << version << " not read to its end";
  auto* typed = dynamic_cast<T*>(element.get());
  EXPECT_NE(typed, nullptr);
  // Ownership moves from the generic pointer to the typed one, so the element is never owned by
  // two pointers at once.
  element.release();
  return std::unique_ptr<T>(typed);
}

TEST_F(Polylines, OpenPolylineRecordOfEveryVersion) {
  const std::initializer_list<TFloatPoint> points = {{10.4f, 20.6f}, {30.5f, 41.5f}};
  struct TCase {
    int Version;
    QByteArray Tail;
    TColor Second;
    bool TwoColored;
    uint8_t Start, End;
    int32_t Size;
    TFloatPoint First;
  };
  // Version 40 has no tail. Its second colour is clRed, it has no line ends, its end size is 1,
  // and points come back as integers: (10.4, 20.6) becomes (10, 21). Version 50 adds the second
  // colour and the two-colour flag, but points are still rounded. Versions 60 and 70 add the start
  // end, the end end and the end size, and keep the points as floats.
  const TCase cases[] = {
      {40, {}, clRed, false, 0, 0, 1, {10, 21}},
      {50, RecordBuilder().I32(0x00FF00).U8(1).Bytes(), 0x00FF00, true, 0, 0, 1, {10, 21}},
      {60,
       RecordBuilder().I32(0x00FF00).U8(1).U8(2).U8(10).I32(2).Bytes(),
       0x00FF00,
       true,
       2,
       10,
       2,
       {10.4f, 20.6f}},
      {70,
       RecordBuilder().I32(0x00FF00).U8(0).U8(5).U8(1).I32(0).Bytes(),
       0x00FF00,
       false,
       5,
       1,
       0,
       {10.4f, 20.6f}},
  };
  for (const TCase& c : cases) {
    const QByteArray record = RecordBuilder().Common(3).Points(points).Raw(c.Tail).Bytes();
    const auto line = ReadAs<TPolyline>(record, ekPolyline, c.Version);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->SecondColor, c.Second) << c.Version;
    EXPECT_EQ(line->TwoColored, c.TwoColored) << c.Version;
    EXPECT_EQ(line->StartEnd, c.Start) << c.Version;
    EXPECT_EQ(line->EndEnd, c.End) << c.Version;
    EXPECT_EQ(line->EndSize, c.Size) << c.Version;
    EXPECT_EQ(line->Points.front(), c.First) << c.Version;
    EXPECT_EQ(line->PenWidth, 3);
  }
  // Version 50 rounds ties to even: 41.5 becomes 42, 30.5 becomes 30.
  const auto v50 = ReadAs<TPolyline>(RecordBuilder().Common().Points(points).I32(0).U8(0).Bytes(),
                                     ekPolyline, 50);
  EXPECT_EQ(v50->Points.back(), (TFloatPoint{30, 42}));
}

// Polygon records up to version 60 carry no outline-style tail, so every polygon read from them
// has the defaults. Their points are rounded before version 60: 100.5 becomes 100.
TEST_F(Polylines, ClosedPolygonRecordOfEveryVersion) {
  const QByteArray base = RecordBuilder().Common().Points({{0, 0}, {100.5f, 0}, {0, 100}}).Bytes();
  for (int version : {40, 50, 60}) {
    const auto polygon = ReadAs<TPolygon>(base, ekPolygon, version);
    EXPECT_FALSE(polygon->TwoColored);
    EXPECT_EQ(polygon->SecondColor, clRed);
    EXPECT_EQ(polygon->Pattern, 0);
    EXPECT_EQ(polygon->Points[1].X, version < 60 ? 100.f : 100.5f) << version;
  }
  // Version 70 appends, in this order, the two-colour flag byte, the second colour and the
  // pattern.
  const auto v70 =
      ReadAs<TPolygon>(RecordBuilder().Raw(base).U8(1).I32(0x123456).I32(4).Bytes(), ekPolygon, 70);
  EXPECT_TRUE(v70->TwoColored);
  EXPECT_EQ(v70->SecondColor, 0x123456);
  EXPECT_EQ(v70->Pattern, 4);
}

// A legacy line record (ekLinie) comes back as a two-point polyline of kind ekPolyline for every
// version. Its points are rounded each time: 1.4 becomes 1 and 2.6 becomes 3.
TEST_F(Polylines, LegacyLineBecomesATwoPointPolyline) {
  CurrentLineStyle().TwoColored = true;
  CurrentLineStyle().SecondColor = 0x0000AA;
  CurrentLineStyle().StartEnd = 3;
  for (int version : {40, 50, 60, 70}) {
    // Pen width 5, pen colour 0x112233, line style 2 and the form-sheet flag, followed by the
    // start point and the end point as four floats.
    const QByteArray record =
        RecordBuilder().Common(5, 0x112233, 2, true).F32(1.4f).F32(2.6f).F32(100).F32(200).Bytes();
    const auto line = ReadAs<TPolyline>(record, ekLinie, version);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Kind, ekPolyline);
    ASSERT_EQ(line->Points.size(), 2u);
    EXPECT_EQ(line->Points[0], (TFloatPoint{1, 3}));
    EXPECT_EQ(line->Points[1], (TFloatPoint{100, 200}));
    EXPECT_EQ(line->PenWidth, 5);
    EXPECT_EQ(line->PenColor, 0x112233);
    EXPECT_EQ(line->LineStyle, 2);
    EXPECT_TRUE(line->FormSheet);
    // The current style's StartEnd of 3 is not taken over. The converted line has no ends, and its
    // end size is 1.
    EXPECT_EQ(line->StartEnd, 0);
    EXPECT_EQ(line->EndEnd, 0);
    EXPECT_EQ(line->EndSize, 1);
    // What the line has no field for comes from the current line style.
    EXPECT_TRUE(line->TwoColored);
    EXPECT_EQ(line->SecondColor, 0x0000AA);
  }
}

TEST_F(Polylines, WritesTheNewestRecordAndReadsItBack) {
  TPolyline line;
  line.Points = {{1.25f, 2.5f}, {300, 400}, {-5, 7}};
  line.StartEnd = 2;
  line.EndEnd = 9;
  line.EndSize = 2;
  line.TwoColored = true;
  line.SecondColor = 0x00ABCD;
  line.LineStyle = 4;
  TStreamWriter out;
  WriteElement(out, line);
  // The kind byte, 23 bytes of common fields, the point count, three points of 8 bytes each, and
  // then the tail: the second colour (4 bytes), the two-colour flag, the start end, the end end (1
  // byte each) and the end size (4 bytes).
  EXPECT_EQ(out.Data().size(), 1 + 23 + 4 + 3 * 8 + 4 + 1 + 1 + 1 + 4);
  TStreamReader in(out.Data());
  const TElementPtr read = ReadElement(in, {});
  TStreamWriter again;
  WriteElement(again, *read);
  // Reading the record back and writing it again must give the same bytes.
  EXPECT_EQ(again.Data(), out.Data());
}

TEST_F(Polylines, SegmentAtAndHits) {
  TPolyline two;
  two.Points = {{0, 0}, {100, 0}};
  // A polyline of two points reports -1 even on its only segment. -1 also means that no segment is
  // near, as at (50, 50) below. A point 2 units off the line hits it; one 6 units off does not.
  EXPECT_EQ(two.SegmentAt({50, 0}), -1);
  EXPECT_TRUE(two.HitTest(50, 2));
  EXPECT_FALSE(two.HitTest(50, 6));

  TPolyline three;
  three.Points = {{0, 0}, {100, 0}, {100, 100}};
  EXPECT_EQ(three.SegmentAt({50, 1}), 0);
  EXPECT_EQ(three.SegmentAt({101, 50}), 1);
  EXPECT_EQ(three.SegmentAt({50, 50}), -1);

  TPolygon triangle;
  triangle.Points = {{0, 0}, {100, 0}, {0, 100}};
  // A polygon counts its closing segment as well, so its segment indices run from 0 to the number
  // of points minus 1.
  EXPECT_EQ(triangle.SegmentAt({50, 50}), 1);
  EXPECT_EQ(triangle.SegmentAt({1, 50}), 2); // the closing segment
  EXPECT_FALSE(triangle.HitTest(20, 20));    // no fill: only the outline is hit
  triangle.NoFill = false;
  EXPECT_TRUE(triangle.HitTest(20, 20));
  EXPECT_FALSE(triangle.HitTest(80, 80));
}

TEST_F(Polylines, LineEndSizes) {
  // The base size doubles with each size step: 3, 6, 12 for pen width 2.
  EXPECT_EQ(LineEndBaseSize(2, 0), 3);
  EXPECT_EQ(LineEndBaseSize(2, 1), 6);
  EXPECT_EQ(LineEndBaseSize(2, 2), 12);
  // A medium triangle at the end of a line going right is 20.4 long and 10.8 wide.
  TPolyline line;
  line.Points = {{0, 0}, {100, 0}};
  line.EndEnd = 2;
  line.EndSize = 1;
  line.PenWidth = 2;
  // With pen width 2 and size 1, e is 6. So u = 1 + 6 = 7, and the end reaches 100 + 1 + 1 = 102.
  const TFloatRect bounds = line.GetBounds();
  // The quadrilateral reaches w/2 + 1 beyond the end and u = w/2 + e to the sides.
  EXPECT_FLOAT_EQ(bounds.Right, 102);
  EXPECT_FLOAT_EQ(bounds.Top, -7);
  EXPECT_FLOAT_EQ(bounds.Bottom, 7);
  EXPECT_TRUE(line.HitTest(99, 6)); // inside the arrow's quadrilateral, off the line
}

TEST_F(Polylines, BoundsWithPenGrowByHalfThePenWidth) {
  TPolygon polygon;
  polygon.Points = {{10, 10}, {50, 30}, {20, 40}};
  polygon.PenWidth = 6;
  // Without BoundsWithPen the bounds are the points' box alone. With it, each side grows by 6 / 2
  // = 3.
  EXPECT_EQ(polygon.GetBounds(), (TFloatRect{10, 10, 50, 40}));
  View().BoundsWithPen = true;
  EXPECT_EQ(polygon.GetBounds(), (TFloatRect{7, 7, 53, 43}));
}

TEST_F(Polylines, TransformsApplyToEveryPoint) {
  TPolyline line;
  line.Points = {{10, 0}, {20, 0}};
  // (20, 0) turned by pi/2 goes to (0, 20). A positive angle turns from +x towards +y. Mirroring
  // about x = 5 then takes x = 0 to 10, scaling y by 3 gives 60, and the move adds 1.
  line.RotateAbout({0, 0}, std::numbers::pi / 2);
  EXPECT_NEAR(line.Points[1].X, 0, 1e-4);
  EXPECT_NEAR(line.Points[1].Y, 20, 1e-4);
  line.MirrorHorizontal({5, 0});
  EXPECT_NEAR(line.Points[1].X, 10, 1e-4);
  line.ScaleAbout({0, 0}, 2, 3);
  EXPECT_NEAR(line.Points[1].Y, 60, 1e-4);
  line.MoveBy({1, 1});
  EXPECT_NEAR(line.Points[1].Y, 61, 1e-4);
}

TEST_F(Polylines, SnapsToNodesOrOnlyEndsForComponents) {
  TPolyline line;
  line.Points = {{0, 0}, {100, 0}, {200, 0}};
  TFloatPoint p{103, 4};
  // SnapToPoint moves p onto a node near it and returns true. Here (103, 4) goes to the middle
  // node.
  EXPECT_TRUE(line.SnapToPoint(p));
  EXPECT_EQ(p, (TFloatPoint{100, 0}));
  View().ComponentSnap = true;
  p = {103, 4};
  // With ComponentSnap only the first and last nodes count, so the middle node no longer pulls p.
  EXPECT_FALSE(line.SnapToPoint(p));
  p = {197, 2};
  EXPECT_TRUE(line.SnapToPoint(p));
  EXPECT_EQ(p, (TFloatPoint{200, 0}));
}

// Counts pixels that are not white.
int Ink(const QImage& image, QRect area) {
  // QRect's right() and bottom() are inclusive, which is why the loops use <=.
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      n += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
  return n;
}

TEST_F(Polylines, DrawsWherePointsAreAtTheZoom) {
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  // At zoom 2 the line runs from device x 20 to 180 at y 100, and the pen of width 2 is 4 pixels
  // wide. The dot sits around x 180.
  View().ZoomX = View().ZoomY = 2.0;
  TPolyline line;
  line.Points = {{10, 50}, {90, 50}};
  line.PenWidth = 2;
  line.EndEnd = 5; // a filled dot
  {
    QPainter painter(&image);
    line.Draw(painter);
  }
  EXPECT_GT(Ink(image, QRect(30, 97, 100, 6)), 300);  // the line at y = 100, 4 px wide
  EXPECT_EQ(Ink(image, QRect(0, 0, 200, 80)), 0);     // nothing far above it
  EXPECT_GT(Ink(image, QRect(170, 88, 12, 24)), 100); // the dot at the end

  // An invisible element draws nothing, not even its line ends.
  line.Visible = false;
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    line.Draw(painter);
  }
  EXPECT_EQ(Ink(image, image.rect()), 0);
}

TEST_F(Polylines, FilledPolygonFillsInsideOnly) {
  QImage image(120, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  TPolygon square;
  square.Points = {{10, 10}, {110, 10}, {110, 110}, {10, 110}};
  square.NoFill = false;
  // A colour of 0x0000FF is drawn as pure red, so the low byte of a TColor is red.
  square.FillColor = 0x0000FF;
  {
    QPainter painter(&image);
    square.Draw(painter);
  }
  EXPECT_EQ(image.pixel(60, 60), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(5, 60), qRgb(255, 255, 255));
  // The outline is drawn in the default black pen on the edge at x = 10.
  EXPECT_EQ(image.pixel(10, 60), qRgb(0, 0, 0)); // the outline
}
} // namespace
