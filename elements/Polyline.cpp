// SPDX-License-Identifier: GPL-3.0-or-later
#include "Polyline.h"

#include "DefaultStyles.h"
#include "DevicePixels.h"
#include "FileVersion.h"
#include "LineEnds.h"
#include "SVG.h"
#include "Stream.h"
#include "StyledPen.h"
#include "ViewState.h"

#include <QPainter>
#include <QPainterPath>

// The qualified call names this class's version, which takes the current line style.
TPolyline::TPolyline() : TPointListElement(ekPolyline) {
  TPolyline::ApplyDefaultStyle();
}

void TPolyline::ApplyDefaultStyle() {
  ApplyCurrentLineStyle(*this);
}

// Segments run only between neighbouring points, with none from the last back to the first. A quad
// is added for each line end that has a style.
TDeviceRegion TPolyline::GetRegion(bool wide) const {
  TDeviceRegion region = GetAnchorRegion();
  region.Reserve(3 * Points.size() + 2, 12 * Points.size() + 8);
  for (int i = 0; i + 1 < static_cast<int>(Points.size()); ++i)
    AddSegmentRegion(region, wide, i);
  if (Points.size() >= 2) {
    auto addQuad = [&](int style, TFloatPoint end, double direction) {
      // Style 0 means no line end.
      if (style == 0) return;
      QPolygon polygon;
      for (TFloatPoint p : LineEndQuad(style, end, direction, PenWidth, EndSize))
        polygon << View().ToDevice(p);
      region.AddPolygon(polygon);
    };
    addQuad(StartEnd, Points.front(), StartDirection());
    addQuad(EndEnd, Points.back(), EndDirection());
  }
  return region;
}

void TPolyline::Draw(QPainter& canvas) const {
  if (!Visible || Points.size() < 2) return;
  // A line style above 6 is drawn as solid, 0.
  const int style = LineStyle > 6 ? 0 : LineStyle;
  const int width = DevicePenWidth();
  {
    const TDevicePixels pixels(canvas);
    canvas.setBrush(Qt::NoBrush);
    const QPainterPath& path = DevicePath(false, Qt::OddEvenFill);
    // The solid second-colour stroke shows only between dashes, so it is drawn only for patterned
    // styles.
    if (TwoColored && style != 0) {
      canvas.setPen(MakeStyledPen(SecondColor, width, 0, PenWidth, true));
      canvas.drawPath(path);
    }
    canvas.setPen(MakeStyledPen(DrawPenColor(), width, style, PenWidth, true));
    canvas.drawPath(path);
    // Line ends take the pen colour and device width of the main stroke.
    if (StartEnd != 0)
      DrawLineEnd(canvas, StartEnd, Points.front(), StartDirection(), PenWidth, EndSize,
                  DrawPenColor(), width);
    if (EndEnd != 0)
      DrawLineEnd(canvas, EndEnd, Points.back(), EndDirection(), PenWidth, EndSize, DrawPenColor(),
                  width);
  }
  RestoreMapping(canvas);
}

TFloatRect TPolyline::GetBounds() const {
  TFloatRect r = PointBounds();
  if (View().BoundsWithPen) {
    const float grow = std::max(1, RoundUnit(PenWidth / 2.0));
    r = {r.Left - grow, r.Top - grow, r.Right + grow, r.Bottom + grow};
  }
  // The directions cost an arc tangent each; most lines have no ends to widen by.
  if (Points.size() >= 2 && StartEnd != 0)
    WidenByLineEnd(r, StartEnd, Points.front(), StartDirection(), PenWidth, EndSize);
  if (Points.size() >= 2 && EndEnd != 0)
    WidenByLineEnd(r, EndEnd, Points.back(), EndDirection(), PenWidth, EndSize);
  return r;
}

void TPolyline::WriteToStream(TStreamWriter& stream) const {
  WriteCommonRecord(stream);
  WritePoints(stream);
  stream.WriteI32(SecondColor);
  stream.WriteBool(TwoColored);
  stream.WriteU8(StartEnd);
  stream.WriteU8(EndEnd);
  stream.WriteI32(EndSize);
}

// Fields missing from older files are reset to defaults first. Version 50 added the second colour.
// Version 60 added the line ends, and only older points are rounded.
void TPolyline::ReadFromStream(TStreamReader& stream) {
  ReadCommonRecord(stream);
  ReadPoints(stream);
  SecondColor = clRed;
  TwoColored = false;
  StartEnd = 0;
  EndEnd = 0;
  EndSize = 1;
  if (FileVersion >= 50) {
    SecondColor = stream.ReadI32();
    TwoColored = stream.ReadBool();
  }
  if (FileVersion >= 60) {
    StartEnd = stream.ReadU8();
    EndEnd = stream.ReadU8();
    EndSize = stream.ReadI32();
  } else {
    RoundPoints();
  }
}

// The point is changed only when a candidate lies within the zoom-scaled distance. With
// ComponentSnap only the two ends are tried. Otherwise the first near point in list order wins.
bool TPolyline::SnapToPoint(TFloatPoint& point) {
  auto trySnap = [&](TFloatPoint candidate) {
    if (!IsNear(candidate, point, View().ZoomX)) return false;
    point = candidate;
    return true;
  };
  if (Points.empty()) return false;
  if (View().ComponentSnap) return trySnap(Points.front()) || trySnap(Points.back());
  for (TFloatPoint p : Points)
    if (trySnap(p)) return true;
  return false;
}

void TPolyline::AddSnapPoints(std::vector<TFloatPoint*>& points) {
  GetEditPoints(points);
}

// Segments run from 0 to size − 2, with no closing one. With five points they are 0 to 3. Fewer
// than three points report none.
int TPolyline::SegmentAt(QPoint device) const {
  if (Points.size() < 3) return -1;
  return FirstSegmentAt(device, static_cast<int>(Points.size()) - 2);
}

// Points are written in hundredths, with divisor 100.
void TPolyline::WriteSvg(TSVG& svg) const {
  svg.SetDivisor(100);
  std::vector<QPoint> points;
  points.reserve(Points.size());
  for (TFloatPoint p : Points)
    points.push_back(InHundredths(p));
  const TSvgPaint paint{
      .Width = PenWidth, .Dash = LineStyle, .Stroke = !NoPen, .StrokeColor = PenColor};
  WriteTwoColored(paint, TwoColored, SecondColor, [&](const TSvgPaint& p) {
    svg.Polyline(points, p.Width, p.Dash, p.StrokeColor);
  });
  // A line end needs a neighbour to point away from.
  if (Points.size() < 2) return;
  // The ends are written in the pen colour, never the second colour.
  WriteLineEndSvg(svg, StartEnd, Points.front(), StartDirection(), PenWidth, EndSize, PenColor);
  WriteLineEndSvg(svg, EndEnd, Points.back(), EndDirection(), PenWidth, EndSize, PenColor);
}
