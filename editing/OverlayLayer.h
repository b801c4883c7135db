// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <functional>
#include <vector>

class QPainter;
class TOverlay;

// The overlays shown over one page, in the order they were shown. The layer does not own
// them; an overlay leaves its layer when it is destroyed.
class TOverlayLayer {
public:
  // `invalidate` repaints a device rectangle of the page.
  explicit TOverlayLayer(std::function<void(const QRect&)> invalidate)
      : Invalidate(std::move(invalidate)) {}
  ~TOverlayLayer();
  TOverlayLayer(const TOverlayLayer&) = delete;
  TOverlayLayer& operator=(const TOverlayLayer&) = delete;

  // Shows the overlay where its bounds say; an overlay is shown in one layer at a time.
  void Show(TOverlay& overlay);
  // Takes the overlay away; the page is repainted where it was shown.
  void Hide(TOverlay& overlay);
  // After a shown overlay changed: repaints where it was and where it is now.
  void Update(TOverlay& overlay);
  // Removes every overlay; with `scrolling`, those kept while scrolling stay.
  void HideAll(bool scrolling = false);
  bool IsEmpty() const { return Overlays.empty(); }
  bool Contains(const TOverlay& overlay) const;

  // Paints the overlays that meet the clip over what the painter shows.
  void Paint(QPainter& canvas, const QRect& clip) const;

private:
  std::function<void(const QRect&)> Invalidate;
  struct TShown {
    TOverlay* Overlay;
    // The bounds when it was shown: the figure is confined to them until it is hidden, so
    // hiding repaints exactly what it could have touched even if it changed meanwhile.
    QRect Bounds;
  };
  std::vector<TShown> Overlays;
};
