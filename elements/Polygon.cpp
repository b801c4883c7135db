// SPDX-License-Identifier: GPL-3.0-or-later
#include "Polygon.h"

#include "DefaultStyles.h"
#include "DevicePixels.h"
#include "FileVersion.h"
#include "SVG.h"
#include "Stream.h"
#include "StyledPen.h"
#include "ViewState.h"

#include <QPainter>
#include <QPainterPath>

// The qualified call names this class's version, which then adds the shape defaults on top of the
// base style.
TPolygon::TPolygon() : TPointListElement(ekPolygon) {
  TPolygon::ApplyDefaultStyle();
}

// The base style is applied first, so the shape's own pattern and colours come from the current
// shape style.
void TPolygon::ApplyDefaultStyle() {
  TElement::ApplyDefaultStyle();
  const TShapeStyleDefaults& s = CurrentShapeStyle();
  Pattern = s.Pattern;
  TwoColored = s.TwoColored;
  SecondColor = s.SecondColor;
}

// The region is built from the anchor region, then every segment including the closing one from
// the last point to the first. The interior is added only when the polygon is filled and has at
// least three points.
TDeviceRegion TPolygon::GetRegion(bool wide) const {
  TDeviceRegion region = GetAnchorRegion();
  region.Reserve(3 * Points.size() + 1, 13 * Points.size());
  for (int i = 0; i < static_cast<int>(Points.size()); ++i)
    AddSegmentRegion(region, wide, i);
  if (!NoFill && Points.size() >= 3) region.AddPolygon(DevicePoints());
  return region;
}

void TPolygon::Draw(QPainter& canvas) const {
  if (!Visible || Points.empty()) return;
  const bool inverting = IsInvertingCanvas(canvas);
  const int width = DevicePenWidth();
  // A pattern outside 0 to 6 is drawn solid.
  const int pattern = (Pattern >= 0 && Pattern <= 6) ? Pattern : 0;
  // Without an outline a dragged polygon would vanish from the preview.
  const bool outline = !NoPen || inverting;
  // With NoPen the outline appears only on an inverting canvas, and then it is drawn thin in the
  // selection colour.
  const TColor outlineColor = NoPen ? SelectionColors().Outline : DrawPenColor();
  QBrush fill = NoFill ? QBrush(Qt::NoBrush) : MakeFillBrush(DrawFillColor(), FillStyle);

  {
    // The device-pixel scope ends before RestoreMapping is called below.
    const TDevicePixels pixels(canvas);
    // Hatches have a transparent background: Qt's pattern brushes never paint between lines.
    canvas.setBackgroundMode(Qt::TransparentMode);
    const QPainterPath& path = DevicePath(true, Qt::WindingFill);
    // The solid under-stroke shows only between dashes, so it is drawn for patterns alone; it
    // carries the fill when there is one. A polygon marked two-coloured with a solid outline
    // keeps its fill, as rectangles and circles do.
    const bool underStroke = TwoColored && !NoPen && pattern > 0;
    // With an under-stroke, the second colour is drawn solid with the fill. The patterned outline
    // then goes on top with no brush, so the fill is painted only once.
    if (underStroke) {
      canvas.setPen(MakeStyledPen(SecondColor, width, 0, PenWidth, true));
      canvas.setBrush(fill);
      canvas.drawPath(path);
    }
    if (outline) {
      canvas.setPen(NoPen ? QPen(ToQColor(outlineColor), 0)
                          : MakeStyledPen(outlineColor, width, pattern, PenWidth, true));
      canvas.setBrush(underStroke ? QBrush(Qt::NoBrush) : fill);
      canvas.drawPath(path);
    } else if (!NoFill) {
      // Without an outline the path is only filled.
      canvas.fillPath(path, fill);
    }
  }
  RestoreMapping(canvas);
}

TFloatRect TPolygon::GetBounds() const {
  TFloatRect r = PointBounds();
  if (View().BoundsWithPen) {
    // Bounds grow by half the pen width, rounded, and by at least 1 unit.
    const float grow = std::max(1, RoundUnit(PenWidth / 2.0));
    r = {r.Left - grow, r.Top - grow, r.Right + grow, r.Bottom + grow};
  }
  return r;
}

void TPolygon::WriteToStream(TStreamWriter& stream) const {
  WriteCommonRecord(stream);
  WritePoints(stream);
  stream.WriteBool(TwoColored);
  stream.WriteI32(SecondColor);
  stream.WriteI32(Pattern);
}

// The newer fields are reset first, so files before version 70 get the defaults, not values left
// from before.
void TPolygon::ReadFromStream(TStreamReader& stream) {
  ReadCommonRecord(stream);
  ReadPoints(stream);
  TwoColored = false;
  SecondColor = clRed;
  Pattern = 0;
  if (FileVersion >= 70) {
    TwoColored = stream.ReadBool();
    SecondColor = stream.ReadI32();
    Pattern = stream.ReadI32();
  }
  // Points from files before version 60 are rounded after reading.
  if (FileVersion < 60) RoundPoints();
}

// Fewer than three points give no segment. Otherwise the last index, size − 1, includes the
// closing segment.
int TPolygon::SegmentAt(QPoint device) const {
  if (Points.size() < 3) return -1;
  return FirstSegmentAt(device, static_cast<int>(Points.size()) - 1);
}

void TPolygon::WriteSvg(TSVG& svg) const {
  // The points are whole units with divisor 1, unlike the polyline's hundredths.
  svg.SetDivisor(1);
  std::vector<QPoint> points;
  points.reserve(Points.size());
  for (TFloatPoint p : Points)
    points.push_back(ToIntPoint(p));
  const TSvgPaint paint{.Width = PenWidth,
                        .Dash = Pattern,
                        .Stroke = !NoPen,
                        .Fill = !NoFill,
                        .StrokeColor = PenColor,
                        .FillColor = FillColor,
                        .FillStyle = FillStyle};
  // The same polygon is written once for each paint WriteTwoColored derives from the two-colour
  // setting.
  WriteTwoColored(paint, TwoColored, SecondColor,
                  [&](const TSvgPaint& p) { svg.Polygon(points, p); });
}
