// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClosedShape.h"

// A circle, ellipse or arc, held as a closed ring of control points of a smooth curve of
// quadratic pieces, so that it survives rotation, skewing and mirroring. Two handles on the
// outline cut it down to the arc that runs counter-clockwise from ArcStart to ArcEnd.
class TKreis : public TClosedShape {
public:
  TKreis();

  // The ring, counter-clockwise on the page; the curve runs through the midpoints of
  // neighbouring control points.
  std::vector<TFloatPoint> Points;
  TFloatPoint Centre;
  TFloatPoint ArcStart;
  TFloatPoint ArcEnd;
  // Angles of ArcStart and ArcEnd seen from Centre: radians counter-clockwise, Y up.
  float StartAngle = 0;
  float EndAngle = 2.0f;

  // Builds a ring of 32 points for the ellipse in the box; a box without width or height
  // leaves the circle as it is.
  void SetFromRect(float left, float top, float right, float bottom);
  // No arc is cut away: the handles are less than 0.05 radians apart.
  bool IsFull() const;
  // Full, and as wide as high.
  bool IsTrueCircle() const;
  // Where a ray from the centre in the direction `angle` leaves the control polygon.
  TFloatPoint OutlinePoint(double angle) const;
  // The control points of the visible outline: all of them for a full circle; for an arc the
  // outline point at the start, the control points within the arc, and the one at the end.
  std::vector<TFloatPoint> ArcPoints() const;
  // The outline flattened to device pixels; closed for a full circle, open for an arc.
  QPolygon DeviceOutline() const;

  TDeviceRegion GetRegion(bool wide) const override;
  void Draw(QPainter& canvas) const override;
  void MoveBy(TFloatPoint offset) override;
  TFloatRect GetBounds() const override;
  void GetEditPoints(std::vector<TFloatPoint*>& points) override;
  void ScaleAbout(TFloatPoint centre, double fx, double fy) override;
  void SkewAbout(TFloatPoint centre, double fx, double fy) override;
  void PointsChanged() override;
  void RotateAbout(TFloatPoint centre, double radians) override;
  void MirrorHorizontal(TFloatPoint centre) override;
  void MirrorVertical(TFloatPoint centre) override;
  TDeviceRegion GetAnchorRegion() const override;
  void WriteToStream(TStreamWriter& stream) const override;
  void ReadFromStream(TStreamReader& stream) override;
  // The left of the outline and its top.
  TFloatPoint GetOrigin() const override;
  bool SnapToPoint(TFloatPoint& point) override;
  void AddSnapPoints(std::vector<TFloatPoint*>& points) override;
  void WriteSvg(TSVG& svg) const override;

private:
  // The outline as a path; an open arc is closed when asked.
  QPainterPath OutlinePath(bool closed) const;
  // Puts the handles onto the outline at the stored angles.
  void PlaceArcHandles();
  // Applies a point transform to every point the circle owns.
  template <typename F> void TransformPoints(F transform);
};
