// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PointListElement.h"

// An open polyline with optional line ends, a dash pattern and an optional second colour
// under the dashes: the wiring of a diagram.
class TPolyline : public TPointListElement {
public:
  TPolyline();

  bool TwoColored = false;
  TColor SecondColor = clRed;
  uint8_t StartEnd = 0;
  uint8_t EndEnd = 0;
  int32_t EndSize = 0;

  TDeviceRegion GetRegion(bool wide) const override;
  void Draw(QPainter& canvas) const override;
  TFloatRect GetBounds() const override;
  void WriteToStream(TStreamWriter& stream) const override;
  void ReadFromStream(TStreamReader& stream) override;
  void ApplyDefaultStyle() override;
  bool SnapToPoint(TFloatPoint& point) override;
  void AddSnapPoints(std::vector<TFloatPoint*>& points) override;
  int SegmentAt(QPoint device) const override;
  void WriteSvg(TSVG& svg) const override;

  // Directions of the line ends (counter-clockwise radians, Y up): from the second point to
  // the first, and from the next-to-last to the last.
  double StartDirection() const { return Angle(Points[1], Points[0]); }
  double EndDirection() const { return Angle(Points[Points.size() - 2], Points.back()); }
};
