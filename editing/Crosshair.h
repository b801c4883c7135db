// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"
#include "Overlay.h"
#include "PageMapping.h"

// Blue lines across the page through the snapped pointer while a drawing tool is chosen,
// with a red square when the point lies on a connection point.
class TCrosshair : public TOverlay {
public:
  TCrosshair() { KeptWhileScrolling = true; }

  TPageMapping Mapping;
  TFloatPoint Point;
  bool Connected = false;
  // The page in device pixels: the lines run across it.
  QRect Page;

  QRect Bounds() const override;
  void Paint(QPainter& canvas) const override;
};
