// SPDX-License-Identifier: GPL-3.0-or-later
#include "BandPainting.h"

#include "Bauteil.h"
#include "Element.h"
#include "Gruppe.h"
#include "Text.h"
#include "ViewState.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <latch>
#include <mutex>
#include <vector>

namespace {
// Below this many elements a paint takes a few milliseconds, and handing bands to other
// threads gains little over drawing them directly.
constexpr size_t MinElementsForBands = 1000;
constexpr int MaxBands = 8;

// Whether the element may draw while other threads draw: its drawing must read nothing but
// the element, the view state and caches kept per thread. Shapes and lines qualify as they
// are. Texts, and groups and components of such, qualify once their glyph outlines are built
// here, on one thread, where a canvas keeps them anyway; a drawing made once lets them go
// after each text instead, which changes the text. Texts with variables are laid out anew at
// each drawing, and text rectangles, dimensions and pictures lay out or decode into caches
// they share: those draw one at a time.
bool PrepareToDrawAlongside(const TElement& element) {
  // A hidden element draws nothing; its outlines are not built for nothing.
  if (!element.Visible) return true;
  switch (element.Kind) {
  case ekLinie:
  case ekKreis:
  case ekRechteck:
  case ekPolyline:
  case ekPolygon:
  case ekLoetpunkt:
  case ekBezier:
    return true;
  case ekText:
  case ekKontakt:
    return View().KeepTextOutlines && static_cast<const TText&>(element).PrepareToDraw();
  case ekGruppe: {
    bool ready = true;
    for (const TElementPtr& child : static_cast<const TGruppe&>(element).Children)
      ready = PrepareToDrawAlongside(*child) && ready;
    return ready;
  }
  case ekBauteil: {
    const auto& component = static_cast<const TBauteil&>(element);
    const bool body = PrepareToDrawAlongside(component.Body);
    const bool identifier =
        !component.ShowIdentifier || PrepareToDrawAlongside(component.IdentifierText);
    const bool value = !component.ShowValue || PrepareToDrawAlongside(component.ValueText);
    return body && identifier && value;
  }
  default:
    return false;
  }
}

std::mutex& SharedDrawing() {
  static std::mutex mutex;
  return mutex;
}

// What a band's painter takes over from the caller's, so that the elements start from the
// same state on every band.
struct TPainterSetup {
  QPainter::RenderHints Hints;
  QPen Pen;
  QBrush Brush;
  QFont Font;
  QPointF BrushOrigin;
  QBrush Background;
  Qt::BGMode BackgroundMode = Qt::TransparentMode;
  QPainter::CompositionMode Composition = QPainter::CompositionMode_SourceOver;
  qreal Opacity = 1;
  QTransform World;
};

struct TBandElement {
  const TElement* Element;
  bool Alongside;
};

struct TBand {
  QRegion Clip;
  std::vector<TBandElement> Elements;
};

void PaintBand(QImage& picture, const TPainterSetup& setup, const TViewState& view,
               const TBand& band) {
  // A picture of its own over the same pixels: two painters may not share one QImage, but
  // each writes only inside its band.
  QImage target(picture.bits(), picture.width(), picture.height(), picture.bytesPerLine(),
                picture.format());
  target.setDevicePixelRatio(picture.devicePixelRatio());
  QPainter painter(&target);
  // Each thread has its own view state; the elements publish the mapping into it.
  const TViewStateScope scope(view);
  painter.setClipRegion(band.Clip);
  painter.setRenderHints(setup.Hints);
  painter.setPen(setup.Pen);
  painter.setBrush(setup.Brush);
  painter.setFont(setup.Font);
  painter.setBrushOrigin(setup.BrushOrigin);
  painter.setBackground(setup.Background);
  painter.setBackgroundMode(setup.BackgroundMode);
  painter.setCompositionMode(setup.Composition);
  painter.setOpacity(setup.Opacity);
  painter.setWorldTransform(setup.World);
  for (const TBandElement& element : band.Elements) {
    if (element.Alongside) {
      element.Element->Draw(painter);
    } else {
      const std::lock_guard lock(SharedDrawing());
      element.Element->Draw(painter);
    }
  }
}

// Splits the clip's rows so that each band meets about as many elements, since a dense
// stretch of the page costs more than an empty one.
std::vector<int> BandEdges(std::span<const TVisibleElement> elements, QRect bounds, int count) {
  std::vector<int> centres;
  centres.reserve(elements.size());
  for (const TVisibleElement& element : elements)
    centres.push_back(std::clamp(element.ScreenRect.center().y(), bounds.top(), bounds.bottom()));
  std::vector<int> edges{bounds.top()};
  for (int i = 1; i < count; ++i) {
    const auto nth = centres.begin() + static_cast<std::ptrdiff_t>(centres.size() * i / count);
    std::nth_element(centres.begin(), nth, centres.end());
    edges.push_back(std::min(std::max(*nth, edges.back() + 1), bounds.bottom() + 1));
  }
  edges.push_back(bounds.bottom() + 1);
  return edges;
}
} // namespace

bool PaintInBands(QPainter& canvas, std::span<const TVisibleElement> elements) {
  const int threads = std::min(MaxBands, QThread::idealThreadCount());
  if (threads < 2 || elements.size() < MinElementsForBands) return false;
  QPaintDevice* device = canvas.device();
  if (!device || device->devType() != QInternal::Image || !canvas.paintEngine() ||
      canvas.paintEngine()->type() != QPaintEngine::Raster || IsInvertingCanvas(canvas))
    return false;
  // A window and viewport of their own the bands' painters would not share.
  if (canvas.viewTransformEnabled() && canvas.window() != canvas.viewport()) return false;
  auto& picture = *static_cast<QImage*>(device);

  TPainterSetup setup;
  setup.Hints = canvas.renderHints();
  setup.Pen = canvas.pen();
  setup.Brush = canvas.brush();
  setup.Font = canvas.font();
  setup.BrushOrigin = canvas.brushOrigin();
  setup.Background = canvas.background();
  setup.BackgroundMode = canvas.backgroundMode();
  setup.Composition = canvas.compositionMode();
  setup.Opacity = canvas.opacity();
  setup.World = canvas.worldTransform();
  // The clip in the picture's own coordinates, read without the page's mapping.
  const QRect whole(QPoint(0, 0), picture.deviceIndependentSize().toSize());
  canvas.save();
  canvas.resetTransform();
  const QRegion clip = canvas.hasClipping() ? canvas.clipRegion() & whole : QRegion(whole);
  canvas.restore();
  const QRect bounds = clip.boundingRect();
  const int count = std::min(threads, bounds.height());
  if (count < 2) return false;

  std::vector<char> alongside;
  alongside.reserve(elements.size());
  for (const TVisibleElement& element : elements)
    alongside.push_back(PrepareToDrawAlongside(*element.Element));
  const std::vector<int> edges = BandEdges(elements, bounds, count);
  std::vector<TBand> bands(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const QRect rows(bounds.left(), edges[i], bounds.width(), edges[i + 1] - edges[i]);
    TBand& band = bands[static_cast<size_t>(i)];
    band.Clip = clip & rows;
    for (size_t e = 0; e < elements.size(); ++e)
      if (elements[e].ScreenRect.intersects(rows))
        band.Elements.push_back({elements[e].Element, alongside[e] != 0});
  }

  const TViewState view = View();
  std::latch done(count - 1);
  for (size_t i = 1; i < bands.size(); ++i) {
    const auto paint = [&, i] {
      PaintBand(picture, setup, view, bands[i]);
      done.count_down();
    };
    // Without a free thread (a paint from a pool thread, a busy pool) this thread paints the
    // band itself rather than wait for one.
    if (!QThreadPool::globalInstance()->tryStart(paint)) paint();
  }
  PaintBand(picture, setup, view, bands[0]);
  done.wait();
  return true;
}
