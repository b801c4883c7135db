// SPDX-License-Identifier: GPL-3.0-or-later
#include "Loetpunkt.h"

#include "DefaultStyles.h"
#include "SVG.h"
#include "Stream.h"
#include "ViewState.h"

#include <QPainter>
#include <QPainterPath>
#include <numbers>

TLoetpunkt::TLoetpunkt() : TElement(ekLoetpunkt) {
  // By default the dot is a black disc with no outline.
  NoPen = true;
  NoFill = false;
  FillColor = clBlack;
  FillStyle = 0;
  PenColor = clBlack;
  PenWidth = 2;
  LineStyle = 0;
}

TDeviceRegion TLoetpunkt::GetRegion(bool wide) const {
  const TFloatRect b = GetBounds();
  // The ellipse grows by the hit tolerance plus half the pen width. For example, pen width 2 adds
  // RoundUnit(1.0) to the tolerance on each side of the 12-unit box.
  const float grow = static_cast<float>(View().HitTolerance(wide) + RoundUnit(PenWidth / 2.0));
  const QRect box =
      View().ToDeviceRect({b.Left - grow, b.Top - grow, b.Right + grow, b.Bottom + grow});
  QPainterPath ellipse;
  ellipse.addEllipse(QRectF(box));
  TDeviceRegion region;
  // The ellipse is flattened to a polygon because the region is built from polygons.
  region.AddPolygon(ellipse.toFillPolygon().toPolygon());
  return region;
}

void TLoetpunkt::Draw(QPainter& canvas) const {
  if (!Visible) return;
  canvas.save();
  // Positions are converted to device pixels by View(), so drawing happens without the painter's
  // transform. restore and RestoreMapping then return the painter to its state before the draw.
  canvas.resetTransform();
  const TColor pen = DrawPenColor();
  // A selected dot is filled with the selection outline colour instead of its own fill.
  const TColor fill = Selected ? SelectionColors().Outline : FillColor;
  if (NoPen)
    canvas.setPen(Qt::NoPen);
  else
    canvas.setPen(QPen(ToQColor(pen), DevicePenWidth()));
  canvas.setBrush(NoFill ? QBrush(Qt::NoBrush) : QBrush(ToQColor(fill)));
  const QPoint c = View().ToDevice(Centre);
  const int r = View().DeviceLength(Radius);
  // The platform ellipse from (x - r, y - r) to (x + r + 1, y + r + 1) excludes its right
  // and bottom edge; Qt's rectangle of width 2r + 1 covers the same pixels.
  canvas.drawEllipse(QRect(c.x() - r, c.y() - r, 2 * r + 1, 2 * r + 1));
  canvas.restore();
  RestoreMapping(canvas);
}

void TLoetpunkt::MoveBy(TFloatPoint offset) {
  Centre.X += offset.X;
  Centre.Y += offset.Y;
}

TFloatRect TLoetpunkt::GetBounds() const {
  return {Centre.X - Radius, Centre.Y - Radius, Centre.X + Radius, Centre.Y + Radius};
}

void TLoetpunkt::ScaleAbout(TFloatPoint c, double fx, double fy) {
  // Only the centre moves; the radius is a constant and never scales. For example, c = (0, 0),
  // Centre = (10, 5), fx = 2 and fy = 1 give (20, 5).
  Centre = {static_cast<float>(c.X - (c.X - Centre.X) * fx),
            static_cast<float>(c.Y - (c.Y - Centre.Y) * fy)};
}

void TLoetpunkt::SkewAbout(TFloatPoint c, double fx, double fy) {
  // Both coordinates are computed from the old centre before the assignment. For example, c = (0,
  // 0), Centre = (10, 5) and fx = fy = 0.5 give (12.5, 10).
  Centre = {static_cast<float>(Centre.X + (Centre.Y - c.Y) * fx),
            static_cast<float>(Centre.Y + (Centre.X - c.X) * fy)};
}

void TLoetpunkt::RotateAbout(TFloatPoint centre, double radians) {
  // RotatePoint is passed degrees, so the radians are converted first.
  Centre = RotatePoint(Centre, centre, radians * 180 / std::numbers::pi);
}

void TLoetpunkt::WriteToStream(TStreamWriter& stream) const {
  WriteCommonRecord(stream);
  stream.WritePoint(Centre);
}

void TLoetpunkt::ReadFromStream(TStreamReader& stream) {
  ReadCommonRecord(stream);
  Centre = stream.ReadPoint();
}

bool TLoetpunkt::SnapToPoint(TFloatPoint& point) {
  // If the point is not near the centre at the current zoom, it stays unchanged and false is
  // returned.
  if (!IsNear(Centre, point, View().ZoomX)) return false;
  point = Centre;
  return true;
}

void TLoetpunkt::WriteSvg(TSVG& svg) const {
  // Divisor 1 writes the centre and radius in whole units, unlike line ends, which use hundredths.
  svg.SetDivisor(1);
  svg.Circle(ToIntPoint(Centre), Radius,
             {.Width = PenWidth,
              .Dash = 0,
              .Stroke = !NoPen,
              .Fill = !NoFill,
              .StrokeColor = PenColor,
              .FillColor = FillColor});
}
