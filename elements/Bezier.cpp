// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bezier.h"

#include "DefaultStyles.h"
#include "LineEnds.h"
#include "SVG.h"
#include "Stream.h"
#include "StyledPen.h"
#include "ViewState.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>

namespace {
// The hit tolerance of curves in device pixels on either side of the pen.
constexpr int CurveTolerance = 3;
// The wider tolerance is used when GetRegion is asked for a wide region, and the narrow one
// otherwise.
constexpr int WideCurveTolerance = 21;
// The control polygon shown on selected curves and in previews.
const QColor ControlPolygonColor(128, 128, 128);

// toFillPolygons splits the path into closed polygons, and each one is rounded to integer points
// before it joins the region.
void AddFillPolygons(TDeviceRegion& region, const QPainterPath& path) {
  for (const QPolygonF& polygon : path.toFillPolygons())
    region.AddPolygon(polygon.toPolygon());
}
} // namespace

// The call is qualified, so it binds to this class's version, which is also what a virtual call
// inside a constructor would reach.
TBezier::TBezier() : TPointListElement(ekBezier) {
  TBezier::ApplyDefaultStyle();
}

void TBezier::ApplyDefaultStyle() {
  ApplyCurrentLineStyle(*this);
}

size_t TBezier::CurvePointCount() const {
  const size_t n = Points.size();
  // Drops the surplus points after the last whole segment, and tests n > 3 first so the unsigned n
  // - 4 cannot wrap: 4 or 6 points give 4, 7 give 7, and 3 or fewer give 0.
  return n > 3 ? (n - 4) / 3 * 3 + 4 : 0;
}

QPainterPath TBezier::DeviceCurve() const {
  QPainterPath path;
  const size_t m = CurvePointCount();
  if (m == 0) return path;
  // Each step of the loop takes two control points and the next anchor; with m = 7, i runs 1 and
  // 4, and stops at 7 because 9 < 7 fails.
  path.moveTo(View().ToDevice(Points[0]));
  for (size_t i = 1; i + 2 < m; i += 3)
    path.cubicTo(View().ToDevice(Points[i]), View().ToDevice(Points[i + 1]),
                 View().ToDevice(Points[i + 2]));
  return path;
}

TDeviceRegion TBezier::GetRegion(bool wide) const {
  // Starts from the anchor handles and adds the curve's band and the line ends, so any of them can
  // be hit.
  TDeviceRegion region = GetAnchorRegion();
  const QPainterPath curve = DeviceCurve();
  if (!curve.isEmpty()) {
    QPainterPathStroker stroker;
    const int tolerance = wide ? WideCurveTolerance : CurveTolerance;
    // The band runs the tolerance past the pen on both sides: a 2-pixel pen with tolerance 3 gives
    // an 8-pixel stroke.
    stroker.setWidth(DevicePenWidth() + 2 * tolerance);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    AddFillPolygons(region, stroker.createStroke(curve));
  }
  // Line ends need a direction, which StartDirection and EndDirection take from two neighbouring
  // points.
  if (Points.size() >= 2) {
    // The line ends are hit where they are filled and where their strokes lie, so that bars
    // and open arrows can be picked too.
    QPainterPathStroker ink;
    // At least one pixel, so the outline of a line end drawn with a hairline pen still has area to
    // hit.
    ink.setWidth(std::max(1, DevicePenWidth()));
    auto addEnd = [&](int style, TFloatPoint end, double direction) {
      // Style 0 draws no line end, so it adds nothing to the region.
      if (style == 0) return;
      const QPainterPath shape = LineEndPath(style, end, direction, PenWidth, EndSize);
      AddFillPolygons(region, shape);
      AddFillPolygons(region, ink.createStroke(shape));
    };
    addEnd(StartEnd, Points.front(), StartDirection());
    addEnd(EndEnd, Points.back(), EndDirection());
  }
  return region;
}

void TBezier::Draw(QPainter& canvas) const {
  if (!Visible || Points.empty()) return;
  // Styles above 6 fall back to style 0.
  const int style = LineStyle > 6 ? 0 : LineStyle;
  const int width = DevicePenWidth();
  canvas.save();
  // DeviceCurve and DevicePoints are already in device pixels, so the painter's mapping is dropped
  // here and put back by RestoreMapping at the end.
  canvas.resetTransform();
  canvas.setBrush(Qt::NoBrush);
  // The dotted control polygon uses a zero-width, one-pixel pen and is shown on selection and on
  // inverting (preview) canvases.
  if (Selected || IsInvertingCanvas(canvas)) {
    QPen dotted(ControlPolygonColor, 0, Qt::DotLine);
    canvas.setPen(dotted);
    canvas.drawPolyline(DevicePoints());
  }
  const QPainterPath curve = DeviceCurve();
  if (!NoPen && !curve.isEmpty()) {
    // The solid second colour goes underneath first and shows only in the gaps of the styled pen,
    // so it is skipped for style 0.
    if (TwoColored && style != 0) {
      canvas.setPen(MakeStyledPen(SecondColor, width, 0, PenWidth, true));
      canvas.drawPath(curve);
    }
    canvas.setPen(MakeStyledPen(DrawPenColor(), width, style, PenWidth, true));
    canvas.drawPath(curve);
  }
  if (Points.size() >= 2) {
    // A zero style draws no line end.
    if (StartEnd != 0)
      DrawLineEnd(canvas, StartEnd, Points.front(), StartDirection(), PenWidth, EndSize,
                  DrawPenColor(), width);
    if (EndEnd != 0)
      DrawLineEnd(canvas, EndEnd, Points.back(), EndDirection(), PenWidth, EndSize, DrawPenColor(),
                  width);
  }
  canvas.restore();
  RestoreMapping(canvas);
}

TFloatRect TBezier::GetBounds() const {
  // Plain bounds use the control points alone; otherwise the box of the narrow hit region is
  // mapped back to drawing units.
  if (View().PlainBounds || Points.empty()) return PointBounds();
  const QRect box = GetRegion(false).BoundingRect();
  return NormalizeRect(
      TFloatRect{View().ToDrawing(box.topLeft()).X, View().ToDrawing(box.topLeft()).Y,
                 View().ToDrawing(box.bottomRight()).X, View().ToDrawing(box.bottomRight()).Y});
}

QRect TBezier::GetScreenRect() const {
  TFloatRect r = PointBounds();
  // Half the pen, in drawing units, lies outside the control points on each side.
  const float halfPen = PenWidth / 2.0f;
  r = {r.Left - halfPen, r.Top - halfPen, r.Right + halfPen, r.Bottom + halfPen};
  // Large line ends reach beyond the pen and tolerance margins; without them the repaint
  // would leave pieces of the old arrows behind.
  if (Points.size() >= 2) {
    WidenByLineEnd(r, StartEnd, Points.front(), StartDirection(), PenWidth, EndSize);
    WidenByLineEnd(r, EndEnd, Points.back(), EndDirection(), PenWidth, EndSize);
  }
  // After rounding, the box grows again by the wide hit tolerance and the pen width, so the
  // repaint covers everything GetRegion can reach.
  const int grow = View().HitTolerance(true) + PenWidth;
  return View().ToDeviceRect({static_cast<float>(RoundUnit(r.Left) - grow),
                              static_cast<float>(RoundUnit(r.Top) - grow),
                              static_cast<float>(RoundUnit(r.Right) + grow),
                              static_cast<float>(RoundUnit(r.Bottom) + grow)});
}

void TBezier::WriteToStream(TStreamWriter& stream) const {
  // ReadFromStream takes the same fields in the same order; the two must change together.
  WriteCommonRecord(stream);
  WritePoints(stream);
  stream.WriteI32(SecondColor);
  stream.WriteBool(TwoColored);
  stream.WriteU8(StartEnd);
  stream.WriteU8(EndEnd);
  stream.WriteI32(EndSize);
}

void TBezier::ReadFromStream(TStreamReader& stream) {
  // Must mirror WriteToStream field for field, or every later field would be read from the wrong
  // bytes.
  ReadCommonRecord(stream);
  ReadPoints(stream);
  SecondColor = stream.ReadI32();
  TwoColored = stream.ReadBool();
  StartEnd = stream.ReadU8();
  EndEnd = stream.ReadU8();
  EndSize = stream.ReadI32();
}

bool TBezier::SnapToPoint(TFloatPoint& point) {
  if (Points.empty()) return false;
  // Only the two ends snap; the front is tried first, so it wins when both are near.
  for (TFloatPoint candidate : {Points.front(), Points.back()}) {
    if (IsNear(candidate, point, View().ZoomX)) {
      // The caller's point is moved onto the end it snapped to.
      point = candidate;
      return true;
    }
  }
  return false;
}

void TBezier::AddSnapPoints(std::vector<TFloatPoint*>& points) {
  if (Points.empty()) return;
  // These pointers point into Points and become invalid once the vector reallocates.
  points.push_back(&Points.front());
  // With a single point only one pointer is added, so the same point is never listed twice.
  if (Points.size() > 1) points.push_back(&Points.back());
}

void TBezier::WriteSvg(TSVG& svg) const {
  svg.SetDivisor(1);
  const TSvgPaint paint{.Width = PenWidth, .Dash = LineStyle, .StrokeColor = PenColor};
  WriteTwoColored(paint, TwoColored, SecondColor, [&](const TSvgPaint& p) {
    svg.PathBegin(p);
    // Points after the last whole segment draw nothing.
    if (Points.size() >= 4) {
      svg.MoveTo(ToIntPoint(Points[0]));
      for (size_t k = 1; k + 2 < Points.size(); k += 3)
        svg.CubicTo(ToIntPoint(Points[k]), ToIntPoint(Points[k + 1]), ToIntPoint(Points[k + 2]));
    }
    svg.PathEnd();
  });
  // Line ends need two points for their directions.
  if (Points.size() < 2) return;
  svg.SetDivisor(100);
  WriteLineEndSvg(svg, StartEnd, Points.front(), StartDirection(), PenWidth, EndSize, PenColor);
  WriteLineEndSvg(svg, EndEnd, Points.back(), EndDirection(), PenWidth, EndSize, PenColor);
}
