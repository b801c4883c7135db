// SPDX-License-Identifier: GPL-3.0-or-later
// Painting a page of 20,000 mixed elements into a full-HD image, as the page canvas does.
#include "BenchPage.h"
#include "EditorSettings.h"
#include "PageData.h"
#include "PagePainter.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {
constexpr int ElementCount = 20000;
const QSize Screen(1920, 1080);

// The elements cover an A4 landscape page evenly, row by row.
TPageData& BenchPage() {
  static TPageData page = [] {
    TPageData p;
    FillPage(p, ElementCount, 160, ShapeMakers());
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
