// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

// A connection dot: a small black disc marking a junction of wires, which other elements
// snap to. Its radius is the same for every dot and does not scale.
class TLoetpunkt : public TElement {
public:
  TLoetpunkt();

  static constexpr int32_t Radius = 6;
  TFloatPoint Centre;

  TDeviceRegion GetRegion(bool wide) const override;
  void Draw(QPainter& canvas) const override;
  void MoveBy(TFloatPoint offset) override;
  TFloatRect GetBounds() const override;
  void GetEditPoints(std::vector<TFloatPoint*>&) override {}
  void ScaleAbout(TFloatPoint centre, double fx, double fy) override;
  void SkewAbout(TFloatPoint centre, double fx, double fy) override;
  void RotateAbout(TFloatPoint centre, double radians) override;
  void MirrorHorizontal(TFloatPoint centre) override { Centre.X = 2 * centre.X - Centre.X; }
  void MirrorVertical(TFloatPoint centre) override { Centre.Y = 2 * centre.Y - Centre.Y; }
  TDeviceRegion GetAnchorRegion() const override { return {}; }
  void WriteToStream(TStreamWriter& stream) const override;
  void ReadFromStream(TStreamReader& stream) override;
  TFloatPoint GetOrigin() const override { return Centre; }
  bool SnapToPoint(TFloatPoint& point) override;
  void AddSnapPoints(std::vector<TFloatPoint*>& points) override { points.push_back(&Centre); }
  void WriteSvg(TSVG& svg) const override;
};
