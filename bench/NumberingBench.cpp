// SPDX-License-Identifier: GPL-3.0-or-later
// Renumbering and searching a page of 5,000 components, and numbering 100 pasted ones on it.
#include "Bauteil.h"
#include "ComponentNumbers.h"
#include "ComponentSearch.h"
#include "Document.h"
#include "Rechteck.h"
#include "Renumbering.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int ComponentCount = 5000;

std::unique_ptr<TBauteil> Component(const QString& prefix, bool automatic, float x, float y) {
  auto component = std::make_unique<TBauteil>();
  auto body = std::make_unique<TRechteck>();
  // Each component has a 20 × 10 rectangle as its body.
  body->SetFromRect({x, y, x + 20, y + 10});
  component->Body.Children.push_back(std::move(body));
  component->AutoNumber = automatic;
  // An automatic component carries only the prefix. A typed one appends int(x + y); for example, x
  // = 100 and y = 50 give "R150".
  component->Identifier = automatic ? prefix : prefix + QString::number(int(x + y));
  component->ValueText.SetText(QStringLiteral("10k"));
  component->SetNumber(0);
  return component;
}

// Components scattered over an A4 page in four prefixes, one in ten typed by hand.
TDocument LargeDocument() {
  TDocument document;
  TPageData& page = document.AddPage(QStringLiteral("Gross"));
  const QString prefixes[] = {QStringLiteral("R"), QStringLiteral("C"), QStringLiteral("K"),
                              QStringLiteral("D")};
  for (int i = 0; i < ComponentCount; ++i) {
    // The multiplications modulo the page extent scatter the points over x in 0 to 2,899 and y in
    // 0 to 2,049. For example, i = 1 lands at (2119, 179).
    const float x = float((i * 7919) % 2900), y = float((i * 104729) % 2050);
    // Typed components come from i = 0, 10, 20 and so on. Those i are even, so only the prefixes R
    // and K get typed ones, and every C and D is automatic.
    page.Elements.push_back(Component(prefixes[i % 4], i % 10 != 0, x, y));
  }
  return document;
}

void BM_RenumberPage(benchmark::State& state) {
  TDocument document = LargeDocument();
  // state.range(0) is 0, 1 or 2 from the Arg calls below, cast to the sort, so each value runs as
  // its own benchmark.
  const TRenumberSettings settings{static_cast<TRenumberSort>(state.range(0)), 50};
  for (auto _ : state) {
    // The same document is renumbered on every iteration; {0} names its one page by index.
    const int numbered = RenumberDocument(document, {0}, settings);
    benchmark::DoNotOptimize(numbered);
  }
  // Each iteration counts all 5,000 components as items.
  state.SetItemsProcessed(int64_t(state.iterations()) * ComponentCount);
}
BENCHMARK(BM_RenumberPage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_NumberPastedComponents(benchmark::State& state) {
  TDocument document = LargeDocument();
  TPageData& page = *document.Pages[0];
  // first is 5,000, the index where the pasted components begin. It is passed on so that numbering
  // starts there.
  const size_t first = page.Elements.size();
  for (int i = 0; i < 100; ++i)
    page.Elements.push_back(Component(QStringLiteral("R"), true, float(i), 10));
  // The lists are built once, before the loop, so only the numbering itself is timed.
  const std::vector<const TElementList*> lists = NumberingLists(document, page);
  for (auto _ : state)
    benchmark::DoNotOptimize(NumberPlacedComponents(page, first, lists));
}
BENCHMARK(BM_NumberPastedComponents)->Unit(benchmark::kMillisecond);

void BM_SearchComponents(benchmark::State& state) {
  TDocument document = LargeDocument();
  for (auto _ : state) {
    // The document is built before the loop, so each iteration times the search alone.
    const auto rows = SearchComponents(document, {QStringLiteral("R"), {}, true}, {});
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_SearchComponents)->Unit(benchmark::kMillisecond);
} // namespace
