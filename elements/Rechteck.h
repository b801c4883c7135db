// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClosedShape.h"

#include <array>

// A rectangle held as four free corners, so that it survives rotation, skewing and
// mirroring, with optional rounded corners set by a handle on the edge from C0 to C3.
class TRechteck : public TClosedShape {
public:
  TRechteck();

  // C0 ... C3 in outline order; a new rectangle runs top left, top right, bottom right,
  // bottom left.
  std::array<TFloatPoint, 4> Corners{};
  // Rounding / 2 from C0 along the edge towards C3.
  TFloatPoint RadiusHandle;
  // Each corner is cut back by Rounding / 2 along both edges; below 3 the corners are sharp.
  float Rounding = 0;

  // Makes the rectangle axis-aligned with C0 at (Left, Top), keeping its rounding.
  void SetFromRect(TFloatRect rect);
  // The rounding that the handle's place gives, clamped to the shorter edge.
  float RoundingFromHandle() const;
  // Where the handle belongs for a rounding.
  TFloatPoint HandleFromRounding(float rounding) const;
  // The outline in device pixels: the corners, or with a rounding of 3 or more, the cut
  // corners joined by curves whose control points lie on the corners.
  QPainterPath DeviceOutline(float rounding) const;
  // Where the diagonals cross, if they meet within whole units.
  std::optional<TFloatPoint> DiagonalCrossing() const;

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
  void WriteToStream(TStreamWriter& stream) const override;
  void ReadFromStream(TStreamReader& stream) override;
  TFloatPoint GetOrigin() const override { return Corners[0]; }
  void WriteSvg(TSVG& svg) const override;

private:
  // Applies a point transform to the corners and the handle; the rounding follows the handle.
  template <typename F> void TransformPoints(F transform);
};
