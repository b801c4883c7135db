// SPDX-License-Identifier: GPL-3.0-or-later
// Searching a library of 200 pages of 50 components as the user types "schütz" letter by
// letter. Target: at most 20 ms per keystroke, in the index and in the panel, which also
// shows the first results as cells.
#include "Bibo.h"
#include "LibraryPageFile.h"
#include "LibrarySearch.h"
#include "LibrarySearchBox.h"
#include "StarterSymbols.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int PageCount = 200;
constexpr int PageComponents = 50;

const QStringList& Keystrokes() {
  static const QStringList typed{QStringLiteral("s"),          QStringLiteral("sc"),
                                 QStringLiteral("sch"),        QStringLiteral("sch\u00FC"),
                                 QStringLiteral("sch\u00FCt"), QStringLiteral("sch\u00FCtz")};
  return typed;
}

// 200 pages in one folder, each of 50 starter symbols of one of the three languages taken in
// turn, written once for the whole run.
const std::vector<TBiboEintrag>& LargeLibrary() {
  static QTemporaryDir dir;
  static std::vector<TBiboEintrag> folders;
  if (!folders.empty()) return folders;
  for (int p = 0; p < PageCount; ++p) {
    TPageData page;
    page.Name = QStringLiteral("Page %1").arg(p + 1);
    const int language = p % 3;
    while (int(page.Elements.size()) < PageComponents)
      for (TStarterPage& starter : BuildStarterPages(language))
        for (TElementPtr& component : starter.Components)
          if (int(page.Elements.size()) < PageComponents)
            page.Elements.push_back(std::move(component));
    SaveLibraryPage(dir.filePath(QStringLiteral("LIB%1.LIB").arg(p + 1)), page);
  }
  folders.push_back({QStringLiteral("Standard"), dir.path()});
  return folders;
}

void BM_SearchKeystroke_200Pages_50Components_Target20ms(benchmark::State& state) {
  TLibrarySearchIndex index;
  index.Refresh(LargeLibrary());
  size_t i = 0, total = 0;
  for (auto _ : state) {
    const auto hits =
        index.Find(Keystrokes()[i++ % Keystrokes().size()], TLibrarySearchBox::ShownMax, &total);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["entries"] = double(index.EntryCount());
}
BENCHMARK(BM_SearchKeystroke_200Pages_50Components_Target20ms)->Unit(benchmark::kMillisecond);

// The keystroke in the panel: the search and the cells of the results it shows.
void BM_SearchKeystrokeInPanel_200Pages_50Components_Target20ms(benchmark::State& state) {
  TLibrarySearchBox box(1);
  box.Folders = [] { return LargeLibrary(); };
  box.CellLayout = [] { return std::pair{2, false}; };
  box.resize(190, 600);
  box.Field().setText(QStringLiteral("s"));
  size_t i = 0;
  for (auto _ : state)
    box.Field().setText(Keystrokes()[i++ % Keystrokes().size()]);
  state.counters["shown"] = double(box.Results().Entries().size());
}
BENCHMARK(BM_SearchKeystrokeInPanel_200Pages_50Components_Target20ms)
    ->Unit(benchmark::kMillisecond);

// Reading the whole library for the first search: once per run, not per keystroke.
void BM_SearchIndexFirstRead_200Pages_50Components(benchmark::State& state) {
  const std::vector<TBiboEintrag>& folders = LargeLibrary();
  for (auto _ : state) {
    TLibrarySearchIndex index;
    index.Refresh(folders);
    benchmark::DoNotOptimize(index.EntryCount());
  }
}
BENCHMARK(BM_SearchIndexFirstRead_200Pages_50Components)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv); // the panel's results are widgets
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
