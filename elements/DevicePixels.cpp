// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePixels.h"

#include <QPainter>

// Records the pen, the brush, the background mode and which transforms were on; only those
// switched off here are switched on again.
TDevicePixels::TDevicePixels(QPainter& canvas)
    : Canvas(canvas), Pen(canvas.pen()), Brush(canvas.brush()), Background(canvas.backgroundMode()),
      WorldMatrix(canvas.worldMatrixEnabled()), ViewTransform(canvas.viewTransformEnabled()) {
  if (WorldMatrix) canvas.setWorldMatrixEnabled(false);
  if (ViewTransform) canvas.setViewTransformEnabled(false);
}

// Puts the style back, then switches on again just the transforms that the constructor switched
// off.
TDevicePixels::~TDevicePixels() {
  Canvas.setPen(Pen);
  Canvas.setBrush(Brush);
  Canvas.setBackgroundMode(Background);
  if (ViewTransform) Canvas.setViewTransformEnabled(true);
  if (WorldMatrix) Canvas.setWorldMatrixEnabled(true);
}
