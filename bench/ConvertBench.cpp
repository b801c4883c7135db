// SPDX-License-Identifier: GPL-3.0-or-later
// `velto-cli convert` as a whole, through the function the command line calls, on two files in
// a temporary folder: a mixed document of 20 pages × 5,000 elements of every kind (about
// 10 MB) and a document of lines (about 30 MB). The figure is input plus output bytes per
// second.
//   velto_convert_bench --write-documents FOLDER   writes the two documents and ends, so that
//                                                  the real process can be timed on them.
#include "Bauteil.h"
#include "Bemassung.h"
#include "Bezier.h"
#include "CliCommands.h"
#include "DocumentFileIO.h"
#include "Gruppe.h"
#include "Kontakt.h"
#include "Kreis.h"
#include "Loetpunkt.h"
#include "PixelBitmap.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Rechteck.h"
#include "TextRect.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {
// The mixed document holds 20 × 5,000 = 100,000 elements; the line document holds 10 × 55,000 =
// 550,000 two-point polylines.
constexpr int MixedPages = 20;
constexpr int MixedElementsPerPage = 5000;
constexpr int LinePages = 10;
constexpr int LinesPerPage = 55000;

// An L of two segments: 20 units to the right of (x, y), then 10 down.
TElementPtr Wire(float x, float y) {
  auto line = std::make_unique<TPolyline>();
  line->Points = {{x, y}, {x + 20, y}, {x + 20, y + 10}};
  return line;
}

// A small component: a body of a box and two pins, its identifier and value.
TElementPtr Component(int i, float x, float y) {
  auto component = std::make_unique<TBauteil>();
  auto box = std::make_unique<TRechteck>();
  box->Corners = {TFloatPoint{x, y}, {x + 20, y}, {x + 20, y + 40}, {x, y + 40}};
  // The two wires start 10 above the box's top middle and at its bottom middle.
  component->Body.Children.push_back(std::move(box));
  component->Body.Children.push_back(Wire(x + 10, y - 10));
  component->Body.Children.push_back(Wire(x + 10, y + 40));
  component->Identifier = QStringLiteral("R");
  // i restarts on each page, so the same identifiers repeat on every page; within a page only i
  // with i % 28 == 10 reach here (R10, R38, …), so none repeats there.
  component->IdentifierText.SetText(QStringLiteral("R%1").arg(i));
  component->ValueText.SetText(QStringLiteral("4k7"));
  component->PartsListText = QStringLiteral("Widerstand 0,25 W");
  return component;
}

// One element of each kind in turn, with a small picture now and then.
TElementPtr MixedElement(int i, float x, float y, const QImage& picture) {
  // Cases 0 to 10 each make one kind. Cases 12 to 27, and case 11 outside the picture, make wires,
  // so wires are the bulk.
  switch (i % 28) {
  case 0: {
    auto circle = std::make_unique<TKreis>();
    circle->SetFromRect(x, y, x + 30, y + 30);
    return circle;
  }
  case 1: {
    auto rect = std::make_unique<TRechteck>();
    rect->Corners = {TFloatPoint{x, y}, {x + 30, y}, {x + 30, y + 20}, {x, y + 20}};
    return rect;
  }
  case 2:
    // The text gets no place, so x and y go unused for this kind.
    return std::make_unique<TText>(TTextFont{"Arial", 30}, QStringLiteral("Klemme X%1").arg(i));
  case 3: {
    auto polygon = std::make_unique<TPolygon>();
    polygon->Points = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
    polygon->NoFill = false;
    return polygon;
  }
  case 4: {
    auto dot = std::make_unique<TLoetpunkt>();
    dot->Centre = {x, y};
    return dot;
  }
  case 5: {
    auto rect = std::make_unique<TTextRect>();
    rect->Lines = {QStringLiteral("Schaltschrank %1").arg(i), QStringLiteral("Feld 2")};
    rect->RebuildLines();
    rect->SetRect(x, y, x + 200, y + 100);
    return rect;
  }
  case 6: {
    auto contact = std::make_unique<TKontakt>();
    contact->SetText(QStringLiteral("13"));
    contact->PlaceAt({x, y});
    return contact;
  }
  case 7: {
    auto curve = std::make_unique<TBezier>();
    curve->Points = {{x, y}, {x + 10, y - 10}, {x + 20, y + 10}, {x + 30, y}};
    return curve;
  }
  case 8: {
    auto dimension = std::make_unique<TBemassung>();
    dimension->P1 = {x, y};
    dimension->P2 = {x + 100, y};
    return dimension;
  }
  case 9: {
    auto group = std::make_unique<TGruppe>();
    group->Children.push_back(Wire(x, y));
    group->Children.push_back(Wire(x, y + 10));
    return group;
  }
  case 10:
    return Component(i, x, y);
  case 11:
    // Of i = 11, 1011, 2011, 3011 and 4011, only 11 also has i % 28 == 11. Each page therefore
    // holds one picture, and the document holds 20.
    if (i % 1000 == 11) {
      auto bitmap = std::make_unique<TPixelBitmap>();
      bitmap->LoadFromImage(picture);
      bitmap->MoveBy({x, y});
      return bitmap;
    }
    return Wire(x, y);
  default:
    return Wire(x, y);
  }
}

TDocument MixedDocument() {
  // One solid 40 × 30 picture is built once and passed by reference to every element that loads
  // it.
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(qRgb(40, 90, 160));
  TDocument document;
  for (int p = 0; p < MixedPages; ++p) {
    TPageData& page = document.AddPage(QStringLiteral("Blatt %1").arg(p + 1));
    // The elements sit in 70 columns 60 apart and rows 40 apart. For example, i = 4999 lands at
    // (69 × 60, 71 × 40) = (4140, 2840).
    for (int i = 0; i < MixedElementsPerPage; ++i)
      page.Elements.push_back(MixedElement(i, float(i % 70) * 60, float(i / 70) * 40, picture));
  }
  return document;
}

TDocument LineDocument() {
  TDocument document;
  for (int p = 0; p < LinePages; ++p) {
    TPageData& page = document.AddPage(QStringLiteral("Leitungen %1").arg(p + 1));
    for (int i = 0; i < LinesPerPage; ++i) {
      // The lines sit in 200 columns 20 apart. That gives 55,000 / 200 = 275 rows 15 apart, so y
      // reaches 274 × 15 = 4110.
      const float x = float(i % 200) * 20, y = float(i / 200) * 15;
      auto line = std::make_unique<TPolyline>();
      line->Points = {{x, y}, {x + 10, y}};
      page.Elements.push_back(std::move(line));
    }
  }
  return document;
}

// The benchmarks use the same names to find the files, and the output of a convert goes beside its
// input as "out-" plus the name.
QString MixedName() {
  return QStringLiteral("gemischt.vlt7");
}
QString LinesName() {
  return QStringLiteral("leitungen.vlt7");
}

bool WriteDocuments(const QString& folder) {
  TDocument mixed = MixedDocument(), lines = LineDocument();
  // SaveDocumentFile's result is false on success, hence the negations. With &&, a failed first
  // save leaves the second document unwritten.
  return !SaveDocumentFile(QDir(folder).filePath(MixedName()), mixed, TFileVariant::Document,
                           false) &&
         !SaveDocumentFile(QDir(folder).filePath(LinesName()), lines, TFileVariant::Document,
                           false);
}

// The documents are written once, on the first use, and live as long as the program.
const QTemporaryDir& Documents() {
  // The folder and its flag are function-local statics. The documents are therefore built and
  // saved on the first call only, and later calls return the same folder.
  static QTemporaryDir dir;
  static const bool written = WriteDocuments(dir.path());
  if (!written) qFatal("cannot write the benchmark documents");
  return dir;
}

void ConvertFile(benchmark::State& state, const QString& name, const char* label) {
  // Calling Documents() here, before the loop, keeps the writing of the documents out of the timed
  // part.
  const QString in = Documents().filePath(name), out = Documents().filePath("out-" + name);
  QTextStream quiet(stderr);
  for (auto _ : state)
    if (RunCli({"convert", in, out}, nullptr, &quiet) != CliOk) {
      state.SkipWithError("convert failed");
      return;
    }
  // The sizes are read after the loop, from the last output. For example, 10 MB in, 10 MB out and
  // 100 iterations count 2,000 MB processed.
  state.SetBytesProcessed(int64_t(state.iterations()) *
                          (QFileInfo(in).size() + QFileInfo(out).size()));
  // This counter holds the input size alone, apart from the rate.
  state.counters["file_bytes"] = double(QFileInfo(in).size());
  state.SetLabel(label);
}

void BM_ConvertMixedDocument(benchmark::State& state) {
  ConvertFile(state, MixedName(), "target: >= 200 MB/s");
}
BENCHMARK(BM_ConvertMixedDocument)->Unit(benchmark::kMillisecond);

void BM_ConvertLineDocument(benchmark::State& state) {
  ConvertFile(state, LinesName(), "target: >= 250 MB/s");
}
BENCHMARK(BM_ConvertLineDocument)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
  // A QGuiApplication must exist before documents with texts and pictures are built. It takes the
  // offscreen platform unless the caller set one.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // The option is checked before benchmark::Initialize, so the benchmark library never sees it. It
  // needs exactly one folder argument and exits 0 when both files were written, 1 otherwise.
  if (argc == 3 && std::strcmp(argv[1], "--write-documents") == 0)
    return WriteDocuments(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
