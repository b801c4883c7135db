// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"
#include "Overlay.h"
#include "PageMapping.h"

class TToolPage;

// The element a creation tool is drawing, shown over the page while the page's picture
// leaves it out. Unlike a move preview it draws the element itself, which the tool changes
// as the pointer moves.
class TCreationPreview : public TOverlay {
public:
  TPageMapping Mapping;
  TElement* Element = nullptr;

  // Measures the element again after it changed; the page's mapping must be published.
  void Measure();
  // Takes the page's mapping, measures the element and shows the preview on the page, or
  // repaints it where it is already shown.
  void ShowOn(TToolPage& page);

  QRect Bounds() const override { return Area; }
  void Paint(QPainter& canvas) const override;

private:
  QRect Area;
};
