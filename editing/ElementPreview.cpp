// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementPreview.h"

#include <QPainter>
#include <cmath>

// Each copy is moved and the offset is added up in Moved, so Bounds can shift the rectangle last
// measured instead of asking every copy again.
void TElementPreview::MoveBy(TFloatPoint offset) {
  for (const TElementPtr& copy : Copies)
    copy->MoveBy(offset);
  Moved.X += offset.X;
  Moved.Y += offset.Y;
}

void TElementPreview::Measure() {
  // Starts from a null rectangle so that the first copy's rectangle becomes the bounds. Moved goes
  // back to zero because the new rectangles already contain every earlier move.
  CopiesBounds = QRect();
  for (const TElementPtr& copy : Copies)
    CopiesBounds |= copy->GetScreenRect();
  Moved = {};
}

QRect TElementPreview::Bounds() const {
  // A move shifts every device point by the offset's pixels, give or take the rounding of
  // each point.
  const QPoint shift(static_cast<int>(std::lround(Moved.X * Mapping.ZoomX)),
                     static_cast<int>(std::lround(Moved.Y * Mapping.ZoomY)));
  // With no copies the rectangle stays null and only the marks count. For example, Moved.X 2.5 at
  // ZoomX 1 shifts by lround(2.5) = 3 pixels.
  QRect bounds =
      CopiesBounds.isNull() ? QRect() : CopiesBounds.translated(shift).adjusted(-1, -1, 1, 1);
  return bounds | MarksBounds;
}

void TElementPreview::Paint(QPainter& canvas) const {
  const QRect clip = canvas.clipBoundingRect().toAlignedRect();
  Mapping.Apply(canvas);
  for (const TElementPtr& copy : Copies) {
    // An empty clip bound draws every copy; otherwise copies wholly outside the clip are skipped.
    if (!clip.isEmpty() && !copy->GetScreenRect().intersects(clip)) continue;
    copy->Draw(canvas);
  }
  if (Marks) {
    canvas.save();
    // The marks are in device pixels, so the mapping's transform is taken off for them and put
    // back afterwards.
    canvas.resetTransform();
    Marks(canvas);
    canvas.restore();
  }
}
