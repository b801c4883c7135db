// SPDX-License-Identifier: GPL-3.0-or-later
// Painting a page of 20,000 mixed elements into a full-HD image, as the page canvas does.
#include "EditorSettings.h"
#include "PageData.h"
#include "PagePainter.h"
#include "Polygon.h"
#include "Polyline.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <functional>

namespace {
constexpr int ElementCount = 20000;
const QSize Screen(1920, 1080);

// One way to make an element of about 12 x 12 units at a place. A new element kind joins
// the mix by adding its maker here.
using TElementMaker = std::function<TElementPtr(float x, float y)>;

const std::vector<TElementMaker>& Makers() {
  static const std::vector<TElementMaker> makers = {
      [](float x, float y) {
        auto line = std::make_unique<TPolyline>();
        line->Points = {{x, y}, {x + 6, y}, {x + 6, y + 6}, {x + 12, y + 6}};
        return line;
      },
      [](float x, float y) {
        auto line = std::make_unique<TPolyline>();
        line->Points = {{x, y + 12}, {x + 12, y}};
        line->EndEnd = 2;
        line->LineStyle = 2;
        line->TwoColored = true;
        return line;
      },
      [](float x, float y) {
        auto polygon = std::make_unique<TPolygon>();
        polygon->Points = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
        polygon->NoFill = false;
        polygon->FillColor = 0x80C0FF;
        return polygon;
      },
      [](float x, float y) {
        auto polygon = std::make_unique<TPolygon>();
        polygon->Points = {{x, y}, {x + 12, y + 4}, {x + 6, y + 12}};
        polygon->Pattern = 1;
        polygon->NoFill = false;
        polygon->FillStyle = 4;
        return polygon;
      },
  };
  return makers;
}

// The elements cover an A4 landscape page evenly, row by row.
TPageData& BenchPage() {
  static TPageData page = [] {
    TPageData p;
    const int columns = 160, rows = ElementCount / columns;
    const float dx = p.Width * 10.f / columns, dy = p.Height * 10.f / rows;
    for (int i = 0; i < ElementCount; ++i) {
      const float x = static_cast<float>(i % columns) * dx;
      const int row = i / columns;
      const float y = static_cast<float>(row) * dy;
      p.Elements.push_back(Makers()[i % Makers().size()](x, y));
    }
    return p;
  }();
  return page;
}

double FitZoom(const TPageData& page) {
  return std::min(Screen.width() / (page.Width * 10 * 1.005),
                  Screen.height() / (page.Height * 10 * 1.005));
}

void Paint(benchmark::State& state, double zoom, QRect clip) {
  TPageData& page = BenchPage();
  QImage image(Screen, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::gray);
  const TPagePainter painter(page, EditorSettings());
  TPagePaintOptions options;
  options.Mapping = TPageMapping::Uniform(zoom);
  options.Clip = clip;
  // Elements ask for the page's mapping back after drawing in pixels, as on the canvas.
  for (const TElementPtr& element : page.Elements)
    element->OnRestoreMapping = [&options](QPainter& canvas) {
      options.Mapping.Apply(canvas);
      options.Mapping.Publish();
    };
  int drawn = 0;
  for (auto _ : state) {
    QPainter canvas(&image);
    canvas.setClipRect(clip);
    drawn = painter.Paint(canvas, options);
  }
  state.counters["drawn"] = drawn;
  state.SetLabel("target <= 16 ms");
  for (const TElementPtr& element : page.Elements)
    element->OnRestoreMapping = nullptr;
}

void BM_PaintZoomToPage(benchmark::State& state) {
  Paint(state, FitZoom(BenchPage()), QRect(QPoint(), Screen));
}
BENCHMARK(BM_PaintZoomToPage)->Unit(benchmark::kMillisecond);

// At zoom 1 the screen shows about a third of the page; the argument is the share of the
// page's area painted, in percent, so that the cost per visible element can be compared.
void BM_PaintZoomOne(benchmark::State& state) {
  const TPageData& page = BenchPage();
  const double share = state.range(0) / 100.0;
  const int pageHeight = page.Height * 10;
  const int height = std::min(
      Screen.height(), static_cast<int>(pageHeight * share * page.Width * 10 / Screen.width()));
  Paint(state, 1.0, QRect(0, 0, Screen.width(), height));
}
BENCHMARK(BM_PaintZoomOne)->Arg(33)->Arg(10)->Unit(benchmark::kMillisecond);
} // namespace
