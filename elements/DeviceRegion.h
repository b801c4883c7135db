// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPolygon>
#include <QRegion>
#include <vector>

// A hit region in device pixels: the union of polygons, each filled with the winding rule.
// Kept as polygons so that hit tests need no pixel spans; ToRegion gives the platform region.
// The corners of all polygons share one list and each polygon keeps its box, because a
// frame selection builds the regions of thousands of elements in one go and mostly needs
// only the boxes.
class TDeviceRegion {
public:
  void AddPolygon(const QPolygon& polygon);
  void AddQuad(QPoint a, QPoint b, QPoint c, QPoint d);
  void AddRect(const QRect& r);
  void Unite(const TDeviceRegion& other);
  // Room for the given number of polygons and corners, so that building grows no lists.
  void Reserve(size_t parts, size_t points);
  bool Contains(QPoint p) const;
  bool IsEmpty() const { return Boxes.empty(); }
  QRect BoundingRect() const;
  QRegion ToRegion() const;
  // The polygons one by one, and their boxes as QPolygon::boundingRect gives them.
  int PartCount() const { return static_cast<int>(Boxes.size()); }
  QPolygon Part(int index) const;
  const QRect& PartBounds(int index) const { return Boxes[static_cast<size_t>(index)]; }

private:
  std::vector<QPoint> Points;
  // Where each polygon's corners end in Points.
  std::vector<int> Ends;
  std::vector<QRect> Boxes;

  void EndPart(size_t first);
};
