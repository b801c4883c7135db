// SPDX-License-Identifier: GPL-3.0-or-later
// Connection snapping and the rubber band on a page of 20,000 wires: the work done for every
// pointer move of a drawing tool's crosshair and of a moved selection, and once at the start
// of a move.
#include "ConnectionSnap.h"
#include "Polyline.h"
#include "RubberBand.h"
#include "ViewState.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int Columns = 200;
constexpr int Rows = 100;
constexpr float Pitch = 20;

// Short wires on a 20-unit raster, each from one raster point to the next on its right; the
// first 50 selected, as when a part of a circuit is moved.
TElementList& BenchWires() {
  static TElementList wires = [] {
    TElementList list;
    for (int row = 0; row < Rows; ++row)
      for (int column = 0; column < Columns; ++column) {
        auto wire = std::make_unique<TPolyline>();
        const float x = column * Pitch, y = row * Pitch;
        wire->Points = {{x, y}, {x + Pitch - 4, y}};
        wire->Selected = list.size() < 50;
        list.push_back(std::move(wire));
      }
    return list;
  }();
  return wires;
}

TSnapTargets Targets(bool skipSelected) {
  TSnapTargets targets;
  targets.Elements = &BenchWires();
  targets.SkipSelected = skipSelected;
  return targets;
}

void CrosshairSnap(benchmark::State& state) {
  View().ZoomX = View().ZoomY = 1;
  const TSnapTargets targets = Targets(false);
  // A point in the middle of the page, near no wire end: every wire is asked.
  for (auto _ : state) {
    TFloatPoint p{Columns * Pitch / 2 + 9, Rows * Pitch / 2 + 9};
    benchmark::DoNotOptimize(SnapToConnection(targets, p));
  }
}
BENCHMARK(CrosshairSnap)->Unit(benchmark::kMicrosecond);

void MovedSelectionSnap(benchmark::State& state) {
  View().ZoomX = View().ZoomY = 1;
  TRubberBand band;
  band.Prepare(BenchWires(), 0, true);
  const TSnapTargets targets = Targets(true);
  std::vector<TFloatPoint> markers;
  for (auto _ : state) {
    TFloatPoint offset{1007, 1003};
    benchmark::DoNotOptimize(SnapOffsetToConnections(targets, band.Connections(), offset, markers));
  }
}
BENCHMARK(MovedSelectionSnap)->Unit(benchmark::kMicrosecond);

void RubberBandPrepare(benchmark::State& state) {
  TRubberBand band;
  for (auto _ : state) {
    band.Prepare(BenchWires(), 0, true);
    benchmark::DoNotOptimize(band.Points().size());
  }
}
BENCHMARK(RubberBandPrepare)->Unit(benchmark::kMicrosecond);
} // namespace
