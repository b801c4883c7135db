// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureRender.h"

#include "EditorSettings.h"
#include "ExportSettings.h"
#include "PageData.h"
#include "PagePainter.h"

#include <QPainter>

// The selected elements are recorded before any list is moved, so the destructor can reselect
// them. With selectedOnly, each selected element is moved out of Whole, leaving a null slot
// behind. Page.Elements is cleared after the move because a moved-from vector has no guaranteed
// contents.
TExportedElements::TExportedElements(TPageData& page, bool selectedOnly)
    : Page(page), SelectedOnly(selectedOnly) {
  for (const TElementPtr& element : Page.Elements)
    if (element->Selected) WereSelected.push_back(element.get());
  if (SelectedOnly) {
    // The whole list waits aside with a gap where each selected element stood.
    Whole = std::move(Page.Elements);
    Page.Elements.clear();
    for (TElementPtr& element : Whole)
      if (element->Selected) Page.Elements.push_back(std::move(element));
  }
  for (TElement* element : WereSelected)
    element->SetSelected(false);
}

// The drawn elements are in the same order as the gaps in Whole, so filling each null slot with
// the next drawn element puts every one back in its old place.
TExportedElements::~TExportedElements() {
  for (TElement* element : WereSelected)
    element->SetSelected(true);
  if (!SelectedOnly) return;
  auto drawn = Page.Elements.begin();
  for (TElementPtr& slot : Whole)
    if (!slot && drawn != Page.Elements.end()) slot = std::move(*drawn++);
  Page.Elements = std::move(Whole);
}

void DrawExportArea(TPageData& page, const TExportFrame& frame, bool selectedOnly, QPainter& canvas,
                    double scale) {
  const TExportedElements shown(page, selectedOnly);
  // The area's top-left corner lands on the device's origin.
  const QPoint origin(-RoundUnit(frame.Origin.X * scale), -RoundUnit(frame.Origin.Y * scale));
  const TPagePainter painter(page, EditorSettings());
  painter.PaintOnCanvas(canvas, TPageMapping::Uniform(scale, origin), false, false);
}

QImage RenderBitmap(TPageData& page, const TExportFrame& frame, QSize pixels, int dpi,
                    bool selectedOnly, bool blackAndWhite) {
  QImage image(pixels, QImage::Format_RGB32);
  // Allocation of the image can fail for large sizes, which yields a null picture.
  if (image.isNull()) return {};
  image.fill(Qt::white);
  {
    QPainter canvas(&image);
    DrawExportArea(page, frame, selectedOnly, canvas, RenderScale(dpi));
  }
  if (!blackAndWhite) return image;
  // Without dithering: a thin coloured line stays a line, not a scatter of dots.
  return image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
}
