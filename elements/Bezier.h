// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PointListElement.h"

#include <QPainterPath>

// An open chain of cubic Bezier segments with the look of an open polyline: dash pattern,
// second colour under the dashes and line ends. The points run anchor, control, control,
// anchor, ...; only 3k + 1 points form k whole segments, and surplus points draw nothing.
class TBezier : public TPointListElement {
public:
  TBezier();

  bool TwoColored = false;
  TColor SecondColor = clRed;
  uint8_t StartEnd = 0;
  uint8_t EndEnd = 0;
  int32_t EndSize = 0;

  // How many points form whole segments: 3k + 1, or 0 when there is no curve.
  size_t CurvePointCount() const;
  // The curve in device pixels; empty with three points or fewer.
  QPainterPath DeviceCurve() const;

  TDeviceRegion GetRegion(bool wide) const override;
  void Draw(QPainter& canvas) const override;
  // The box of the hit region in drawing units, or of the control points while the view
  // asks for plain bounds.
  TFloatRect GetBounds() const override;
  QRect GetScreenRect() const override;
  void WriteToStream(TStreamWriter& stream) const override;
  void ReadFromStream(TStreamReader& stream) override;
  void ApplyDefaultStyle() override;
  bool SnapToPoint(TFloatPoint& point) override;
  void AddSnapPoints(std::vector<TFloatPoint*>& points) override;
  void WriteSvg(TSVG& svg) const override;

private:
  // Directions of the line ends (counter-clockwise radians, Y up): from the second point to
  // the first, and from the next-to-last to the last.
  double StartDirection() const { return Angle(Points[1], Points[0]); }
  double EndDirection() const { return Angle(Points[Points.size() - 2], Points.back()); }
};
