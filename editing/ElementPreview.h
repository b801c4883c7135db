// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"
#include "Overlay.h"
#include "PageMapping.h"

#include <functional>

// Elements as they will be when a drag ends, shown over the page while it runs. The preview
// draws copies, so that the elements themselves change only once, when the drag is done,
// however often the preview is painted.
class TElementPreview : public TOverlay {
public:
  TPageMapping Mapping;
  TElementList Copies;
  // Marks drawn with the copies, in device pixels, and the pixels they touch.
  std::function<void(QPainter&)> Marks;
  QRect MarksBounds;

  // Moves the copies; their screen rectangles move along without being measured again.
  void MoveBy(TFloatPoint offset);
  // Measures the copies' screen rectangles again after they changed otherwise. The page's
  // mapping must be published.
  void Measure();

  QRect Bounds() const override;
  void Paint(QPainter& canvas) const override;

private:
  QRect CopiesBounds;
  // What the copies have been moved by since they were last measured, in drawing units.
  TFloatPoint Moved;
};
