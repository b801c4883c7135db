// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"
#include "Overlay.h"
#include "PageMapping.h"

#include <QRect>

class QPainter;

// The reference point of a component in the component editor: the point that lies on the
// grid when the finished component is placed and moved. It is drawn over the elements as a
// red dot, and the standard tool drags it (TSelectTool) in the editor's grid steps.
struct TReferenceMarker {
  // The dot's radius and how far from its centre a press grabs it, in device pixels.
  static constexpr int Radius = 5;

  TFloatPoint Position;

  // Whether a press at the device point grabs the marker: within a square of 5 pixels on
  // every side of its centre.
  bool Hit(QPoint device, const TPageMapping& mapping) const;
  // The device pixels the dot covers, for repainting it.
  QRect DeviceRect(const TPageMapping& mapping) const;
  // Draws the dot; the painter is in device pixels.
  void Paint(QPainter& canvas, const TPageMapping& mapping) const;
};

// Where the marker would go while it is dragged: a circle of the marker's size.
class TReferenceMarkerPreview : public TOverlay {
public:
  QPoint Centre;

  QRect Bounds() const override;
  void Paint(QPainter& canvas) const override;
};
