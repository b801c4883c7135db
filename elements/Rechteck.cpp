// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rechteck.h"

#include "FileVersion.h"
#include "PointTransforms.h"
#include "SVG.h"
#include "Stream.h"
#include "ViewState.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Corners are sharp below this rounding.
constexpr float MinRounding = 3;

// The point `d` from the corner towards a neighbour, or the neighbour when it is nearer: where
// a rounded corner begins or ends.
TFloatPoint CutPoint(TFloatPoint corner, TFloatPoint neighbour, double d) {
  // An edge no longer than d returns the neighbour, so a cut never runs past the far corner, and a
  // zero-length edge never reaches the division; corner (0,0), neighbour (10,0), d = 3 gives f =
  // 0.3 and the point (3,0), while d = 12 gives (10,0).
  const double length = Distance(corner, neighbour);
  if (length <= d) return neighbour;
  const double f = d / length;
  return {static_cast<float>(corner.X + (neighbour.X - corner.X) * f),
          static_cast<float>(corner.Y + (neighbour.Y - corner.Y) * f)};
}
} // namespace

// The handle is placed for the starting rounding of 0, and the qualified call runs this class's
// own default style.
TRechteck::TRechteck() : TClosedShape(ekRechteck) {
  RadiusHandle = HandleFromRounding(Rounding);
  TwoColored = true;
  TRechteck::ApplyDefaultStyle();
}

// The handle is recomputed from the stored Rounding because the edge from C0 to C3 may now run in
// another direction than before.
void TRechteck::SetFromRect(TFloatRect r) {
  Corners = {TFloatPoint{r.Left, r.Top}, TFloatPoint{r.Right, r.Top},
             TFloatPoint{r.Right, r.Bottom}, TFloatPoint{r.Left, r.Bottom}};
  RadiusHandle = HandleFromRounding(Rounding);
}

// This inverts HandleFromRounding: the handle lies rounding / 2 from C0 against the direction a,
// so the offset along one axis divided by that axis's component of the direction, doubled, gives
// the rounding back; for an edge running straight up from C3 to C0 (g = 90), a handle 10 below C0
// gives a rounding of 20.
float TRechteck::RoundingFromHandle() const {
  const TFloatPoint c0 = Corners[0];
  const double a = Angle(Corners[3], c0);
  const int g = RoundUnit(a * 180 / std::numbers::pi);
  // Measure along the axis on which the edge runs more steeply, so the division stays sound.
  double rounding;
  if ((g >= 45 && g <= 135) || (g >= 225 && g <= 315))
    rounding = -(double(c0.Y) - RadiusHandle.Y) / std::sin(a) * 2;
  else
    rounding = (double(c0.X) - RadiusHandle.X) / std::cos(a) * 2;
  // The clamp uses the shorter of the two edges that meet at C0.
  const double limit = std::min(Distance(c0, Corners[3]), Distance(c0, Corners[1]));
  // Written so that a rounding that is not a number comes out as sharp corners.
  if (!(rounding > 0)) return 0;
  return static_cast<float>(std::min(rounding, limit));
}

// With a the direction from C3 to C0, stepping rounding / 2 against it moves the handle from C0
// towards C3; a rounding of 20 on an edge running straight up puts the handle 10 below C0.
TFloatPoint TRechteck::HandleFromRounding(float rounding) const {
  const double a = Angle(Corners[3], Corners[0]);
  return {static_cast<float>(Corners[0].X - std::cos(a) * rounding / 2),
          static_cast<float>(Corners[0].Y + std::sin(a) * rounding / 2)};
}

QPainterPath TRechteck::DeviceOutline(float rounding) const {
  QPainterPath path;
  // The negated test also sends a rounding that is not a number to the plain polygon.
  if (!(rounding >= MinRounding)) {
    QPolygonF corners;
    for (TFloatPoint c : Corners)
      corners << View().ToDevice(c);
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
  }
  // The path starts at the cut beside C0 on its C3 side, and each pass curves round one corner and
  // then runs straight to the cut before the next corner; after C3, that line ends back at the
  // starting point.
  const double d = rounding / 2.0;
  auto cut = [d](TFloatPoint corner, TFloatPoint neighbour) -> QPointF {
    return View().ToDevice(CutPoint(corner, neighbour, d));
  };
  path.moveTo(cut(Corners[0], Corners[3]));
  for (size_t i = 0; i < 4; ++i) {
    const TFloatPoint corner = Corners[i];
    const QPointF c = View().ToDevice(corner);
    // Both control points lie on the corner, so the curve bends towards it without touching it.
    path.cubicTo(c, c, cut(corner, Corners[(i + 1) % 4]));
    const TFloatPoint next = Corners[(i + 1) % 4];
    path.lineTo(cut(next, corner));
  }
  path.closeSubpath();
  return path;
}

std::optional<TFloatPoint> TRechteck::DiagonalCrossing() const {
  return IntersectSegments(Corners[0], Corners[2], Corners[1], Corners[3]);
}

// The outline uses the rounding read from the handle's current place, not the stored Rounding.
TDeviceRegion TRechteck::GetRegion(bool wide) const {
  const QPainterPath outline = DeviceOutline(RoundingFromHandle());
  return ShapeRegion(wide, outline, outline);
}

void TRechteck::Draw(QPainter& canvas) const {
  if (!Visible) return;
  const float rounding = RoundingFromHandle();
  // Sharp corners want sharp pen corners; rounded ones round pens.
  const bool roundPen = rounding > MinRounding;
  DrawShape(canvas, DiagonalCrossing(), roundPen,
            [&](bool /*closed*/) { return DeviceOutline(rounding); });
}

// Moving goes through TransformPoints, so the handle travels with the corners.
void TRechteck::MoveBy(TFloatPoint offset) {
  TransformPoints([&](TFloatPoint p) { return TFloatPoint{p.X + offset.X, p.Y + offset.Y}; });
}

TFloatRect TRechteck::GetBounds() const {
  return BoundsOf({Corners.begin(), Corners.end()});
}

// The handle is put back where the stored rounding belongs before its address is handed out, so an
// edit starts from the true rounding.
void TRechteck::GetEditPoints(std::vector<TFloatPoint*>& points) {
  RadiusHandle = HandleFromRounding(Rounding);
  points.push_back(&RadiusHandle);
}

void TRechteck::ScaleAbout(TFloatPoint c, double fx, double fy) {
  TransformPoints([&](TFloatPoint p) { return ScaledAbout(p, c, fx, fy); });
}

void TRechteck::SkewAbout(TFloatPoint c, double fx, double fy) {
  TransformPoints([&](TFloatPoint p) { return SkewedAbout(p, c, fx, fy); });
}

void TRechteck::RotateAbout(TFloatPoint c, double radians) {
  TransformPoints([&](TFloatPoint p) { return RotatedAbout(p, c, radians); });
}

void TRechteck::MirrorHorizontal(TFloatPoint c) {
  TransformPoints([&](TFloatPoint p) { return MirroredHorizontally(p, c); });
}

void TRechteck::MirrorVertical(TFloatPoint c) {
  TransformPoints([&](TFloatPoint p) { return MirroredVertically(p, c); });
}

// The order matters: reading first keeps the dragged rounding, clamped, and placing the handle
// again then snaps a handle dragged off the edge or past its end back onto the edge.
void TRechteck::PointsChanged() {
  Rounding = RoundingFromHandle();
  RadiusHandle = HandleFromRounding(Rounding);
}

template <typename F> void TRechteck::TransformPoints(F transform) {
  for (TFloatPoint& c : Corners)
    c = transform(c);
  RadiusHandle = transform(RadiusHandle);
  // The handle moved with the edge, so it still tells the rounding; a scale may have made an
  // edge shorter than the rounding, which the clamp then catches.
  Rounding = RoundingFromHandle();
}

// The rounding is not written, because the handle gives it back; ReadFromStream reads newer files
// in this same order.
void TRechteck::WriteToStream(TStreamWriter& stream) const {
  WriteCommonRecord(stream);
  for (TFloatPoint c : Corners)
    stream.WritePoint(c);
  stream.WritePoint(RadiusHandle);
  WriteShapeStyle(stream);
}

void TRechteck::ReadFromStream(TStreamReader& stream) {
  ReadCommonRecord(stream);
  if (FileVersion >= 60) {
    for (TFloatPoint& c : Corners)
      c = stream.ReadPoint();
    RadiusHandle = stream.ReadPoint();
    ReadShapeStyle(stream);
    // The rounding is derived from the handle as read.
    Rounding = RoundingFromHandle();
    return;
  }
  // Older files keep an axis-aligned box in whole units and the rounding itself.
  TFloatRect box;
  // Older files hold an axis-aligned box followed by the rounding as a number.
  box.Left = stream.ReadCoordinate();
  box.Top = stream.ReadCoordinate();
  box.Right = stream.ReadCoordinate();
  box.Bottom = stream.ReadCoordinate();
  const float rounding = stream.ReadF32();
  box = NormalizeRect(box);
  box = {float(RoundUnit(box.Left)), float(RoundUnit(box.Top)), float(RoundUnit(box.Right)),
         float(RoundUnit(box.Bottom))};
  // SetFromRect places the handle for the rounding still stored, so the handle is set again from
  // the rounding the file holds.
  SetFromRect(box);
  RadiusHandle = HandleFromRounding(rounding);
  ReadShapeStyle(stream);
  // PointsChanged clamps the rounding to the shorter edge and moves the handle to match; a box 50
  // by 200 stored with rounding 80 comes out with rounding 50.
  PointsChanged();
}

void TRechteck::WriteSvg(TSVG& svg) const {
  // With a divisor of 1, coordinates are written as whole units.
  svg.SetDivisor(1);
  const float rounding = RoundingFromHandle();
  const TSvgPaint paint{.Width = PenWidth,
                        .Dash = Pattern,
                        .Stroke = !NoPen,
                        .Fill = !NoFill,
                        .StrokeColor = PenColor,
                        .FillColor = FillColor,
                        .FillStyle = FillStyle};
  WriteTwoColored(paint, TwoColored, SecondColor, [&](const TSvgPaint& p) {
    // The negated test also treats a rounding that is not a number as sharp, as DeviceOutline
    // does.
    if (!(rounding >= MinRounding)) {
      // Sharp corners want square pen corners, whatever the file's style sheet says.
      svg.PathBegin(p, QStringLiteral("style=\"stroke-linecap:square; stroke-linejoin:miter\""));
      // The path returns to C0 with an explicit line instead of a close command.
      svg.MoveTo(ToIntPoint(Corners[0]));
      const QPoint around[] = {ToIntPoint(Corners[1]), ToIntPoint(Corners[2]),
                               ToIntPoint(Corners[3]), ToIntPoint(Corners[0])};
      svg.LineTo(around);
      svg.PathEnd();
      return;
    }
    // For each corner, in is the cut towards the previous corner and out is the cut towards the
    // next; the first in starts the path, and each later one is reached by a straight line.
    const double d = rounding / 2.0;
    svg.PathBegin(p);
    for (size_t i = 0; i < 4; ++i) {
      const TFloatPoint corner = Corners[i];
      const QPoint in = ToIntPoint(CutPoint(corner, Corners[(i + 3) % 4], d));
      const QPoint out = ToIntPoint(CutPoint(corner, Corners[(i + 1) % 4], d));
      if (i == 0)
        svg.MoveTo(in);
      else
        svg.LineTo(in);
      // The first control point sits on the corner, and the second coincides with the end point at
      // out.
      svg.CubicTo(ToIntPoint(corner), out, out);
    }
    // The last straight edge runs back to the first in point before the path is closed.
    svg.LineTo(ToIntPoint(CutPoint(Corners[0], Corners[3], d)));
    svg.ClosePath();
    svg.PathEnd();
  });
}
