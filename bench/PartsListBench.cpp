// SPDX-License-Identifier: GPL-3.0-or-later
// The component list of a large document: collecting, grouping, sorting and the text, with and
// without collected values, and reading the text back for the export.
#include "Bauteil.h"
#include "Document.h"
#include "PartsListDocument.h"
#include "PartsListExport.h"
#include "PartsListLines.h"
#include "PartsListSource.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {
// Ten pages with a mix of prefixes and a few hundred values, as a large board has.
TDocument LargeDocument(int count) {
  const char* prefixes[] = {"R", "C", "L", "D", "T", "IC", "X", "K"};
  TDocument document;
  for (int p = 0; p < 10; ++p) {
    TPageData& page = document.AddPage(QStringLiteral("Blatt %1").arg(p + 1));
    for (int i = 0; i < count / 10; ++i) {
      auto part = std::make_unique<TBauteil>();
      const int n = p * count / 10 + i;
      part->Identifier = QString::fromLatin1(prefixes[n % 8]) + QString::number(n + 1);
      part->IdentifierText.SetText(part->Identifier);
      part->ValueText.SetText(QStringLiteral("%1k").arg(n % 311));
      page.Elements.push_back(std::move(part));
    }
  }
  return document;
}

std::vector<int> AllPages(const TDocument& document) {
  std::vector<int> pages(document.Pages.size());
  for (size_t i = 0; i < pages.size(); ++i)
    pages[i] = int(i);
  return pages;
}

void BM_BuildList(benchmark::State& state) {
  const TDocument document = LargeDocument(int(state.range(0)));
  const TPartsListSource source = CollectPartsList(document, AllPages(document));
  const TPartsListOptions options{false, state.range(1) != 0, false};
  for (auto _ : state) {
    auto lines = BuildPartsListLines(source, options, 0, {});
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(BM_BuildList)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->ArgNames({"parts", "collect"})
    ->Unit(benchmark::kMillisecond);

// What the window does on every option change and the export on every preview.
void BM_ShowAndExport(benchmark::State& state) {
  const TDocument document = LargeDocument(int(state.range(0)));
  const TPartsListSource source = CollectPartsList(document, AllPages(document));
  const auto lines = BuildPartsListLines(source, {}, 0, {});
  for (auto _ : state) {
    QTextDocument text;
    FillPartsListDocument(text, lines, false);
    const auto rows = ParsePartsList(PartsListTextLines(text), {}, 0);
    benchmark::DoNotOptimize(DelimitedPartsList(rows, u';').size());
  }
}
BENCHMARK(BM_ShowAndExport)->Arg(10000)->ArgName("parts")->Unit(benchmark::kMillisecond);

void BM_RtfRoundTrip(benchmark::State& state) {
  const TDocument document = LargeDocument(int(state.range(0)));
  const TPartsListSource source = CollectPartsList(document, AllPages(document));
  QTextDocument text;
  FillPartsListDocument(text, BuildPartsListLines(source, {}, 0, {}), false);
  for (auto _ : state) {
    QTextDocument read;
    benchmark::DoNotOptimize(ReadRtf(WriteRtf(text), read));
  }
}
BENCHMARK(BM_RtfRoundTrip)->Arg(10000)->ArgName("parts")->Unit(benchmark::kMillisecond);
} // namespace
