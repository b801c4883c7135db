// SPDX-License-Identifier: GPL-3.0-or-later
// Expanding the texts of a large document: twenty pages of 5000 components each, with page
// numbers in their identifiers, and a title line per page that counts the pages.
#include "Bauteil.h"
#include "TextExpansion.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {
void FillDocument(TDocument& document, int pages, int components) {
  for (int p = 0; p < pages; ++p) {
    TPageData& page = document.AddPage(QStringLiteral("Blatt %1").arg(p + 1));
    page.Elements.push_back(std::make_unique<TText>(
        TTextFont{"Arial", 30}, QStringLiteral("Blatt <PAGENO> von <PAGECOUNT>")));
    for (int i = 0; i < components; ++i) {
      auto component = std::make_unique<TBauteil>();
      component->IdentifierText.SetText(QStringLiteral("R%1").arg(i));
      component->ValueText.SetText(QStringLiteral("4k7"));
      page.Elements.push_back(std::move(component));
    }
  }
  document.ComponentPageNumbers = true;
}

// Every text expanded again after a page was inserted in front: all identifiers change.
void BM_RefreshAfterPageInsert(benchmark::State& state) {
  TDocument document;
  FillDocument(document, 20, 5000);
  const TTextExpander expander(document);
  expander.RefreshTexts();
  for (auto _ : state) {
    std::rotate(document.Pages.begin(), document.Pages.end() - 1, document.Pages.end());
    expander.RefreshTexts();
  }
}
BENCHMARK(BM_RefreshAfterPageInsert)->Unit(benchmark::kMillisecond);

// Every text expanded again when nothing changed: the walk and the comparison alone.
void BM_RefreshUnchanged(benchmark::State& state) {
  TDocument document;
  FillDocument(document, 20, 5000);
  const TTextExpander expander(document);
  expander.RefreshTexts();
  for (auto _ : state)
    expander.RefreshTexts();
}
BENCHMARK(BM_RefreshUnchanged)->Unit(benchmark::kMillisecond);

// Each identifier of the document set again through its page's handler, as the editor does
// when every text is typed anew.
void BM_SetEveryIdentifier(benchmark::State& state) {
  TDocument document;
  FillDocument(document, 20, 5000);
  const TDocumentTextExpansion expansion(document);
  for (auto _ : state)
    for (const auto& page : document.Pages)
      for (const TElementPtr& element : page->Elements)
        if (element->Kind == ekBauteil) {
          TText& text = static_cast<TBauteil&>(*element).IdentifierText;
          text.SetText(text.Text);
        }
}
BENCHMARK(BM_SetEveryIdentifier)->Unit(benchmark::kMillisecond);
} // namespace
