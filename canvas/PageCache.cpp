// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageCache.h"

#include <QPainter>

namespace {
// Larger canvases (a page at a high zoom) are painted directly: the picture would cost more
// memory than the drawing saves. 8 million pixels hold an A3 page at zoom 0.8, A4 at 1.
constexpr qint64 MaxPixels = 8'000'000;

// Every option that changes the painted pixels is compared, zoom exactly as floats; any difference
// makes the whole picture invalid in Paint.
bool SameLook(const TPagePaintOptions& a, const TPagePaintOptions& b) {
  return a.Mapping.ZoomX == b.Mapping.ZoomX && a.Mapping.ZoomY == b.Mapping.ZoomY &&
         a.Mapping.Origin == b.Mapping.Origin && a.Background == b.Background && a.Grid == b.Grid &&
         a.FormSheetOnly == b.FormSheetOnly && a.GreyBackground == b.GreyBackground &&
         a.SkipLastElement == b.SkipLastElement && a.SkipSelected == b.SkipSelected;
}
} // namespace

void TPageCache::Release() {
  Picture = QImage();
  Valid = QRegion();
}

bool TPageCache::Paint(QPainter& target, const QRegion& region, QSize size, qreal pixelRatio,
                       const TPagePaintOptions& options, const TDraw& draw) {
  const QSize device = (QSizeF(size) * pixelRatio).toSize();
  // The limit applies to device pixels: a 2000 x 1500 canvas at ratio 2 needs 4000 x 3000 = 12
  // million, so the picture is freed and the caller must draw the page itself.
  if (qint64(device.width()) * device.height() > MaxPixels || size.isEmpty()) {
    Release();
    return false;
  }
  // A new buffer is allocated only when the device size differs; a changed ratio or look keeps the
  // buffer but empties Valid, so every wanted pixel is drawn again.
  if (Picture.size() != device || Picture.devicePixelRatio() != pixelRatio ||
      !SameLook(Options, options)) {
    if (Picture.size() != device) Picture = QImage(device, QImage::Format_ARGB32_Premultiplied);
    Picture.setDevicePixelRatio(pixelRatio);
    Valid = QRegion();
    Options = options;
  }
  // Clipping to the canvas keeps Valid from growing beyond the picture.
  const QRegion wanted = region & QRect(QPoint(0, 0), size);
  const QRegion missing = wanted - Valid;
  if (!missing.isEmpty()) {
    QPainter canvas(&Picture);
    // The clip keeps draw from overwriting pixels that are still valid.
    canvas.setClipRegion(missing);
    draw(canvas, missing);
    Valid += missing;
  }
  for (const QRect& r : wanted) {
    // The source is in device pixels: logical (10, 10, 100 x 50) at ratio 1.5 reads (15, 15, 150 x
    // 75) from the picture.
    const QRectF source(QPointF(r.topLeft()) * pixelRatio, QSizeF(r.size()) * pixelRatio);
    target.drawImage(QRectF(r), Picture, source);
  }
  return true;
}
