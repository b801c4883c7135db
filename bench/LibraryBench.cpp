// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a library page of 50 components and laying out its cells, as switching pages in
// the library panel does.
#include "Bauteil.h"
#include "LibraryEntries.h"
#include "LibraryGrid.h"
#include "LibraryPageFile.h"
#include "StarterSymbols.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int PageComponents = 50;

// The starter symbols, taken in turn until the page holds 50.
QString WriteFiftyComponentPage(const QTemporaryDir& dir) {
  TPageData page;
  page.Name = QStringLiteral("Fifty");
  while (int(page.Elements.size()) < PageComponents)
    for (TStarterPage& starter : BuildStarterPages(1))
      for (TElementPtr& component : starter.Components)
        if (int(page.Elements.size()) < PageComponents)
          page.Elements.push_back(std::move(component));
  const QString path = dir.filePath(QStringLiteral("LIB1.LIB"));
  SaveLibraryPage(path, page);
  return path;
}

void BM_LoadLibraryPage(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = WriteFiftyComponentPage(dir);
  for (auto _ : state) {
    TPageData page;
    if (LoadLibraryPage(path, page)) state.SkipWithError("the page could not be read");
    benchmark::DoNotOptimize(page.Elements.data());
  }
}
BENCHMARK(BM_LoadLibraryPage)->Unit(benchmark::kMillisecond);

void BM_LayoutLibraryPage(benchmark::State& state) {
  QTemporaryDir dir;
  TPageData page;
  LoadLibraryPage(WriteFiftyComponentPage(dir), page);
  const std::vector<TBauteil*> entries = RebuildEntries(page.Elements);
  for (auto _ : state) {
    const TLibraryGrid grid = LayoutLibraryGrid(entries, {190, 2, false});
    benchmark::DoNotOptimize(grid.Cells.data());
  }
}
BENCHMARK(BM_LayoutLibraryPage)->Unit(benchmark::kMillisecond);
} // namespace
