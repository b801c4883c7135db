// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <QPoint>
#include <QTransform>

class QPainter;

// Where a page lands on a device: the device pixels per drawing unit on each axis and the
// device position of the page's top-left corner.
//
// Element code computes device pixels itself from the shared view state, so a mapping is
// installed twice: published into the view state for the elements, and as the painter's
// world transform for whatever is drawn in drawing units (the paper frame of a print
// preview). The transform uses the zoom to thousandths, as an isotropic mapping with a
// logical extent of 1000 does; the editor's own conversions use the exact zoom.
struct TPageMapping {
  double ZoomX = 1;
  double ZoomY = 1;
  QPoint Origin;

  static TPageMapping Uniform(double zoom, QPoint origin = {}) { return {zoom, zoom, origin}; }

  QTransform Transform() const;
  // Installs the transform on the painter.
  void Apply(QPainter& canvas) const;
  // Makes this the mapping that element code reads (zoom and origin of View()).
  void Publish() const;

  QPoint ToDevice(TFloatPoint p) const;
  TFloatPoint ToDrawing(QPointF device) const;
  // The device rectangle a page of the given size in millimetres covers.
  QRect PageRect(int widthMm, int heightMm) const;
};
