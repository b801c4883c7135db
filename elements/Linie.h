// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Polyline.h"

// A straight line of older files. It lives only while its record is read; the reader then
// puts a two-point open polyline in its place (LineToPolyline).
class TLinie : public TPointListElement {
public:
  TLinie();

  TDeviceRegion GetRegion(bool wide) const override;
  void Draw(QPainter& canvas) const override;
  TFloatRect GetBounds() const override { return PointBounds(); }
  void WriteToStream(TStreamWriter& stream) const override;
  void ReadFromStream(TStreamReader& stream) override;
};

// The open polyline that takes a read line's place, with the line's style and points.
std::unique_ptr<TPolyline> LineToPolyline(const TLinie& line);
