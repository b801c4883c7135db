// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceRegion.h"

void TDeviceRegion::AddRect(const QRect& r) {
  Polygons.emplace_back(r, true);
}

void TDeviceRegion::Unite(const TDeviceRegion& other) {
  Polygons.insert(Polygons.end(), other.Polygons.begin(), other.Polygons.end());
}

bool TDeviceRegion::Contains(QPoint p) const {
  for (const QPolygon& polygon : Polygons)
    if (polygon.boundingRect().contains(p) && polygon.containsPoint(p, Qt::WindingFill))
      return true;
  return false;
}

QRect TDeviceRegion::BoundingRect() const {
  QRect box;
  for (const QPolygon& polygon : Polygons)
    box |= polygon.boundingRect();
  return box;
}

QRegion TDeviceRegion::ToRegion() const {
  QRegion region;
  for (const QPolygon& polygon : Polygons)
    region += QRegion(polygon, Qt::WindingFill);
  return region;
}
