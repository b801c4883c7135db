// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePixels.h"

#include <QPainter>

TDevicePixels::TDevicePixels(QPainter& canvas) : Canvas(canvas) {
  if (canvas.viewTransformEnabled()) {
    Saved = true;
    canvas.save();
  } else {
    WorldMatrix = canvas.worldMatrixEnabled();
    Pen = canvas.pen();
    Brush = canvas.brush();
    Background = canvas.backgroundMode();
    Transform = canvas.worldTransform();
  }
  canvas.resetTransform();
}

TDevicePixels::~TDevicePixels() {
  if (Saved) {
    Canvas.restore();
    return;
  }
  Canvas.setPen(Pen);
  Canvas.setBrush(Brush);
  Canvas.setBackgroundMode(Background);
  Canvas.setWorldTransform(Transform);
  // Setting a transform enables it; one that was switched off stays off.
  if (!WorldMatrix) Canvas.setWorldMatrixEnabled(false);
}
