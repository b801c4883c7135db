// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"
#include "Overlay.h"
#include "PageMapping.h"

#include <vector>

// Red square outlines on the connection points that a move or a drop is about to join.
class TConnectionMarkers : public TOverlay {
public:
  TPageMapping Mapping;
  std::vector<TFloatPoint> Points;

  // Half the side of a marker in device pixels: 5 pixels, but never less than 3 units.
  int HalfSize() const;

  QRect Bounds() const override;
  void Paint(QPainter& canvas) const override;
};
