// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting and moving a quarter of a page of 20,000 elements on the page canvas, as the
// user does with the mouse: frame, drag, and the paints that follow each step.
#include "Editor.h"
#include "EditorSettings.h"
#include "ElementHit.h"
#include "FrameSelection.h"
#include "PageData.h"
#include "Polygon.h"
#include "Polyline.h"
#include "ScrollBoxEx.h"
#include "SelectionBox.h"
#include "ViewState.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int ElementCount = 20000;
constexpr int Columns = 160;

// Small lines and filled squares evenly over an A4 landscape page, row by row.
void Fill(TEditor& editor) {
  TPageData& page = editor.Page();
  const int rows = ElementCount / Columns;
  const float dx = page.Width * 10.f / Columns, dy = page.Height * 10.f / rows;
  for (int i = 0; i < ElementCount; ++i) {
    const float x = static_cast<float>(i % Columns) * dx;
    const float y = static_cast<float>(i / Columns) * dy;
    TElementPtr element;
    if (i % 2 == 0) {
      auto line = std::make_unique<TPolyline>();
      line->Points = {{x, y}, {x + 6, y}, {x + 6, y + 6}, {x + 12, y + 6}};
      element = std::move(line);
    } else {
      auto square = std::make_unique<TPolygon>();
      square->Points = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
      square->NoFill = false;
      square->FillColor = 0x80C0FF;
      element = std::move(square);
    }
    editor.ConnectElement(*element);
    page.Elements.push_back(std::move(element));
  }
}

// The page in a full-HD window at the zoom that shows it whole.
struct TBench {
  TScrollBoxEx Box;
  TEditor* Editor = new TEditor;

  TBench() {
    Box.SetPage(Editor);
    Box.resize(1920, 1080);
    Box.show();
    Fill(*Editor);
    Editor->ZoomPage();
    QCoreApplication::processEvents();
  }

  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, Editor->mapToGlobal(at), button, buttons, {});
    QApplication::sendEvent(Editor, &event);
    QCoreApplication::processEvents();
  }
  void Drag(QPointF from, QPointF to, int steps) {
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= steps; ++step)
      Mouse(QEvent::MouseMove, from + (to - from) * step / steps, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
  }
  // The top-left quarter of the page in the canvas's pixels: 5,000 elements.
  QPointF QuarterCorner() const {
    const TPageData& page = Editor->Page();
    return {page.Width * 10 * Editor->Zoom() / 2.0, page.Height * 10 * Editor->Zoom() / 2.0};
  }
};

// Made after the application and destroyed before it (in main): widgets must not outlive it.
std::unique_ptr<TBench> TheBench;

TBench& Bench() {
  if (!TheBench) TheBench = std::make_unique<TBench>();
  return *TheBench;
}

// Selects the top-left quarter of the page with a frame, as the user does.
void SelectQuarter(TBench& bench) {
  bench.Editor->DeselectAll();
  bench.Drag({-2, -2}, bench.QuarterCorner() - QPointF(1, 1), 4);
}

void BM_FrameSelectQuarter(benchmark::State& state) {
  TBench& bench = Bench();
  const QPointF corner = bench.QuarterCorner();
  for (auto _ : state) {
    state.PauseTiming();
    bench.Editor->DeselectAll();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    bench.Drag({-2, -2}, corner - QPointF(1, 1), 4);
  }
  state.counters["selected"] = SelectedCount(bench.Editor->Page().Elements);
  state.SetLabel("target <= 16 ms");
}
BENCHMARK(BM_FrameSelectQuarter)->Unit(benchmark::kMillisecond);

// One drag of the selected quarter over ten pointer moves, with the paints of every step;
// the figure is per step. Between repetitions the move is undone and the quarter selected
// again, untimed, so that every repetition drags the same 5,000 elements from the same place.
void BM_MoveQuarterStep(benchmark::State& state) {
  constexpr int Steps = 10;
  TBench& bench = Bench();
  // A point on one of the selected squares.
  const float zoom = bench.Editor->Zoom();
  const QPointF on(23.5 * zoom, 5 * zoom);
  const QPointF away(on.x() + 40, on.y() + 30);
  size_t selected = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SelectQuarter(bench);
    selected = SelectedCount(bench.Editor->Page().Elements);
    state.ResumeTiming();
    bench.Drag(on, away, Steps);
    state.PauseTiming();
    bench.Editor->Undo();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["selected"] = static_cast<double>(selected);
  // Seconds per pointer move, printed with a milli prefix.
  state.counters["per_step"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * Steps,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel("target <= 16 ms per step");
}
BENCHMARK(BM_MoveQuarterStep)->Unit(benchmark::kMillisecond);

// Repaints where the drawing did not change: the visible part exposed again (an overlay
// moved over it), the pointer moving over the page, a scroll of a few pixels.
void BM_RepaintUnchanged(benchmark::State& state) {
  TBench& bench = Bench();
  bench.Editor->DeselectAll();
  QCoreApplication::processEvents();
  QWidget& canvas = *bench.Editor;
  const QRect visible(QPoint(0, 0), bench.Editor->ClientSize());
  for (auto _ : state)
    canvas.repaint(visible);
  state.SetLabel("target <= 5 ms");
}
BENCHMARK(BM_RepaintUnchanged)->Unit(benchmark::kMillisecond);

void BM_PointerMove(benchmark::State& state) {
  TBench& bench = Bench();
  const QPointF a(400, 300), b(420, 310);
  bool there = false;
  for (auto _ : state) {
    bench.Mouse(QEvent::MouseMove, there ? a : b, Qt::NoButton);
    there = !there;
  }
  state.SetLabel("target <= 5 ms");
}
BENCHMARK(BM_PointerMove)->Unit(benchmark::kMillisecond);

void BM_ScrollFewPixels(benchmark::State& state) {
  TBench& bench = Bench();
  // At zoom 1 the page is larger than the window and can scroll.
  bench.Editor->SetZoom(1);
  QCoreApplication::processEvents();
  QScrollBar& horizontal = *bench.Box.horizontalScrollBar();
  QScrollBar& vertical = *bench.Box.verticalScrollBar();
  horizontal.setValue(horizontal.maximum() / 2);
  vertical.setValue(vertical.maximum() / 2);
  QCoreApplication::processEvents();
  int step = 4;
  for (auto _ : state) {
    horizontal.setValue(horizontal.value() + step);
    vertical.setValue(vertical.value() + step);
    QCoreApplication::processEvents();
    step = -step;
  }
  bench.Editor->ZoomPage();
  QCoreApplication::processEvents();
  state.SetLabel("target <= 5 ms");
}
BENCHMARK(BM_ScrollFewPixels)->Unit(benchmark::kMillisecond);

// The frame's test alone, without the canvas.
void BM_ElementsInFrame(benchmark::State& state) {
  TBench& bench = Bench();
  bench.Editor->ApplyMapping();
  const QPointF corner = bench.QuarterCorner();
  const QRect frame(QPoint(0, 0), corner.toPoint());
  size_t picked = 0;
  for (auto _ : state)
    picked = ElementsInFrame(bench.Editor->Page().Elements, 0, frame, false).size();
  state.counters["picked"] = static_cast<double>(picked);
}
BENCHMARK(BM_ElementsInFrame)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TheBench.reset();
  return 0;
}
