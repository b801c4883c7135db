// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartsListPrint.h"
#include "../output/PdfSupport.h"
#include "PartsListDocument.h"

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {
// Builds one title line and items R1 to Rcount, lays them into a text document and prints it to a
// temporary A4 PDF at 300 dpi. The writer's own margins are zero, so only the given margins shape
// the text area. Returns the file's bytes.
QByteArray PrintLines(int count, const TPartsListMargins& margins) {
  std::vector<TPartsListLine> lines{{"Component list", TPartsLineKind::Title}};
  for (int i = 1; i <= count; ++i)
    lines.push_back({QStringLiteral("R%1\t= 10k").arg(i), TPartsLineKind::Item});
  QTextDocument document;
  FillPartsListDocument(document, lines, false);
  QTemporaryDir dir;
  const QString path = dir.filePath("liste.pdf");
  {
    // The writer lives in its own scope so that it is gone before the file is opened and read
    // back.
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins({0, 0, 0, 0});
    pdf.setResolution(300);
    EXPECT_TRUE(PrintPartsList(document, pdf, margins));
  }
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

TEST(PartsListPrint, ALongListRunsOverSeveralSheets) {
  const QByteArray shortList = PrintLines(5, {});
  ASSERT_TRUE(shortList.startsWith("%PDF"));
  EXPECT_EQ(PdfPages(shortList), 1);
  // Arial 8 points takes about 4 mm a line: 200 lines need more than two A4 sheets.
  EXPECT_GE(PdfPages(PrintLines(200, {})), 3);
}

TEST(PartsListPrint, MarginsWiderThanTheSheetPrintNothing) {
  QTemporaryDir dir;
  QPdfWriter pdf(dir.filePath("x.pdf"));
  pdf.setPageSize(QPageSize(QPageSize::A6));
  pdf.setPageMargins({0, 0, 0, 0});
  QTextDocument document;
  document.setPlainText("R1");
  // An A6 sheet with margins this large leaves no area for text, so printing must report failure.
  EXPECT_FALSE(PrintPartsList(document, pdf, {99, 99 * 2}));
}
} // namespace
