// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PagePainter.h"

#include <QImage>
#include <QRegion>
#include <functional>

// The page as last painted, held as a picture of the whole canvas, so that a repaint where
// the page did not change (an overlay moved: the crosshair, a preview, the selection frame;
// the canvas was uncovered) copies pixels instead of drawing elements again. The canvas
// forgets the parts it changes; the picture follows the options it was painted with.
class TPageCache {
public:
  // Draws the page into a painter clipped to a region of the canvas.
  using TDraw = std::function<void(QPainter& canvas, const QRegion& region)>;

  // The canvas changed there: those pixels are drawn again at the next paint.
  void Invalidate(const QRegion& region) { Valid -= region; }
  // Frees the picture (a hidden canvas need not hold one).
  void Release();

  // Paints `region` of a canvas of `size` logical pixels onto `target`, drawing into the
  // picture first whatever it does not hold. False when the canvas is too large to hold,
  // and nothing was painted.
  bool Paint(QPainter& target, const QRegion& region, QSize size, qreal pixelRatio,
             const TPagePaintOptions& options, const TDraw& draw);

private:
  QImage Picture;
  // The logical pixels the picture holds as they are now.
  QRegion Valid;
  TPagePaintOptions Options;
};
