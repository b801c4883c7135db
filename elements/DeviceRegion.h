// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPolygon>
#include <QRegion>
#include <vector>

// A hit region in device pixels: the union of polygons, each filled with the winding rule.
// Kept as polygons so that hit tests need no pixel spans; ToRegion gives the platform region.
class TDeviceRegion {
public:
  void AddPolygon(QPolygon polygon) { Polygons.push_back(std::move(polygon)); }
  void AddRect(const QRect& r);
  void Unite(const TDeviceRegion& other);
  bool Contains(QPoint p) const;
  bool IsEmpty() const { return Polygons.empty(); }
  QRect BoundingRect() const;
  QRegion ToRegion() const;
  const std::vector<QPolygon>& Parts() const { return Polygons; }

private:
  std::vector<QPolygon> Polygons;
};
