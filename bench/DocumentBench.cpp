// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing a document of 100,000 polylines and polygons.
#include "DocumentFile.h"
#include "Polygon.h"
#include "Polyline.h"

#include <benchmark/benchmark.h>

namespace {
// Even i give four-point polylines and odd i give five-point polygons. They sit in 300 columns 10
// apart; i = 99,999 lands in row 333.
TDocument LargeDocument() {
  TDocument document;
  TPageData& page = document.AddPage("Gross");
  for (int i = 0; i < 100000; ++i) {
    const float x = static_cast<float>(i % 300) * 10, y = static_cast<float>(i / 300) * 10;
    if (i % 2 == 0) {
      auto line = std::make_unique<TPolyline>();
      line->Points = {{x, y}, {x + 5, y}, {x + 5, y + 5}, {x + 10, y + 5}};
      line->EndEnd = 2;
      page.Elements.push_back(std::move(line));
    } else {
      auto polygon = std::make_unique<TPolygon>();
      polygon->Points = {{x, y}, {x + 8, y}, {x + 8, y + 8}, {x, y + 8}, {x + 4, y + 12}};
      page.Elements.push_back(std::move(polygon));
    }
  }
  return document;
}

void BM_WriteDocument(benchmark::State& state) {
  // The document is built before the loop, so only its serialisation is timed.
  const TDocument document = LargeDocument();
  int64_t bytes = 0;
  for (auto _ : state) {
    const QByteArray data = WriteDocumentBytes(document, TFileVariant::Document);
    // The sizes are summed over all iterations, so the rate is the total output over the total
    // time.
    bytes += data.size();
    benchmark::DoNotOptimize(data.constData());
  }
  state.SetBytesProcessed(bytes);
  state.SetLabel("target: a whole conversion, read and write, >= 200 MB/s");
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond);

void BM_ReadDocument(benchmark::State& state) {
  // The bytes are made once. Each iteration reads them into a fresh document, so no state carries
  // over between reads.
  const QByteArray data = WriteDocumentBytes(LargeDocument(), TFileVariant::Document);
  for (auto _ : state) {
    TDocument document;
    ReadDocumentBytes(data, document);
    benchmark::DoNotOptimize(document.Pages.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * data.size());
  state.SetLabel("target: a whole conversion, read and write, >= 200 MB/s");
}
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMillisecond);
} // namespace

// BENCHMARK_MAIN supplies main, and no Qt application is created in this program.
BENCHMARK_MAIN();
