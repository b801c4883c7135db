// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointListElement.h"

#include "PointRecord.h"
#include "PointTransforms.h"
#include "SegmentRegion.h"
#include "ViewState.h"

#include <algorithm>

// Every point moves by the same offset. This covers all points, not only the outline.
void TPointListElement::MoveBy(TFloatPoint offset) {
  for (TFloatPoint& p : Points) {
    p.X += offset.X;
    p.Y += offset.Y;
  }
}

// The pointers point into Points and become invalid once Points is resized or replaced.
void TPointListElement::GetEditPoints(std::vector<TFloatPoint*>& points) {
  for (TFloatPoint& p : Points)
    points.push_back(&p);
}

// The same per-point transform is applied to every point, in list order.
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

// With no points the origin is a default point.
TFloatPoint TPointListElement::GetOrigin() const {
  return Points.empty() ? TFloatPoint{} : Points.front();
}

// Starting from the first point rather than from zero makes the rectangle enclose only real
// points. An empty list gives a default rectangle.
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

// Each point is converted by ToDevice, so the polygon holds integer device pixels.
QPolygon TPointListElement::DevicePoints() const {
  QPolygon polygon(static_cast<int>(Points.size()));
  for (size_t i = 0; i < Points.size(); ++i)
    polygon[static_cast<int>(i)] = View().ToDevice(Points[i]);
  return polygon;
}

// Both buffers belong to the calling thread and are reused. The returned reference is overwritten
// by that thread's next call.
const QPainterPath& TPointListElement::DevicePath(bool closed, Qt::FillRule fillRule) const {
  thread_local QPolygonF polygon;
  thread_local QPainterPath path;
  // Resizing a reused buffer usually keeps its memory, so repeated calls rarely allocate.
  polygon.resize(static_cast<qsizetype>(Points.size()));
  for (size_t i = 0; i < Points.size(); ++i)
    polygon[static_cast<qsizetype>(i)] = View().ToDevice(Points[i]);
  // A cleared path keeps its memory and starts over as a new one would.
  path.clear();
  path.setFillRule(fillRule);
  path.addPolygon(polygon);
  if (closed) path.closeSubpath();
  return path;
}

TDeviceRegion TPointListElement::GetSegmentRegion(bool wide, int index) const {
  TDeviceRegion region;
  AddSegmentRegion(region, wide, index);
  return region;
}

// Indexes out of range are ignored. The last index wraps to point 0: with 4 points, index 3 gives
// the segment from 3 to 0.
void TPointListElement::AddSegmentRegion(TDeviceRegion& region, bool wide, int index) const {
  if (index < 0 || static_cast<size_t>(index) >= Points.size()) return;
  const size_t next = static_cast<size_t>(index) + 1 < Points.size() ? index + 1 : 0;
  ::AddSegmentRegion(region, Points[index], Points[next], wide, PenWidth);
}

// Segments are tried from 0 upward with the narrow region, so the lowest matching index wins. The
// result is -1 when none matches.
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

// Each point is rounded in place. The readers use this for older file versions.
void TPointListElement::RoundPoints() {
  for (TFloatPoint& p : Points)
    p = RoundedPoint(p);
}
