// SPDX-License-Identifier: GPL-3.0-or-later
// velto-cli thumbnail on a document whose first page holds 5,000 elements (components of the
// starter library and the wires between them), from reading the file to writing the PNG, as
// a file manager asks for it. The target is one second for each size.
#include "CliCommands.h"
#include "DocumentFileIO.h"
#include "Polyline.h"
#include "StarterSymbols.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {
constexpr int ElementCount = 5000;

// Components and wires in turn, on a grid over an A3 page, with a second page behind it.
TDocument LargeDocument() {
  TDocument document;
  TPageData& page = document.AddPage("Gross");
  page.Width = 420;
  page.Height = 297;
  const int columns = 50, rows = ElementCount / columns;
  const float cellWidth = page.Width * 10.0f / columns, cellHeight = page.Height * 10.0f / rows;
  TElementList components;
  size_t next = 0;
  for (int i = 0; i < ElementCount; ++i) {
    const float x = (i % columns) * cellWidth, y = (i / columns) * cellHeight;
    if (i % 2 == 1) {
      auto wire = std::make_unique<TPolyline>();
      wire->Points = {{x, y + cellHeight / 2}, {x + cellWidth, y + cellHeight / 2}};
      page.Elements.push_back(std::move(wire));
      continue;
    }
    if (next == components.size()) {
      components.clear();
      next = 0;
      for (TStarterPage& starter : BuildStarterPages(1))
        for (TElementPtr& component : starter.Components)
          components.push_back(std::move(component));
    }
    TElementPtr component = std::move(components[next++]);
    const TFloatRect box = component->GetBounds();
    component->MoveBy({std::round(x - box.Left), std::round(y - box.Top)});
    page.Elements.push_back(std::move(component));
  }
  document.AddPage("Zweites Blatt");
  return document;
}

void BM_ThumbnailOfALargeDocument(benchmark::State& state) {
  QTemporaryDir dir;
  const QString in = dir.filePath("gross.vlt7"), out = dir.filePath("gross.png");
  TDocument document = LargeDocument();
  if (SaveDocumentFile(in, document, TFileVariant::Document, false)) {
    state.SkipWithError("cannot write the document");
    return;
  }
  const QString size = QString::number(state.range(0));
  QTextStream quiet(stderr);
  for (auto _ : state) {
    if (RunCli({"thumbnail", in, out, "--size", size}, nullptr, &quiet) != CliOk) {
      state.SkipWithError("thumbnail failed");
      return;
    }
  }
  const QImage image(out);
  state.counters["elements"] = static_cast<double>(document.Pages[0]->Elements.size());
  state.counters["longer side"] = std::max(image.width(), image.height());
  state.SetLabel("target: under 1000 ms");
}
BENCHMARK(BM_ThumbnailOfALargeDocument)
    ->Arg(128)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond);
} // namespace
