// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

// Pictures are compared where the ink is: the pixels that are not the background.

inline QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

inline bool IsInk(const QImage& image, int x, int y) {
  return image.pixel(x, y) != qRgb(255, 255, 255);
}

// The smallest rectangle holding every inked pixel; empty when there is none.
inline QRect InkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (IsInk(image, x, y)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

inline int InkCount(const QImage& image, QRect area) {
  area &= image.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      n += IsInk(image, x, y) ? 1 : 0;
  return n;
}

// Pixels that are neither background nor the given full colour: smoothing's blends.
inline int BlendCount(const QImage& image, QRgb ink) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      n += p != qRgb(255, 255, 255) && p != ink ? 1 : 0;
    }
  return n;
}
