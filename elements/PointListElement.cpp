// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointListElement.h"

#include "PointRecord.h"
#include "PointTransforms.h"
#include "ViewState.h"

#include <algorithm>

void TPointListElement::MoveBy(TFloatPoint offset) {
  for (TFloatPoint& p : Points) {
    p.X += offset.X;
    p.Y += offset.Y;
  }
}

void TPointListElement::GetEditPoints(std::vector<TFloatPoint*>& points) {
  for (TFloatPoint& p : Points)
    points.push_back(&p);
}

void TPointListElement::ScaleAbout(TFloatPoint c, double fx, double fy) {
  for (TFloatPoint& p : Points)
    p = ScaledAbout(p, c, fx, fy);
}

void TPointListElement::SkewAbout(TFloatPoint c, double fx, double fy) {
  for (TFloatPoint& p : Points)
    p = SkewedAbout(p, c, fx, fy);
}

void TPointListElement::RotateAbout(TFloatPoint centre, double radians) {
  for (TFloatPoint& p : Points)
    p = RotatedAbout(p, centre, radians);
}

void TPointListElement::MirrorHorizontal(TFloatPoint c) {
  for (TFloatPoint& p : Points)
    p = MirroredHorizontally(p, c);
}

void TPointListElement::MirrorVertical(TFloatPoint c) {
  for (TFloatPoint& p : Points)
    p = MirroredVertically(p, c);
}

TFloatPoint TPointListElement::GetOrigin() const {
  return Points.empty() ? TFloatPoint{} : Points.front();
}

TFloatRect TPointListElement::PointBounds() const {
  if (Points.empty()) return {};
  TFloatRect r{Points[0].X, Points[0].Y, Points[0].X, Points[0].Y};
  for (const TFloatPoint& p : Points) {
    r.Left = std::min(r.Left, p.X);
    r.Top = std::min(r.Top, p.Y);
    r.Right = std::max(r.Right, p.X);
    r.Bottom = std::max(r.Bottom, p.Y);
  }
  return r;
}

QPolygon TPointListElement::DevicePoints() const {
  QPolygon polygon(static_cast<int>(Points.size()));
  for (size_t i = 0; i < Points.size(); ++i)
    polygon[static_cast<int>(i)] = View().ToDevice(Points[i]);
  return polygon;
}

TDeviceRegion TPointListElement::GetSegmentRegion(bool wide, int index) const {
  TDeviceRegion region;
  if (index < 0 || static_cast<size_t>(index) >= Points.size()) return region;
  const size_t next = static_cast<size_t>(index) + 1 < Points.size() ? index + 1 : 0;
  const QPoint a = ToIntPoint(Points[index]), b = ToIntPoint(Points[next]);
  const int h = View().HitTolerance(wide) + RoundUnit(PenWidth / 2.0);
  // The band's ends are offset across the segment's slope so that it keeps its width.
  const bool risesRight = (b.x() < a.x()) != (b.y() < a.y());
  const int d = risesRight ? h : -h;
  auto device = [](int x, int y) {
    return View().ToDevice({static_cast<float>(x), static_cast<float>(y)});
  };
  region.AddPolygon(QPolygon({device(a.x() - h, a.y() - d), device(a.x() + h, a.y() + d),
                              device(b.x() + h, b.y() + d), device(b.x() - h, b.y() - d)}));
  for (QPoint p : {a, b}) {
    const QPoint tl = device(p.x() - h, p.y() - h), br = device(p.x() + h, p.y() + h);
    region.AddPolygon(QPolygon({tl, QPoint(br.x(), tl.y()), br, QPoint(tl.x(), br.y())}));
  }
  return region;
}

int TPointListElement::FirstSegmentAt(QPoint device, int lastSegment) const {
  for (int i = 0; i <= lastSegment; ++i)
    if (GetSegmentRegion(false, i).Contains(device)) return i;
  return -1;
}

void TPointListElement::ReadPoints(TStreamReader& stream) {
  Points = ReadPointList(stream);
}

void TPointListElement::WritePoints(TStreamWriter& stream) const {
  WritePointList(stream, Points);
}

void TPointListElement::RoundPoints() {
  for (TFloatPoint& p : Points)
    p = RoundedPoint(p);
}
