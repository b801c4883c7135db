// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <span>

class QPainter;
class TElement;

// An element to draw, with its screen rectangle as the page's clip test measured it.
struct TVisibleElement {
  const TElement* Element;
  QRect ScreenRect;
};

// Draws elements onto a raster picture on several threads at once: each thread paints one
// horizontal band of the same picture through a painter of its own, clipped to its band,
// drawing the elements that meet the band in list order. Every pixel therefore sees the same
// drawing operations in the same order as in a single pass, and the picture comes out the
// same; a page of thousands of elements appears in a fraction of the time.
//
// Draws nothing and returns false where it cannot help: a painter on anything but a raster
// picture (a printer, a metafile, a widget), inverting drawing, one core, or too few
// elements to be worth the threads. The caller then draws them itself.
bool PaintInBands(QPainter& canvas, std::span<const TVisibleElement> elements);
