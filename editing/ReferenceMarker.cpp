// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceMarker.h"

#include <QPainter>
#include <cstdlib>

namespace {
// The marker's circle as a square of side 2 × Radius + 1 centred on the point; with Radius 5 and
// centre (100, 40) it runs from (95, 35) and is 11 pixels wide and high.
QRect CircleRect(QPoint centre) {
  const int r = TReferenceMarker::Radius;
  return {centre.x() - r, centre.y() - r, 2 * r + 1, 2 * r + 1};
}
} // namespace

// The test is a square, not the drawn circle, so a press near a corner of the square, e.g. 5
// pixels right and 5 down, still grabs the marker.
bool TReferenceMarker::Hit(QPoint device, const TPageMapping& mapping) const {
  const QPoint centre = mapping.ToDevice(Position);
  return std::abs(device.x() - centre.x()) <= Radius && std::abs(device.y() - centre.y()) <= Radius;
}

QRect TReferenceMarker::DeviceRect(const TPageMapping& mapping) const {
  // The outline's pixel lies on the circle's edge: one more on every side.
  return CircleRect(mapping.ToDevice(Position)).adjusted(-1, -1, 1, 1);
}

void TReferenceMarker::Paint(QPainter& canvas, const TPageMapping& mapping) const {
  canvas.save();
  // The transform is reset because the marker is drawn in device pixels at a fixed size whatever
  // the zoom; antialiasing is off so the 1-pixel outline stays inside the rectangle DeviceRect
  // gives for repainting.
  canvas.resetTransform();
  canvas.setRenderHint(QPainter::Antialiasing, false);
  canvas.setPen(QPen(Qt::black, 1));
  canvas.setBrush(Qt::red);
  const QPoint centre = mapping.ToDevice(Position);
  canvas.drawEllipse(centre, Radius, Radius);
  canvas.restore();
}

// Centre is already in device pixels, so only the square grows by the outline's pixel.
QRect TReferenceMarkerPreview::Bounds() const {
  return CircleRect(Centre).adjusted(-1, -1, 1, 1);
}

void TReferenceMarkerPreview::Paint(QPainter& canvas) const {
  canvas.setPen(QPen(Qt::black, 1));
  canvas.setBrush(Qt::NoBrush);
  canvas.drawEllipse(Centre, TReferenceMarker::Radius, TReferenceMarker::Radius);
}
