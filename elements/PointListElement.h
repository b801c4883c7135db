// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <QPainterPath>
#include <QPolygon>

// An element made of an ordered list of points that every transform applies to one by one:
// the base of open polylines, closed polygons and Bezier curves.
class TPointListElement : public TElement {
public:
  using TElement::TElement;

  std::vector<TFloatPoint> Points;

  void MoveBy(TFloatPoint offset) override;
  void GetEditPoints(std::vector<TFloatPoint*>& points) override;
  void ScaleAbout(TFloatPoint centre, double fx, double fy) override;
  void SkewAbout(TFloatPoint centre, double fx, double fy) override;
  void RotateAbout(TFloatPoint centre, double radians) override;
  void MirrorHorizontal(TFloatPoint centre) override;
  void MirrorVertical(TFloatPoint centre) override;
  TFloatPoint GetOrigin() const override;

  // The region around the segment from point i to point i + 1 (or to point 0 after the last).
  virtual TDeviceRegion GetSegmentRegion(bool wide, int index) const;
  // The same region added to the given one.
  void AddSegmentRegion(TDeviceRegion& region, bool wide, int index) const;

protected:
  // Minimum and maximum over all points, normalised.
  TFloatRect PointBounds() const;
  // The points as device pixels.
  QPolygon DevicePoints() const;
  // The points as a path in device pixels, closed or open, for drawing. A page draws thousands
  // of them, so the path is built in buffers that the calling thread keeps: it holds until the
  // thread asks for the next one.
  const QPainterPath& DevicePath(bool closed, Qt::FillRule fillRule) const;
  // The last-index field and the points after it.
  void ReadPoints(TStreamReader& stream);
  void WritePoints(TStreamWriter& stream) const;
  void RoundPoints();
  // First segment among 0 .. lastSegment whose region holds the device point.
  int FirstSegmentAt(QPoint device, int lastSegment) const;
};
