// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceRegion.h"

#include <algorithm>

// The box includes its right and bottom corners, as QPolygon::boundingRect gives it. A part
// without points gets a null rect, which the union in BoundingRect passes over.
void TDeviceRegion::EndPart(size_t first) {
  QRect box;
  if (first < Points.size()) {
    int left = Points[first].x(), right = left, top = Points[first].y(), bottom = top;
    for (size_t i = first + 1; i < Points.size(); ++i) {
      left = std::min(left, Points[i].x());
      right = std::max(right, Points[i].x());
      top = std::min(top, Points[i].y());
      bottom = std::max(bottom, Points[i].y());
    }
    box = QRect(QPoint(left, top), QPoint(right, bottom));
  }
  // Ends and Boxes gain one entry per part together, so PartCount may count either.
  Ends.push_back(static_cast<int>(Points.size()));
  Boxes.push_back(box);
}

void TDeviceRegion::AddPolygon(const QPolygon& polygon) {
  const size_t first = Points.size();
  Points.insert(Points.end(), polygon.begin(), polygon.end());
  EndPart(first);
}

void TDeviceRegion::AddQuad(QPoint a, QPoint b, QPoint c, QPoint d) {
  const size_t first = Points.size();
  Points.insert(Points.end(), {a, b, c, d});
  EndPart(first);
}

void TDeviceRegion::AddRect(const QRect& r) {
  // The corners of QPolygon(r, true): the right and bottom ones lie one pixel beyond r.
  const size_t first = Points.size();
  // Example: r at (10, 20) of size 4 × 3 reaches (14, 23), and the first corner is repeated to
  // close the polygon.
  const int right = r.x() + r.width(), bottom = r.y() + r.height();
  Points.insert(Points.end(), {QPoint(r.x(), r.y()), QPoint(right, r.y()), QPoint(right, bottom),
                               QPoint(r.x(), bottom), QPoint(r.x(), r.y())});
  EndPart(first);
}

void TDeviceRegion::Unite(const TDeviceRegion& other) {
  // The other region's ends count from its own list, so they move by the points already here: with
  // 5 points, ends {4, 9} become {9, 14}.
  const int offset = static_cast<int>(Points.size());
  Points.insert(Points.end(), other.Points.begin(), other.Points.end());
  for (int end : other.Ends)
    Ends.push_back(end + offset);
  Boxes.insert(Boxes.end(), other.Boxes.begin(), other.Boxes.end());
}

// The room is added to what is already held.
void TDeviceRegion::Reserve(size_t parts, size_t points) {
  Points.reserve(Points.size() + points);
  Ends.reserve(Ends.size() + parts);
  Boxes.reserve(Boxes.size() + parts);
}

QPolygon TDeviceRegion::Part(int index) const {
  const auto i = static_cast<size_t>(index);
  // A part runs from the previous part's end to its own; index must be below PartCount.
  const int first = i == 0 ? 0 : Ends[i - 1];
  return QPolygon(QList<QPoint>(Points.begin() + first, Points.begin() + Ends[i]));
}

bool TDeviceRegion::Contains(QPoint p) const {
  // Only a polygon whose box holds the point is worth building for the exact test.
  for (int i = 0; i < PartCount(); ++i)
    if (PartBounds(i).contains(p) && Part(i).containsPoint(p, Qt::WindingFill)) return true;
  return false;
}

QRect TDeviceRegion::BoundingRect() const {
  QRect box;
  for (const QRect& part : Boxes)
    box |= part;
  return box;
}

// Each part becomes a winding-filled QRegion, and the parts are united one at a time.
QRegion TDeviceRegion::ToRegion() const {
  QRegion region;
  for (int i = 0; i < PartCount(); ++i)
    region += QRegion(Part(i), Qt::WindingFill);
  return region;
}
