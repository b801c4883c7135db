// SPDX-License-Identifier: GPL-3.0-or-later
// Exporting a busy A4 page of 5,000 wires, hatched shapes and texts as each file type.
#include "PageData.h"
#include "PictureExport.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Text.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int ElementCount = 5000;

TPageData& BenchPage() {
  // The page is built on the first call, from a lambda, and then shared by every export type.
  static TPageData page = [] {
    TPageData p;
    // There are 100 columns and 5,000 / 100 = 50 rows. Each cell spans a hundredth of the page's
    // width × 10 and a fiftieth of its height × 10, so the elements cover the whole page.
    const int columns = 100, rows = ElementCount / columns;
    const float dx = p.Width * 10.f / columns, dy = p.Height * 10.f / rows;
    for (int i = 0; i < ElementCount; ++i) {
      const float x = static_cast<float>(i % columns) * dx,
                  y = static_cast<float>(i / columns) * dy;
      // i % 3 rotates wire, filled polygon and text. Over 0 to 4,999 that gives 1,667 wires, 1,667
      // polygons and 1,666 texts.
      switch (i % 3) {
      case 0: {
        auto wire = std::make_unique<TPolyline>();
        wire->Points = {{x, y}, {x + 15, y}, {x + 15, y + 15}};
        wire->EndEnd = 2;
        p.Elements.push_back(std::move(wire));
        break;
      }
      case 1: {
        auto shape = std::make_unique<TPolygon>();
        shape->Points = {{x, y}, {x + 20, y}, {x + 20, y + 20}, {x, y + 20}};
        shape->NoFill = false;
        shape->FillStyle = 6;
        p.Elements.push_back(std::move(shape));
        break;
      }
      default: {
        auto label = std::make_unique<TText>(TTextFont{"Arial", 25, 0, 0}, QStringLiteral("R12"));
        label->PlaceAt({x, y});
        p.Elements.push_back(std::move(label));
        break;
      }
      }
    }
    return p;
  }();
  return page;
}

void Export(benchmark::State& state, TExportFileType type) {
  // Every type gets the same settings. The benchmark names mark the 150 dpi only on the four pixel
  // formats.
  TExportSettings settings;
  settings.Type = type;
  settings.Colored = true;
  settings.Dpi = 150;
  qint64 bytes = 0;
  for (auto _ : state) {
    const QByteArray file = ExportPictureBytes(BenchPage(), settings, QStringLiteral("Bench"));
    // Only the last file's size is kept. It is reported as a plain counter, not as a rate.
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.counters["bytes"] = double(bytes);
}

// BENCHMARK_CAPTURE passes the file type as Export's second argument, so each type runs as its own
// benchmark, such as Export/Png150.
BENCHMARK_CAPTURE(Export, Png150, TExportFileType::Png)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Gif150, TExportFileType::Gif)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Jpg150, TExportFileType::Jpg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Bmp150, TExportFileType::Bmp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Emf, TExportFileType::Emf)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Svg, TExportFileType::Svg)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Export, Pdf, TExportFileType::Pdf)->Unit(benchmark::kMillisecond);
} // namespace
