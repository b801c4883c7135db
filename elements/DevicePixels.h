// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QPen>
#include <QTransform>

class QPainter;

// Lets an element draw in device pixels and puts back what it may change there: the pen, the
// brush, the background mode and the transform. A painter's save() and restore() would do the
// same, but copy its whole state for each of the thousands of elements of a page. Only a
// painter with a view transform (a window or viewport of its own) is saved whole, as resetting
// the transform drops that too.
class TDevicePixels {
public:
  explicit TDevicePixels(QPainter& canvas);
  ~TDevicePixels();
  TDevicePixels(const TDevicePixels&) = delete;
  TDevicePixels& operator=(const TDevicePixels&) = delete;

private:
  QPainter& Canvas;
  bool Saved = false;
  bool WorldMatrix = true;
  QPen Pen;
  QBrush Brush;
  Qt::BGMode Background = Qt::TransparentMode;
  QTransform Transform;
};
