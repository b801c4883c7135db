// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kreis.h"

#include "FileVersion.h"
#include "PointRecord.h"
#include "PointTransforms.h"
#include "SVG.h"
#include "Stream.h"
#include "ViewState.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double TwoPi = 2 * std::numbers::pi;
// Handles closer than this count as one: the circle is full.
constexpr double FullCircleGap = 0.05;
// The ring a new circle gets.
constexpr int RingPoints = 32;
// The outline is intersected in tenths of a unit, along a ray this long in those tenths.
constexpr double OutlineScale = 10;
// 100000 tenths are 10000 units: a ray of this length leaves any ring lying within that distance
// of the centre.
constexpr double RayLength = 100000;
// Samples per quadratic piece of the outline, besides its end point.
constexpr int PieceSamples = 5;

// The angle brought into [0, 2pi); angles that are not numbers count as 0.
double NormalizeAngle(double a) {
  if (!std::isfinite(a)) return 0;
  a = std::fmod(a, TwoPi);
  if (a < 0) a += TwoPi;
  // fmod of a tiny negative angle plus 2pi can round to exactly 2pi, which becomes 0 here.
  return a >= TwoPi ? 0 : a;
}

TFloatPoint Scaled(TFloatPoint p, double f) {
  return {static_cast<float>(p.X * f), static_cast<float>(p.Y * f)};
}

QPointF Mid(QPointF a, QPointF b) {
  return a + (b - a) / 2;
}

QPoint Mid(QPoint a, QPoint b) {
  return {RoundUnit(a.x() + (double(b.x()) - a.x()) / 2),
          RoundUnit(a.y() + (double(b.y()) - a.y()) / 2)};
}

// Samples the quadratic piece from `from` over `control` to `to`, without its end point.
void AddPiece(QPolygon& polygon, QPointF from, QPointF control, QPointF to) {
  for (int k = 0; k < PieceSamples; ++k) {
    // t runs 0, 0.2 to 0.8: the piece's start is added and its end is left to the next piece.
    const double t = double(k) / PieceSamples, u = 1 - t;
    polygon << (from * (u * u) + control * (2 * u * t) + to * (t * t)).toPoint();
  }
}
} // namespace

TKreis::TKreis() : TClosedShape(ekKreis) {
  TKreis::ApplyDefaultStyle();
}

void TKreis::SetFromRect(float left, float top, float right, float bottom) {
  // Built from a normalised box the ring always runs counter-clockwise, which the arc
  // point list relies on.
  const TFloatRect box = NormalizeRect(TFloatRect{left, top, right, bottom});
  const double w = double(box.Right) - box.Left, h = double(box.Bottom) - box.Top;
  // A box of zero width or height leaves the ring and handles unchanged.
  if (w == 0 || h == 0) return;
  // The ring is built round the smaller half-side at the box's top-left, then stretched to the
  // box. Example: box 0, 0, 100, 40 gives r 20 and centre (20, 20); scaling by 2.5 and 1 about (0,
  // 0) moves the centre to (50, 20) and fills the box.
  const double r = std::min(w, h) / 2;
  Centre = {static_cast<float>(box.Left + r), static_cast<float>(box.Top + r)};
  Points.resize(RingPoints);
  for (int i = 0; i < RingPoints; ++i) {
    // Theta falls from 2pi in 32 steps of pi/16; with Y down, a falling angle turns
    // counter-clockwise on the page.
    const double theta = TwoPi - i * std::numbers::pi / 16;
    Points[i] = {static_cast<float>(Centre.X + r * std::cos(theta)),
                 static_cast<float>(Centre.Y + r * std::sin(theta))};
  }
  // Both handles at angle 0; ScaleAbout then runs PointsChanged, which makes StartAngle and
  // EndAngle both 0, a full circle.
  ArcStart = ArcEnd = {static_cast<float>(Centre.X + r), Centre.Y};
  ScaleAbout({box.Left, box.Top}, w / (2 * r), h / (2 * r));
}

bool TKreis::IsFull() const {
  // Example: start 1 and end 1.03 differ by 0.03 and count as full; start 0 and end 6.27 do not.
  return NormalizeAngle(double(EndAngle) - StartAngle) < FullCircleGap;
}

bool TKreis::IsTrueCircle() const {
  if (!IsFull() || Points.empty()) return false;
  const TFloatRect box = BoundsOf(Points);
  return std::abs((box.Right - box.Left) - (box.Bottom - box.Top)) < 0.01;
}

TFloatPoint TKreis::OutlinePoint(double angle) const {
  const double a = NormalizeAngle(angle);
  // Scaled by ten so that IntersectSegments, which rounds to whole units, finds the crossing in
  // tenths of a unit.
  const TFloatPoint from = Scaled(Centre, OutlineScale);
  const TFloatPoint to{static_cast<float>(from.X + RayLength * std::cos(a)),
                       static_cast<float>(from.Y - RayLength * std::sin(a))};
  const size_t n = Points.size();
  for (size_t i = 0; i < n; ++i) {
    const auto hit = IntersectSegments(from, to, Scaled(Points[i], OutlineScale),
                                       Scaled(Points[(i + 1) % n], OutlineScale));
    if (hit) return Scaled(*hit, 1 / OutlineScale);
  }
  // A ring that does not surround its centre has no outline in that direction.
  return Centre;
}

std::vector<TFloatPoint> TKreis::ArcPoints() const {
  if (IsFull()) return Points;
  std::vector<TFloatPoint> arc;
  arc.reserve(Points.size() + 2);
  arc.push_back(OutlinePoint(StartAngle));
  const size_t n = Points.size();
  const double span = NormalizeAngle(double(EndAngle) - StartAngle);
  // Each control point's angle counted counter-clockwise from StartAngle, in [0, 2pi).
  auto fromStart = [&](size_t i) { return NormalizeAngle(Angle(Centre, Points[i]) - StartAngle); };
  // Walk the ring from the first control point after the start.
  size_t first = 0;
  // first becomes the control point with the smallest such angle, the first one reached after the
  // start.
  for (size_t i = 1; i < n; ++i)
    if (fromStart(i) < fromStart(first)) first = i;
  for (size_t k = 0; k < n; ++k) {
    const size_t i = (first + k) % n;
    // Only points up to EndAngle are kept. Example: start 0 and end pi/2 on a new 32-point ring
    // keep the points of the first quarter turn, between the two outline points.
    if (fromStart(i) <= span) arc.push_back(Points[i]);
  }
  arc.push_back(OutlinePoint(EndAngle));
  return arc;
}

QPolygon TKreis::DeviceOutline() const {
  const std::vector<TFloatPoint> arc = ArcPoints();
  const size_t n = arc.size();
  QPolygon polygon;
  if (n == 0) return polygon;
  std::vector<QPointF> d(n);
  for (size_t i = 0; i < n; ++i)
    d[i] = View().ToDeviceF(arc[i]);
  // Full: each control point steers one piece between the midpoints next to it, wrapping round, so
  // n pieces close the loop.
  if (IsFull()) {
    for (size_t i = 0; i < n; ++i) {
      const QPointF& p0 = d[i];
      const QPointF& p1 = d[(i + 1) % n];
      const QPointF& p2 = d[(i + 2) % n];
      AddPiece(polygon, Mid(p0, p1), p1, Mid(p1, p2));
    }
    // The last piece's end, which AddPiece leaves out, is the first piece's start and closes the
    // polygon.
    polygon << Mid(d[0], d[1 % n]).toPoint();
    return polygon;
  }
  // Open arc: the end points are joined by straight lines to pieces over the inner control points;
  // with only two points it is one straight line.
  polygon << d.front().toPoint();
  for (size_t i = 0; i + 2 < n; ++i) {
    AddPiece(polygon, Mid(d[i], d[i + 1]), d[i + 1], Mid(d[i + 1], d[i + 2]));
    // After the last piece its end midpoint is added, since AddPiece leaves it out.
    if (i + 3 == n) polygon << Mid(d[i + 1], d[i + 2]).toPoint();
  }
  polygon << d.back().toPoint();
  return polygon;
}

QPainterPath TKreis::OutlinePath(bool closed) const {
  QPainterPath path;
  path.addPolygon(QPolygonF(DeviceOutline()));
  if (closed || IsFull()) path.closeSubpath();
  return path;
}

TDeviceRegion TKreis::GetRegion(bool wide) const {
  // An empty ring is hit only in the small anchor square round ArcStart.
  if (Points.empty()) return GetAnchorRegion();
  return ShapeRegion(wide, OutlinePath(!NoFill), OutlinePath(true));
}

void TKreis::Draw(QPainter& canvas) const {
  if (!Visible || Points.empty()) return;
  DrawShape(canvas, Centre, true, [this](bool closed) { return OutlinePath(closed); });
}

TFloatRect TKreis::GetBounds() const {
  // Quadratic pieces lie within the hull of their control points, so these bounds contain the
  // drawn outline.
  return BoundsOf(ArcPoints());
}

void TKreis::PlaceArcHandles() {
  if (Points.empty()) return;
  // The reverse of PointsChanged: handles are put on the outline at the stored angles.
  ArcStart = OutlinePoint(StartAngle);
  ArcEnd = OutlinePoint(EndAngle);
}

void TKreis::GetEditPoints(std::vector<TFloatPoint*>& points) {
  // Refreshed first so the editor gets handles on the current outline; PointsChanged turns moved
  // handles back into angles.
  PlaceArcHandles();
  points.push_back(&ArcStart);
  points.push_back(&ArcEnd);
}

void TKreis::PointsChanged() {
  // After a transform the handles have moved with the ring, so recomputing the angles keeps the
  // arc on the same piece of outline.
  StartAngle = static_cast<float>(Angle(Centre, ArcStart));
  EndAngle = static_cast<float>(Angle(Centre, ArcEnd));
}

template <typename F> void TKreis::TransformPoints(F transform) {
  Centre = transform(Centre);
  for (TFloatPoint& p : Points)
    p = transform(p);
  ArcStart = transform(ArcStart);
  ArcEnd = transform(ArcEnd);
}

void TKreis::MoveBy(TFloatPoint offset) {
  TransformPoints([&](TFloatPoint p) { return TFloatPoint{p.X + offset.X, p.Y + offset.Y}; });
}

void TKreis::ScaleAbout(TFloatPoint c, double fx, double fy) {
  TransformPoints([&](TFloatPoint p) { return ScaledAbout(p, c, fx, fy); });
  PointsChanged();
}

void TKreis::SkewAbout(TFloatPoint c, double fx, double fy) {
  TransformPoints([&](TFloatPoint p) { return SkewedAbout(p, c, fx, fy); });
  PointsChanged();
}

void TKreis::RotateAbout(TFloatPoint c, double radians) {
  TransformPoints([&](TFloatPoint p) { return RotatedAbout(p, c, radians); });
  PointsChanged();
}

void TKreis::MirrorHorizontal(TFloatPoint c) {
  // A mirror turns the ring and the arc clockwise: reversing the ring and exchanging the
  // handles makes both run counter-clockwise over the same piece of outline again.
  std::reverse(Points.begin(), Points.end());
  std::swap(ArcStart, ArcEnd);
  TransformPoints([&](TFloatPoint p) { return MirroredHorizontally(p, c); });
  PointsChanged();
}

void TKreis::MirrorVertical(TFloatPoint c) {
  std::reverse(Points.begin(), Points.end());
  std::swap(ArcStart, ArcEnd);
  TransformPoints([&](TFloatPoint p) { return MirroredVertically(p, c); });
  PointsChanged();
}

TDeviceRegion TKreis::GetAnchorRegion() const {
  const QPoint p = View().ToDevice(ArcStart);
  TDeviceRegion region;
  region.AddRect(QRect(QPoint(p.x() - 1, p.y() - 1), QPoint(p.x() + 1, p.y() + 1)));
  return region;
}

TFloatPoint TKreis::GetOrigin() const {
  // X of the outline's leftward point and Y of its upward point: the top-left corner for an
  // upright circle or ellipse.
  return {OutlinePoint(std::numbers::pi).X, OutlinePoint(std::numbers::pi / 2).Y};
}

bool TKreis::SnapToPoint(TFloatPoint& point) {
  // Checked in this order; the first within snap tolerance wins, so ArcStart is preferred when it
  // and Centre are both near.
  for (TFloatPoint candidate : {ArcStart, ArcEnd, Centre}) {
    if (IsNear(candidate, point, View().ZoomX)) {
      point = candidate;
      return true;
    }
  }
  return false;
}

void TKreis::AddSnapPoints(std::vector<TFloatPoint*>& points) {
  points.push_back(&ArcStart);
  points.push_back(&ArcEnd);
  points.push_back(&Centre);
}

void TKreis::WriteToStream(TStreamWriter& stream) const {
  WriteCommonRecord(stream);
  WritePointList(stream, Points);
  stream.WritePoint(Centre);
  stream.WriteF32(StartAngle);
  stream.WriteF32(EndAngle);
  WriteShapeStyle(stream);
}

void TKreis::ReadFromStream(TStreamReader& stream) {
  ReadCommonRecord(stream);
  if (FileVersion >= 60) {
    Points = ReadPointList(stream);
    Centre = stream.ReadPoint();
  } else {
    // Older files keep the box of the ellipse in whole units.
    float box[4];
    for (float& v : box)
      v = static_cast<float>(RoundUnit(stream.ReadCoordinate()));
    // Cleared so that a box of zero width or height, which SetFromRect ignores, leaves an empty
    // ring.
    Points.clear();
    SetFromRect(box[0], box[1], box[2], box[3]);
  }
  StartAngle = stream.ReadF32();
  EndAngle = stream.ReadF32();
  ReadShapeStyle(stream);
  // The handles are not stored; they are derived from the angles read.
  PlaceArcHandles();
}

void TKreis::WriteSvg(TSVG& svg) const {
  if (Points.empty()) return;
  svg.SetDivisor(100);
  const TSvgPaint paint{.Width = PenWidth,
                        .Dash = Pattern,
                        .Stroke = !NoPen,
                        .Fill = !NoFill,
                        .StrokeColor = PenColor,
                        .FillColor = FillColor,
                        .FillStyle = FillStyle};
  if (IsTrueCircle()) {
    TFloatRect box{Points[0].X, Points[0].Y, Points[0].X, Points[0].Y};
    for (TFloatPoint p : Points)
      box = {std::min(box.Left, p.X), std::min(box.Top, p.Y), std::max(box.Right, p.X),
             std::max(box.Bottom, p.Y)};
    const QPoint centre =
        InHundredths((double(box.Left) + box.Right) / 2, (double(box.Top) + box.Bottom) / 2);
    // Example: a ring box 20 units wide gives a radius of 10 units, written as 1000.
    const int radius = RoundUnit((double(box.Right) - box.Left) / 2 * 100);
    WriteTwoColored(paint, TwoColored, SecondColor,
                    [&](const TSvgPaint& p) { svg.Circle(centre, radius, p); });
    return;
  }
  // The same quadratic pieces as the drawn outline: each runs between the midpoints of
  // neighbouring control points over the control point between them.
  std::vector<QPoint> c;
  for (TFloatPoint p : ArcPoints())
    c.push_back(InHundredths(p));
  const size_t n = c.size();
  const bool full = IsFull();
  WriteTwoColored(paint, TwoColored, SecondColor, [&](const TSvgPaint& p) {
    svg.PathBegin(p);
    if (full) {
      // Starts at the midpoint of the last and first points; each QuadTo ends at the next
      // midpoint, as in DeviceOutline.
      svg.MoveTo(Mid(c[n - 1], c[0]));
      for (size_t i = 0; i + 1 < n; ++i)
        svg.QuadTo(c[i], Mid(c[i], c[i + 1]));
      svg.QuadTo(c[n - 1], Mid(c[n - 1], c[0]));
      svg.ClosePath();
    } else {
      // Starts at the start outline point, curves over the inner points and ends with a straight
      // line to the end outline point.
      svg.MoveTo(c[0]);
      for (size_t i = 1; i + 1 < n; ++i)
        svg.QuadTo(c[i], Mid(c[i], c[i + 1]));
      svg.LineTo(c[n - 1]);
      // A filled arc is closed straight across from its end back to its start.
      if (!NoFill) svg.ClosePath();
    }
    svg.PathEnd();
  });
}
