// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QPen>

class QPainter;

// Lets an element draw in device pixels and puts back what it may change there: the pen, the
// brush and the background mode, and the transforms, which it switches off rather than
// resets, so that they come back by switching them on again. A painter's save() and restore()
// would do the same, but copy its whole state for each of the thousands of elements of a page.
// What draws in between must not set a transform of its own.
class TDevicePixels {
public:
  explicit TDevicePixels(QPainter& canvas);
  ~TDevicePixels();
  TDevicePixels(const TDevicePixels&) = delete;
  TDevicePixels& operator=(const TDevicePixels&) = delete;

private:
  QPainter& Canvas;
  QPen Pen;
  QBrush Brush;
  Qt::BGMode Background;
  bool WorldMatrix, ViewTransform;
};
