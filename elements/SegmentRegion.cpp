// SPDX-License-Identifier: GPL-3.0-or-later
#include "SegmentRegion.h"

#include "ViewState.h"

TDeviceRegion SegmentRegion(TFloatPoint from, TFloatPoint to, bool wide, int32_t penWidth) {
  TDeviceRegion region;
  const QPoint a = ToIntPoint(from), b = ToIntPoint(to);
  const int h = View().HitTolerance(wide) + RoundUnit(penWidth / 2.0);
  // The band's ends are offset across the segment's slope so that it keeps its width.
  const bool risesRight = (b.x() < a.x()) != (b.y() < a.y());
  const int d = risesRight ? h : -h;
  auto device = [](int x, int y) {
    return View().ToDevice({static_cast<float>(x), static_cast<float>(y)});
  };
  region.AddPolygon(QPolygon({device(a.x() - h, a.y() - d), device(a.x() + h, a.y() + d),
                              device(b.x() + h, b.y() + d), device(b.x() - h, b.y() - d)}));
  for (QPoint p : {a, b}) {
    const QPoint tl = device(p.x() - h, p.y() - h), br = device(p.x() + h, p.y() + h);
    region.AddPolygon(QPolygon({tl, QPoint(br.x(), tl.y()), br, QPoint(tl.x(), br.y())}));
  }
  return region;
}
