// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClosedShape.h"

#include "DefaultStyles.h"
#include "DevicePixels.h"
#include "FileVersion.h"
#include "Stream.h"
#include "StyledPen.h"
#include "ViewState.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>

void TClosedShape::ApplyDefaultStyle() {
  TElement::ApplyDefaultStyle();
  const TShapeStyleDefaults& s = CurrentShapeStyle();
  Pattern = s.Pattern;
  TwoColored = s.TwoColored;
  SecondColor = s.SecondColor;
}

void TClosedShape::DrawShape(QPainter& canvas, std::optional<TFloatPoint> centre, bool roundPen,
                             const TOutlineBuilder& outline) const {
  const bool inverting = IsInvertingCanvas(canvas);
  const int width = DevicePenWidth();
  const int pattern = (Pattern >= 0 && Pattern <= 6) ? Pattern : 0;
  const QBrush fill = NoFill ? QBrush(Qt::NoBrush) : MakeFillBrush(DrawFillColor(), FillStyle);

  {
    const TDevicePixels pixels(canvas);
    if (inverting && centre) DrawCentreMark(canvas, View().ToDevice(*centre));
    // Printed and exported hatches must not cover what lies beneath; on screen the page
    // decides the background.
    if (View().OutputMode && !NoFill && IsHatch(FillStyle))
      canvas.setBackgroundMode(Qt::TransparentMode);

    // The solid under-stroke shows only between dashes, so it is drawn for patterns alone.
    const bool underStroke = TwoColored && !NoPen && pattern > 0;
    if (underStroke) {
      canvas.setPen(MakeStyledPen(SecondColor, width, 0, PenWidth, roundPen));
      canvas.setBrush(fill);
      canvas.drawPath(outline(!NoFill));
    }
    // The fill goes with the under-stroke when there is one, else with the outline: a shape
    // marked two-coloured with a solid outline keeps its fill.
    const QPainterPath path = outline(underStroke && !NoFill);
    if (!NoPen) {
      canvas.setPen(MakeStyledPen(DrawPenColor(), width, pattern, PenWidth, roundPen));
      canvas.setBrush(underStroke ? QBrush(Qt::NoBrush) : fill);
      canvas.drawPath(path);
    } else if (inverting) {
      // Without an outline a dragged shape would vanish from the preview.
      canvas.setPen(QPen(ToQColor(SelectionColors().Outline), 0));
      canvas.setBrush(fill);
      canvas.drawPath(path);
    } else if (!NoFill) {
      canvas.fillPath(path, fill);
    }
  }
  RestoreMapping(canvas);
}

TDeviceRegion TClosedShape::ShapeRegion(bool wide, const QPainterPath& band,
                                        const QPainterPath& interior) const {
  TDeviceRegion region = GetAnchorRegion();
  QPainterPathStroker stroker;
  stroker.setWidth(std::max(1, View().DeviceLength(PenWidth + 2.0 * View().HitTolerance(wide))));
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  // The stroke's outer and inner edges come back as one polygon each time they overlap, so
  // the winding rule keeps the inside of the band empty.
  for (const QPolygonF& polygon : stroker.createStroke(band).toFillPolygons())
    region.AddPolygon(polygon.toPolygon());
  if (!NoFill)
    for (const QPolygonF& polygon : interior.toFillPolygons())
      region.AddPolygon(polygon.toPolygon());
  return region;
}

TFloatRect TClosedShape::BoundsOf(const std::vector<TFloatPoint>& points) const {
  if (points.empty()) return {};
  TFloatRect r{points[0].X, points[0].Y, points[0].X, points[0].Y};
  for (const TFloatPoint& p : points) {
    r.Left = std::min(r.Left, p.X);
    r.Top = std::min(r.Top, p.Y);
    r.Right = std::max(r.Right, p.X);
    r.Bottom = std::max(r.Bottom, p.Y);
  }
  if (View().BoundsWithPen) {
    const float grow = std::max(1, RoundUnit(PenWidth / 2.0));
    r = {r.Left - grow, r.Top - grow, r.Right + grow, r.Bottom + grow};
  }
  return r;
}

void TClosedShape::ReadShapeStyle(TStreamReader& stream) {
  TwoColored = false;
  SecondColor = clRed;
  Pattern = 0;
  if (FileVersion >= 70) {
    TwoColored = stream.ReadBool();
    SecondColor = stream.ReadI32();
    Pattern = stream.ReadI32();
  }
}

void TClosedShape::WriteShapeStyle(TStreamWriter& stream) const {
  stream.WriteBool(TwoColored);
  stream.WriteI32(SecondColor);
  stream.WriteI32(Pattern);
}

void DrawCentreMark(QPainter& canvas, QPoint c) {
  const int a = std::max(3, RoundUnit(4 * View().ZoomX));
  canvas.setPen(QPen(Qt::black, 0));
  canvas.drawLine(c.x(), c.y() - a, c.x(), c.y() + a);
  canvas.drawLine(c.x() + a, c.y(), c.x() - a, c.y());
}
