// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"
#include "Overlay.h"
#include "PageMapping.h"

// A rubber frame between two corners in drawing units, drawn navy and dotted: the selection
// frame of the standard tool and the frame of the zoom tool.
class TSelector : public TOverlay {
public:
  TFloatPoint First;
  TFloatPoint Second;
  TPageMapping Mapping;
  // Drawn as an ellipse inside the frame instead.
  bool Ellipse = false;

  // The frame in device pixels, corners included.
  QRect DeviceRect() const;

  QRect Bounds() const override { return DeviceRect().adjusted(-1, -1, 1, 1); }
  void Paint(QPainter& canvas) const override;
};
