// SPDX-License-Identifier: GPL-3.0-or-later
// Painting a page of 20,000 mixed elements into a full-HD image, as the page canvas does.
#include "BenchPage.h"
#include "EditorSettings.h"
#include "PageData.h"
#include "PagePainter.h"
#include "PointListElement.h"
#include "ViewState.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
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

// The same with every fifth element a text label, as identifiers and values make a circuit.
TPageData& LabelledPage() {
  static TPageData page = [] {
    TPageData p;
    FillPage(p, ElementCount, 160, ShapeAndTextMakers());
    return p;
  }();
  return page;
}

double FitZoom(const TPageData& page) {
  return std::min(Screen.width() / (page.Width * 10 * 1.005),
                  Screen.height() / (page.Height * 10 * 1.005));
}

void Paint(benchmark::State& state, double zoom, QRect clip, TPageData& page = BenchPage()) {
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
  // The page is painted on every core: what the user waits for is the real time.
  state.SetLabel("target <= 16 ms real time");
  for (const TElementPtr& element : page.Elements)
    element->OnRestoreMapping = nullptr;
}

// The clip of a paint at zoom 1 showing `percent` of the page's area.
QRect ZoomOneClip(int percent) {
  const TPageData& page = BenchPage();
  const int pageHeight = page.Height * 10;
  const int height = std::min(Screen.height(), static_cast<int>(pageHeight * percent / 100.0 *
                                                                page.Width * 10 / Screen.width()));
  return QRect(0, 0, Screen.width(), height);
}

void BM_PaintZoomToPage(benchmark::State& state) {
  Paint(state, FitZoom(BenchPage()), QRect(QPoint(), Screen));
}
BENCHMARK(BM_PaintZoomToPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The canvas keeps the texts' glyph outlines between paints; the first paint builds them.
void BM_PaintLabelledZoomToPage(benchmark::State& state) {
  Paint(state, FitZoom(LabelledPage()), QRect(QPoint(), Screen), LabelledPage());
}
BENCHMARK(BM_PaintLabelledZoomToPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// What Qt alone takes to draw the visible shapes: paths built beforehand, in one solid pen of the
// elements' width and one fill, without dashes, second colours, arrowheads or any element code. No
// paint of the page can be faster than this; it tells how much of a paint is Velto's own.
void PaintBarePaths(benchmark::State& state, double zoom, QRect clip) {
  const TPageData& page = BenchPage();
  TPageMapping::Uniform(zoom).Publish();
  std::vector<QPainterPath> lines, shapes;
  for (const TElementPtr& element : page.Elements) {
    if (!element->GetScreenRect().intersects(clip)) continue;
    const auto& shape = static_cast<const TPointListElement&>(*element);
    QPainterPath path;
    QPolygonF device;
    for (TFloatPoint p : shape.Points)
      device << View().ToDevice(p);
    path.addPolygon(device);
    if (element->Kind == ekPolygon) {
      path.closeSubpath();
      shapes.push_back(path);
    } else {
      lines.push_back(path);
    }
  }
  QImage image(Screen, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::gray);
  QPen pen(Qt::black);
  pen.setWidth(View().DeviceLength(2));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  for (auto _ : state) {
    QPainter canvas(&image);
    canvas.setClipRect(clip);
    canvas.setPen(pen);
    for (const QPainterPath& path : lines)
      canvas.drawPath(path);
    canvas.setBrush(QColor(0xFF, 0xC0, 0x80));
    for (const QPainterPath& path : shapes)
      canvas.drawPath(path);
  }
  state.counters["drawn"] = double(lines.size() + shapes.size());
  state.SetLabel("Qt's share of the paint above; no target");
}

void BM_PaintBarePathsZoomToPage(benchmark::State& state) {
  PaintBarePaths(state, FitZoom(BenchPage()), QRect(QPoint(), Screen));
}
BENCHMARK(BM_PaintBarePathsZoomToPage)->Unit(benchmark::kMillisecond);

void BM_PaintBarePathsZoomOne(benchmark::State& state) {
  PaintBarePaths(state, 1.0, ZoomOneClip(int(state.range(0))));
}
BENCHMARK(BM_PaintBarePathsZoomOne)->Arg(33)->Unit(benchmark::kMillisecond);

// At zoom 1 the screen shows about a third of the page; the argument is the share of the
// page's area painted, in percent, so that the cost per visible element can be compared.
void BM_PaintZoomOne(benchmark::State& state) {
  Paint(state, 1.0, ZoomOneClip(int(state.range(0))));
}
BENCHMARK(BM_PaintZoomOne)->Arg(33)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
