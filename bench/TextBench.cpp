// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and drawing pages full of text labels: measuring, outline building and filling.
#include "DocumentFile.h"
#include "Text.h"
#include "ViewState.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {
// Builds one page of count texts reading "R0 = 4k7", "R1 = 4k7" and so on, twenty to a row, 140
// units apart across and 40 down; text 45, for example, moves by (700, 80). Every third one (0, 3,
// 6 …) is also rotated by 0.5 about its box's first point.
TDocument TextDocument(int count) {
  TDocument document;
  TPageData& page = document.AddPage("Texte");
  for (int i = 0; i < count; ++i) {
    auto text = std::make_unique<TText>(TTextFont{"Arial", 30}, QStringLiteral("R%1 = 4k7").arg(i));
    text->MoveBy({static_cast<float>(i % 20) * 140, static_cast<float>(i / 20) * 40});
    if (i % 3 == 0) text->RotateAbout(text->Box.C[0], 0.5);
    page.Elements.push_back(std::move(text));
  }
  return document;
}

void BM_ReadTexts(benchmark::State& state) {
  // The document is written only once, before the loop, so each iteration times the reading alone.
  const QByteArray data = WriteDocumentBytes(TextDocument(10000), TFileVariant::Document);
  for (auto _ : state) {
    TDocument document;
    ReadDocumentBytes(data, document);
    benchmark::DoNotOptimize(document.Pages.data());
  }
}
BENCHMARK(BM_ReadTexts)->Unit(benchmark::kMillisecond);

// The first drawing builds every text's outlines; later ones reuse them.
void BM_DrawTexts(benchmark::State& state) {
  // With argument 0 every text is marked dirty before each drawing, so its outlines are built anew
  // every time; with 1 they are built only in the first iteration.
  const bool cached = state.range(0) != 0;
  TDocument document = TextDocument(2000);
  QImage image(2970, 2100, QImage::Format_RGB32);
  TViewState view;
  view.ZoomX = view.ZoomY = 1;
  TViewStateScope scope(view);
  for (auto _ : state) {
    if (!cached)
      for (const TElementPtr& element : document.Pages[0]->Elements)
        static_cast<TText&>(*element).OutlinesDirty = true;
    // Each drawing starts on a white image, so no iteration draws over the last one's pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const TElementPtr& element : document.Pages[0]->Elements)
      element->Draw(painter);
  }
}
BENCHMARK(BM_DrawTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
