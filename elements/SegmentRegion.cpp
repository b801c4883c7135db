// SPDX-License-Identifier: GPL-3.0-or-later
#include "SegmentRegion.h"

#include "ViewState.h"

// Builds a fresh region and fills it through AddSegmentRegion, so both functions give the same
// band.
TDeviceRegion SegmentRegion(TFloatPoint from, TFloatPoint to, bool wide, int32_t penWidth) {
  TDeviceRegion region;
  AddSegmentRegion(region, from, to, wide, penWidth);
  return region;
}

void AddSegmentRegion(TDeviceRegion& region, TFloatPoint from, TFloatPoint to, bool wide,
                      int32_t penWidth) {
  const QPoint a = ToIntPoint(from), b = ToIntPoint(to);
  const TViewState& view = View();
  const int h = view.HitTolerance(wide) + RoundUnit(penWidth / 2.0);
  // The band's ends are offset across the segment's slope so that it keeps its width.
  const bool risesRight = (b.x() < a.x()) != (b.y() < a.y());
  // Corners are offset along the diagonal that is perpendicular to the segment's slope. For
  // a=(0,0), b=(10,10), h=2: d=-2, corners (-2,2), (2,-2), (12,8), (8,12).
  const int d = risesRight ? h : -h;
  auto device = [&view](int x, int y) {
    return view.ToDevice({static_cast<float>(x), static_cast<float>(y)});
  };
  region.AddQuad(device(a.x() - h, a.y() - d), device(a.x() + h, a.y() + d),
                 device(b.x() + h, b.y() + d), device(b.x() - h, b.y() - d));
  // Squares at both ends cover the ends and the corners a near-level segment's slanted band leaves
  // open. Only two corners are converted; the other two are built from them.
  for (QPoint p : {a, b}) {
    const QPoint tl = device(p.x() - h, p.y() - h), br = device(p.x() + h, p.y() + h);
    region.AddQuad(tl, QPoint(br.x(), tl.y()), br, QPoint(tl.x(), br.y()));
  }
}
