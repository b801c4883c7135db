// SPDX-License-Identifier: GPL-3.0-or-later
#include "OverlayLayer.h"

#include "Overlay.h"

#include <QPainter>
#include <algorithm>

// Each overlay still listed is detached, so its Layer no longer names this layer once it is gone;
// nothing is repainted here.
TOverlayLayer::~TOverlayLayer() {
  for (const TShown& shown : Overlays)
    shown.Overlay->Layer = nullptr;
}

bool TOverlayLayer::Contains(const TOverlay& overlay) const {
  return overlay.Layer == this;
}

void TOverlayLayer::Show(TOverlay& overlay) {
  // Showing an overlay already in this layer does nothing. One shown in another layer is hidden
  // there first, which repaints its old place in that layer.
  if (overlay.Layer == this) return;
  if (overlay.Layer) overlay.Layer->Hide(overlay);
  overlay.Layer = this;
  Overlays.push_back({&overlay, overlay.Bounds()});
  // The bounds are read once here and kept until the overlay is hidden or updated.
  Invalidate(Overlays.back().Bounds);
}

void TOverlayLayer::Hide(TOverlay& overlay) {
  if (overlay.Layer != this) return;
  // The Layer check above means the overlay is in the list, so the search cannot end without a
  // match.
  const auto it = std::find_if(Overlays.begin(), Overlays.end(),
                               [&](const TShown& shown) { return shown.Overlay == &overlay; });
  // The repaint comes before the erase because it reads the entry's stored bounds.
  Invalidate(it->Bounds);
  overlay.Layer = nullptr;
  Overlays.erase(it);
}

void TOverlayLayer::Update(TOverlay& overlay) {
  // An overlay not shown here is shown instead, which also moves it out of any other layer.
  if (overlay.Layer != this) return Show(overlay);
  for (TShown& shown : Overlays) {
    if (shown.Overlay != &overlay) continue;
    Invalidate(shown.Bounds);
    shown.Bounds = overlay.Bounds();
    Invalidate(shown.Bounds);
  }
}

void TOverlayLayer::HideAll(bool scrolling) {
  // The overlays are collected first because Hide erases from Overlays, which would break a loop
  // running over it.
  std::vector<TOverlay*> hidden;
  for (const TShown& shown : Overlays)
    if (!scrolling || !shown.Overlay->KeptWhileScrolling) hidden.push_back(shown.Overlay);
  for (TOverlay* overlay : hidden)
    Hide(*overlay);
}

void TOverlayLayer::Paint(QPainter& canvas, const QRect& clip) const {
  for (const TShown& shown : Overlays) {
    if (!shown.Bounds.intersects(clip)) continue;
    canvas.save();
    // The stored bounds are device pixels, so the page transform is dropped before clipping to
    // them.
    canvas.resetTransform();
    canvas.setClipRect(shown.Bounds, Qt::IntersectClip);
    // The figure is combined with the pixels beneath it by inverted XOR rather than covering them.
    canvas.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    shown.Overlay->Paint(canvas);
    canvas.restore();
  }
}
