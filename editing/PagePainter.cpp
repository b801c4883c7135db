// SPDX-License-Identifier: GPL-3.0-or-later
#include "PagePainter.h"

#include "BandPainting.h"
#include "EditorSettings.h"
#include "GridPainter.h"
#include "PageData.h"
#include "ViewState.h"

#include <QPainter>
#include <QPen>
#include <climits>
#include <vector>

QRect TPagePainter::UsableClip(QRect clip) {
  // A zero-width rectangle meets nothing, so a one-pixel repaint would draw nothing. QRect(5, 5,
  // 0, 3) becomes QRect(5, 5, 1, 3).
  if (clip.width() == 0) clip.setWidth(1);
  if (clip.height() == 0) clip.setHeight(1);
  return clip;
}

int TPagePainter::Paint(QPainter& canvas, const TPagePaintOptions& options) const {
  // The mapping is published before anything is drawn, because element code reads zoom and origin
  // from the view state rather than from the painter.
  options.Mapping.Publish();
  if (options.Background) PaintBackground(canvas, options);
  if (options.Grid) PaintGrid(canvas, options);
  // PaintGrid also installs the mapping, but with Grid off only this call does.
  options.Mapping.Apply(canvas);
  return PaintElements(canvas, options);
}

void TPagePainter::PaintBackground(QPainter& canvas, const TPagePaintOptions& options) const {
  const TColor color = options.GreyBackground ? Settings.BackgroundEditColor : Settings.PageColor;
  const QRect page = options.Mapping.PageRect(Page.Width, Page.Height);
  canvas.save();
  // The page rectangle is in device pixels, so the transform is dropped while filling.
  canvas.resetTransform();
  canvas.fillRect(page & UsableClip(options.Clip), ToQColor(color));
  canvas.restore();
}

void TPagePainter::PaintGrid(QPainter& canvas, const TPagePaintOptions& options) const {
  TGridLook look;
  look.Distance = Page.GridPitch;
  look.Origin = {Page.OriginX, Page.OriginY};
  look.Contrast = Settings.GridContrast;
  look.Marks = Settings.GridMarks;
  look.Dots = Settings.DotGrid;
  look.GreyBackground = options.GreyBackground;
  const QRect page = options.Mapping.PageRect(Page.Width, Page.Height);
  ::PaintGrid(canvas, options.Mapping, look, page & UsableClip(options.Clip));
  // Callers that use PaintGrid alone still find the page transform installed afterwards.
  options.Mapping.Apply(canvas);
}

int TPagePainter::PaintElements(QPainter& canvas, const TPagePaintOptions& options) const {
  const QRect clip = UsableClip(options.Clip);
  const TElementList& elements = Page.Elements;
  size_t count = elements.size();
  // Only the list's last element is dropped: five elements give four candidates, and an empty list
  // stays empty.
  if (options.SkipLastElement && count > 0) --count;
  std::vector<TVisibleElement> visible;
  for (size_t i = 0; i < count; ++i) {
    const TElement& element = *elements[i];
    if (options.FormSheetOnly && !element.FormSheet) continue;
    const QRect screen = element.GetScreenRect();
    // The clip test works on each element's device rectangle from GetScreenRect, not on drawing
    // coordinates.
    if (!screen.intersects(clip)) continue;
    if (options.SkipSelected && element.Selected) continue;
    visible.push_back({&element, screen});
  }
  // When PaintInBands returns false, the collected elements are drawn one by one in list order.
  if (!PaintInBands(canvas, visible))
    for (const TVisibleElement& element : visible)
      element.Element->Draw(canvas);
  // The count is of elements that passed the filters, whichever path drew them.
  return static_cast<int>(visible.size());
}

TPageMapping TPagePainter::ForeignMapping(QPoint origin, double scaleX, double scaleY) {
  // Both scales are reduced to thousandths and the smaller one is used on both axes: scaleX 2.0
  // and scaleY 1.5 give 1.5.
  const double scale = std::min(RoundUnit(scaleX * 1000), RoundUnit(scaleY * 1000)) / 1000.0;
  return TPageMapping::Uniform(scale, origin);
}

int TPagePainter::PaintOnCanvas(QPainter& canvas, const TPageMapping& mapping, bool clipped,
                                bool frame) const {
  // This rectangle is used as the clip when nothing is clipped.
  const QRect everything(QPoint(INT_MIN / 2, INT_MIN / 2), QPoint(INT_MAX / 2, INT_MAX / 2));
  QRect clipBox = everything;
  // The painter's clip is mapped through its current transform into device pixels. Without a clip,
  // the device's full size is used; without a device, the rectangle above.
  if (canvas.hasClipping())
    clipBox = canvas.transform().mapRect(canvas.clipBoundingRect()).toAlignedRect();
  else if (canvas.device())
    clipBox = QRect(0, 0, canvas.device()->width(), canvas.device()->height());

  // OutputMode is set and KeepTextOutlines cleared on a copy of the current view state, which the
  // scope installs while the elements are drawn.
  TViewState state = View();
  state.OutputMode = true;
  state.KeepTextOutlines = false;
  TViewStateScope scope(state);
  mapping.Publish();
  canvas.save();
  // The frame needs `clipped`, since it fills clipBox, which otherwise spans the whole coordinate
  // range.
  if (clipped && frame) {
    // The white fill is in device pixels, so the transform is reset first. The mapping is then
    // applied for the paper, which is in drawing units.
    canvas.resetTransform();
    canvas.fillRect(clipBox, Qt::white);
    mapping.Apply(canvas);
    const QRectF paper(0, 0, Page.Width * 10.0, Page.Height * 10.0);
    canvas.fillRect(paper, ToQColor(Settings.BackgroundEditColor));
    // A pen of width 0 is Qt's cosmetic pen: one device pixel at any zoom.
    QPen outline(ToQColor(0xC0C0C0), 0, Qt::DotLine);
    canvas.setPen(outline);
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(paper);
  }
  mapping.Apply(canvas);
  TPagePaintOptions options;
  options.Mapping = mapping;
  // Unclipped, every element's screen rectangle meets the clip and is considered.
  options.Clip = clipped ? clipBox : everything;
  const int drawn = PaintElements(canvas, options);
  canvas.restore();
  return drawn;
}
