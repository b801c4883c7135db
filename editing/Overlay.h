// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QPainter;
class TOverlayLayer;

// A figure shown over the page while the pointer moves: a move or creation preview, the
// selection frame, the crosshair, connection markers, a read-out.
//
// Overlays are never drawn into the page's picture. The page canvas paints them in its
// paint event, after the page, with the inverting raster operation
// (RasterOp_NotSourceXorDestination, the look of the classic XOR rubber band, and what
// element code recognises as a preview canvas). Showing or hiding one only invalidates its
// bounds; the next paint repaints the page there from the elements and paints the overlays
// still shown on top. Removal is therefore exact, whatever the overlay drew and however
// overlays overlap, and a paint of the page never leaves stale figures behind.
class TOverlay {
public:
  TOverlay() = default;
  virtual ~TOverlay();
  TOverlay(const TOverlay&) = delete;
  TOverlay& operator=(const TOverlay&) = delete;

  // Device pixels the figure may touch, read when it is shown or updated. Painting is
  // clipped to them, so the figure can never leave ink where hiding it would not repaint.
  virtual QRect Bounds() const = 0;
  // Draws the figure; the painter is in device pixels with the inverting raster operation.
  virtual void Paint(QPainter& canvas) const = 0;

  bool Shown() const { return Layer != nullptr; }

  // The figure is still right after the page scrolled (it is laid out in page
  // coordinates and covers what scrolling uncovers), so scrolling does not remove it.
  bool KeptWhileScrolling = false;

private:
  friend class TOverlayLayer;
  TOverlayLayer* Layer = nullptr;
};
