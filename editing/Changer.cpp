// SPDX-License-Identifier: GPL-3.0-or-later
#include "Changer.h"

#include <QPainter>
#include <algorithm>

bool TChanger::Load(TElement* element) {
  Points.clear();
  Element = element;
  if (element) element->GetEditPoints(Points);
  // An element without edit points counts as no element.
  if (Points.empty()) Element = nullptr;
  // Hot is kept only while it still names a handle after the count changed.
  if (Hot >= HandleCount()) Hot = -1;
  return Element != nullptr;
}

void TChanger::Clear() {
  Element = nullptr;
  Points.clear();
  Hot = -1;
}

bool TChanger::HasSegments() const {
  return Element && (Element->Kind == ekPolyline || Element->Kind == ekPolygon);
}

int TChanger::HandleCount() const {
  const int n = NodeCount();
  if (!HasSegments() || n < 2) return n;
  // A polyline of n nodes has n-1 segments, a polygon n with the closing one: 4 nodes give 7
  // handles on a polyline and 8 on a polygon.
  return Element->Kind == ekPolygon ? 2 * n : 2 * n - 1;
}

QPoint TChanger::HandleCentre(int handle, const TPageMapping& mapping) const {
  if (IsNode(handle)) return mapping.ToDevice(*Points[static_cast<size_t>(handle)]);
  const int n = NodeCount();
  const int segment = SegmentOf(handle);
  // `% n` wraps the closing segment of a polygon back to node 0.
  return mapping.ToDevice(MidPoint(*Points[static_cast<size_t>(segment)],
                                   *Points[static_cast<size_t>((segment + 1) % n)]));
}

int TChanger::SegmentRadius(const TPageMapping& mapping, bool hot) const {
  // Half the pen width in device pixels, rounded and kept within 3..8: pen 4 at zoom 2 gives 4;
  // the hot handle doubles it.
  const int radius = std::clamp(RoundUnit(Element->PenWidth * mapping.ZoomX / 2), 3, 8);
  return hot ? 2 * radius : radius;
}

QRect TChanger::HandleRect(int handle, const TPageMapping& mapping) const {
  const QPoint c = HandleCentre(handle, mapping);
  const int half =
      IsNode(handle) ? (handle == Hot ? HotHalf : NodeHalf) : SegmentRadius(mapping, handle == Hot);
  return QRect(c.x() - half, c.y() - half, 2 * half, 2 * half);
}

int TChanger::HandleAt(QPoint device, const TPageMapping& mapping) const {
  int hit = -1;
  // Later nodes overwrite `hit`, so the last overlapping node wins.
  for (int i = 0; i < NodeCount(); ++i)
    if (HandleRect(i, mapping).contains(device)) hit = i;
  if (hit >= 0) return hit;
  // Segment handles are tried only when no node was hit.
  for (int i = NodeCount(); i < HandleCount(); ++i)
    if (HandleRect(i, mapping).contains(device)) hit = i;
  return hit;
}

QRegion TChanger::Region(const TPageMapping& mapping) const {
  QRegion region;
  for (int i = 0; i < HandleCount(); ++i)
    region += HandleRect(i, mapping).adjusted(-1, -1, 1, 1);
  return region;
}

void TChanger::Paint(QPainter& canvas, const TPageMapping& mapping) const {
  canvas.save();
  // Handles are drawn in device pixels, without the page's mapping and without antialiasing.
  canvas.resetTransform();
  canvas.setRenderHint(QPainter::Antialiasing, false);
  // Segment handles go first, so that nodes are drawn over them.
  for (int i = NodeCount(); i < HandleCount(); ++i) {
    canvas.setPen(QPen(Qt::white, 0));
    canvas.setBrush(Qt::blue);
    const QRect r = HandleRect(i, mapping);
    canvas.drawEllipse(r.adjusted(0, 0, -1, -1));
  }
  for (int i = 0; i < NodeCount(); ++i) {
    // Shrunk by one so that the outline stays inside the handle's rectangle.
    const QRect r = HandleRect(i, mapping).adjusted(0, 0, -1, -1);
    canvas.setPen(QPen(Qt::black, 0));
    if (i == Hot) {
      canvas.setBrush(Qt::red);
      canvas.drawRect(r);
      // The hot node shows a red frame around a white inside.
      canvas.fillRect(r.adjusted(3, 3, -2, -2), Qt::white);
    } else {
      canvas.setBrush(Qt::white);
      canvas.drawRect(r);
    }
  }
  canvas.restore();
}
