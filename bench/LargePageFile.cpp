// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a document whose one A0 page holds many wires, polygons and labels, for measuring
// whole commands on it: velto_large_page FILE [COUNT], COUNT 256000 unless given.
#include "BenchPage.h"
#include "DocumentFileIO.h"

#include <QGuiApplication>
#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2 || args.size() > 3) {
    std::fprintf(stderr, "usage: velto_large_page FILE [COUNT]\n");
    return 2;
  }
  const int count = args.size() == 3 ? args[2].toInt() : 256000;
  if (count < 1) {
    std::fprintf(stderr, "velto_large_page: COUNT must be a positive number\n");
    return 2;
  }
  TDocument document;
  TPageData& page = document.AddPage(QStringLiteral("Gross"));
  page.Width = 1189;
  page.Height = 841;
  // As many columns as keep the cells about square.
  const double cell = std::sqrt(page.Width * 10.0 * page.Height * 10.0 / count);
  const int columns = std::max(1, int(std::lround(page.Width * 10.0 / cell)));
  FillPage(page, count, columns, ShapeAndTextMakers());
  if (const TFileError error = SaveDocumentFile(args[1], document, TFileVariant::Document, false)) {
    std::fprintf(stderr, "velto_large_page: cannot write %s\n", qPrintable(args[1]));
    return 1;
  }
  return 0;
}
