// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PointListElement.h"

// A closed, optionally filled polygon with a patterned outline.
class TPolygon : public TPointListElement {
public:
  TPolygon();

  // When set and the outline is patterned, SecondColor is drawn solid beneath the dashes.
  bool TwoColored = false;
  TColor SecondColor = clRed;
  // Values 0 to 6 are drawn. Any other value is drawn as 0, solid.
  int32_t Pattern = 0;

  TDeviceRegion GetRegion(bool wide) const override;
  void Draw(QPainter& canvas) const override;
  TFloatRect GetBounds() const override;
  void WriteToStream(TStreamWriter& stream) const override;
  void ReadFromStream(TStreamReader& stream) override;
  void ApplyDefaultStyle() override;
  // Returns -1 for fewer than three points. The closing segment counts.
  int SegmentAt(QPoint device) const override;
  void WriteSvg(TSVG& svg) const override;
};
