// SPDX-License-Identifier: GPL-3.0-or-later
// One edit of a page of 20,000 mixed elements as the page canvas does it: a whole-page undo
// snapshot, then the change. Also what a snapshot costs in memory against the page's element
// stream, and what an undo and redo cost.
#include "DocumentStream.h"
#include "PageData.h"
#include "PixelBitmap.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Rechteck.h"
#include "Stream.h"
#include "Text.h"
#include "UndoHistory.h"
#include "ViewState.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {
// This counts the pictures too: 19,996 drawn elements plus the 4 pictures.
constexpr int ElementCount = 20000;
// A few large pictures, which snapshots must leave to the picture cache.
constexpr int PictureCount = 4;

// The element kind follows i % 5: a four-point stepped line, a filled 10 by 10 square, a 10 by 8
// rectangle, a text "R<i>", or a diagonal line. For example, i = 7 gives a rectangle. The text
// gets neither x nor y.
TElementPtr MakeElement(int i, float x, float y) {
  switch (i % 5) {
  case 0: {
    auto line = std::make_unique<TPolyline>();
    line->Points = {{x, y}, {x + 6, y}, {x + 6, y + 6}, {x + 12, y + 6}};
    return line;
  }
  case 1: {
    auto polygon = std::make_unique<TPolygon>();
    polygon->Points = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
    polygon->NoFill = false;
    return polygon;
  }
  case 2: {
    auto rect = std::make_unique<TRechteck>();
    rect->Corners = {TFloatPoint{x, y}, {x + 10, y}, {x + 10, y + 8}, {x, y + 8}};
    return rect;
  }
  case 3:
    return std::make_unique<TText>(TTextFont{}, QStringLiteral("R%1").arg(i));
  default: {
    auto line = std::make_unique<TPolyline>();
    line->Points = {{x, y + 12}, {x + 12, y}};
    return line;
  }
  }
}

// The page is built once and shared by both benchmarks, so moves made in one are still there in
// the next. The elements sit in 160 columns, 18 units apart across and 16 down; element 161 lies
// at (18, 16). The pictures come last.
TPageData& BenchPage() {
  static TPageData page = [] {
    TPageData p;
    const int columns = 160;
    for (int i = 0; i < ElementCount - PictureCount; ++i)
      p.Elements.push_back(MakeElement(i, float(i % columns) * 18, float(i / columns) * 16));
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(qRgb(40, 90, 160));
    for (int i = 0; i < PictureCount; ++i) {
      auto bitmap = std::make_unique<TPixelBitmap>();
      bitmap->LoadFromImage(image);
      p.Elements.push_back(std::move(bitmap));
    }
    p.HorizontalMagnetLines = {100, 200};
    return p;
  }();
  return page;
}

qsizetype ElementStreamBytes(const TPageData& page, bool withPictures) {
  TStreamWriter stream;
  // Snapshot mode is switched on only for the write without pictures, and it is reset afterwards,
  // so the global view is never left in it.
  View().SnapshotMode = !withPictures;
  WriteElementList(stream, page.Elements);
  View().SnapshotMode = false;
  return stream.Data().size();
}

void BM_EditWithSnapshot(benchmark::State& state) {
  TPageData& page = BenchPage();
  TUndoHistory history;
  for (auto _ : state) {
    // The snapshot comes before the change, as on the canvas. The moved element steps through the
    // page with the iteration count, so after 20,000 iterations element 0 is moved again.
    history.Push(page, false);
    page.Elements[size_t(state.iterations()) % page.Elements.size()]->MoveBy({1, 0});
  }
  // This is the average size of one snapshot: all snapshot bytes divided by the undo steps pushed.
  state.counters["snapshot_bytes"] = double(history.SnapshotBytes()) / history.UndoCount();
  state.counters["stream_bytes_no_pictures"] = double(ElementStreamBytes(page, false));
  state.counters["stream_bytes"] = double(ElementStreamBytes(page, true));
  state.counters["cached_pictures"] = history.Pictures().Count();
}
BENCHMARK(BM_EditWithSnapshot)->Unit(benchmark::kMillisecond);

void BM_UndoAndRedo(benchmark::State& state) {
  TPageData& page = BenchPage();
  TUndoHistory history;
  // One snapshot and one change give Undo and Redo exactly one step each to go back and forth
  // over.
  history.Push(page, false);
  page.Elements.front()->MoveBy({1, 0});
  bool numbers = false;
  for (auto _ : state) {
    history.Undo(page, numbers, {});
    history.Redo(page, numbers, {});
  }
  state.SetLabel("target <= 20 ms: 10 ms a step");
}
BENCHMARK(BM_UndoAndRedo)->Unit(benchmark::kMillisecond);
} // namespace
