// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/InkSupport.h"
#include "../output/PdfSupport.h"

#include "CliCommands.h"
#include "Document.h"
#include "DocumentFileIO.h"
#include "Polyline.h"
#include "SafeFileWriter.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Only the exit code and the error text are kept; the output stream is discarded.
struct TCliRun {
  int Exit;
  QString Err;
};

// Only the error stream is flushed, because the output string is not returned.
TCliRun RunPrint(const QStringList& arguments) {
  QString out, err;
  QTextStream o(&out), e(&err);
  const int exit = RunCli(QStringList{"--lang", "en"} + arguments, &o, &e);
  e.flush();
  return {exit, err};
}

// The pen width defaults to 5. The thick bar on the first page is drawn at 60.
void AddLine(TPageData& page, std::vector<TFloatPoint> points, int penWidth = 5) {
  auto line = std::make_unique<TPolyline>();
  line->Points = std::move(points);
  line->PenWidth = penWidth;
  page.Elements.push_back(std::move(line));
}

// Two pages: an A4 landscape page with a frame, a diagonal and a thick bar in its lower
// right, and an A4 portrait page with a single line.
class PrintCli : public ::testing::Test {
protected:
  // Page two is made portrait by setting its flag and swapping its width and height. Its sheet is
  // then expected at 595.28 by 841.89 points, while page one's sheet is expected the other way
  // round.
  void SetUp() override {
    TDocument document;
    TPageData& first = document.AddPage("Eins");
    AddLine(first, {{200, 200}, {2700, 200}, {2700, 1900}, {200, 1900}, {200, 200}});
    AddLine(first, {{200, 200}, {1400, 1100}});
    AddLine(first, {{2000, 1500}, {2600, 1500}}, 60);
    TPageData& second = document.AddPage("Zwei");
    second.Portrait = 1;
    std::swap(second.Width, second.Height);
    AddLine(second, {{300, 300}, {1800, 2600}});
    In = Dir.filePath("zwei.vlt7");
    ASSERT_FALSE(SaveDocumentFile(In, document, TFileVariant::Document, false));
  }

  QTemporaryDir Dir;
  QString In;
};

// PdfPages counts the pages from the raw bytes, so that check runs everywhere. The sheet sizes
// need Poppler, and the test is skipped where it is missing.
TEST_F(PrintCli, TwoPagesPrintOnTwoSheetsEachTurnedAsItsPage) {
  const QString out = Dir.filePath("zwei.pdf");
  const TCliRun run = RunPrint({"print", In, out});
  ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
  QByteArray bytes;
  ASSERT_TRUE(ReadWholeFile(out, bytes));
  EXPECT_EQ(PdfPages(bytes), 2);
  if (const QString missing = PopplerMissing(); !missing.isEmpty())
    GTEST_SKIP() << missing.toStdString();
  const std::optional<std::vector<QSizeF>> sizes = PdfPageSizes(out);
  ASSERT_TRUE(sizes);
  ASSERT_EQ(sizes->size(), 2u);
  // A4 in points: 595.28 x 841.89.
  EXPECT_NEAR(sizes->at(0).width(), 841.89, 0.5);
  EXPECT_NEAR(sizes->at(0).height(), 595.28, 0.5);
  EXPECT_NEAR(sizes->at(1).width(), 595.28, 0.5);
  EXPECT_NEAR(sizes->at(1).height(), 841.89, 0.5);
}

// Rendering at zoom 0.2 turns 2970 by 2100 units into 594 by 420 pixels. The printed sheet is
// rasterised at the same size so the two images can be compared pixel by pixel.
TEST_F(PrintCli, ThePrintedPageHasItsInkWhereTheRenderedPageHasIt) {
  if (const QString missing = PopplerMissing(); !missing.isEmpty())
    GTEST_SKIP() << missing.toStdString();
  const QString pdf = Dir.filePath("eins.pdf"), png = Dir.filePath("eins.png");
  ASSERT_EQ(RunPrint({"print", In, pdf, "--pages", "1"}).Exit, 0);
  ASSERT_EQ(RunPrint({"render", In, png, "--page", "1", "--zoom", "0.2"}).Exit, 0);
  const QImage rendered = QImage(png).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(rendered.size(), QSize(594, 420));
  // At true size with no margins a sheet of A4 is the page: 0.2 pixels per unit both ways.
  const QImage printed = RasterisePdfPage(pdf, 1, rendered.size());
  ASSERT_EQ(printed.size(), rendered.size());

  const QRect renderedInk = InkBounds(rendered), printedInk = InkBounds(printed);
  // Each ink rectangle, widened by two pixels, must contain the other.
  EXPECT_TRUE(renderedInk.adjusted(-2, -2, 2, 2).contains(printedInk));
  EXPECT_TRUE(printedInk.adjusted(-2, -2, 2, 2).contains(renderedInk));
  // Each picture's ink lies within two pixels of the other's.
  const auto inkNear = [](const QImage& image, int x, int y) {
    return InkCount(image, QRect(x - 2, y - 2, 5, 5)) > 0;
  };
  // Counts ink pixels in either image that have no ink near them in the other. With none
  // unmatched, the two drawings agree to within two pixels.
  int renderedPixels = 0, printedPixels = 0, unmatched = 0;
  for (int y = 0; y < rendered.height(); ++y)
    for (int x = 0; x < rendered.width(); ++x) {
      if (IsInk(rendered, x, y)) {
        ++renderedPixels;
        unmatched += inkNear(printed, x, y) ? 0 : 1;
      }
      if (IsInk(printed, x, y)) {
        ++printedPixels;
        unmatched += inkNear(rendered, x, y) ? 0 : 1;
      }
    }
  EXPECT_GT(renderedPixels, 1000);
  EXPECT_GT(printedPixels, 1000);
  EXPECT_EQ(unmatched, 0);
  // The thick bar is where both put it: 400 to 520 by about 300.
  EXPECT_GT(InkCount(printed, {405, 297, 110, 6}), 400);
}

// A 2 by 2 banner gives four landscape sheets. With --fit the diagonal from (300,300) to
// (1800,2600) is spread across the sheets, so it leaves ink on both the first and the last sheet.
TEST_F(PrintCli, BannersFittingAndOrientationFollowTheOptions) {
  const QString out = Dir.filePath("banner.pdf");
  ASSERT_EQ(RunPrint({"print", In, out, "--pages", "2", "--landscape", "--banner", "2x2",
                      "--overlap", "10", "--fit"})
                .Exit,
            0);
  QByteArray bytes;
  ASSERT_TRUE(ReadWholeFile(out, bytes));
  EXPECT_EQ(PdfPages(bytes), 4);
  if (const QString missing = PopplerMissing(); !missing.isEmpty())
    GTEST_SKIP() << missing.toStdString();
  const std::optional<std::vector<QSizeF>> sizes = PdfPageSizes(out);
  ASSERT_TRUE(sizes);
  for (const QSizeF& size : *sizes)
    EXPECT_GT(size.width(), size.height());
  // Fitted into four sheets, the line runs from the first sheet into the last one.
  EXPECT_FALSE(InkBounds(RasterisePdfPage(out, 1, {297, 210})).isEmpty());
  EXPECT_FALSE(InkBounds(RasterisePdfPage(out, 4, {297, 210})).isEmpty());

  // Half size: the first page's frame is half as large on paper.
  ASSERT_EQ(RunPrint({"print", In, out, "--pages", "1", "--scale", "50"}).Exit, 0);
  // Rasterised at 297 by 210 pixels, one pixel per millimetre. At 50 percent the frame's edges at
  // 20 and 270 mm land near 10 and 135 pixels.
  const QRect half = InkBounds(RasterisePdfPage(out, 1, {297, 210}));
  EXPECT_NEAR(half.left(), 10, 1);
  EXPECT_NEAR(half.right(), 135, 1);
}

TEST_F(PrintCli, WrongArgumentsAndFilesAreRefused) {
  const QString out = Dir.filePath("x.pdf");
  struct TCase {
    QStringList Arguments;
    int Exit;
    const char* Says;
  };
  // Each refused option is exit 1; the missing input is exit 2 and the output in a missing
  // directory is exit 3. --fit with --scale and --portrait with --landscape are each refused as a
  // pair.
  const TCase cases[] = {
      {{"print", In}, 1, "input and an output"},
      {{"print", In, out, "--pages", "1-"}, 1, "the pages \"1-\""},
      {{"print", In, out, "--pages", "3"}, 1, "no page 3"},
      {{"print", In, out, "--scale", "5"}, 1, "the scale \"5\""},
      {{"print", In, out, "--banner", "7x1"}, 1, "the banner \"7x1\""},
      {{"print", In, out, "--banner", "2"}, 1, "the banner \"2\""},
      {{"print", In, out, "--overlap", "21"}, 1, "the overlap \"21\""},
      {{"print", In, out, "--fit", "--scale", "50"}, 1, "--fit and --scale exclude"},
      {{"print", In, out, "--portrait", "--landscape"}, 1, "exclude each other"},
      {{"print", In, out, "--farbe"}, 1, "unknown option"},
      {{"print", Dir.filePath("fehlt.vlt7"), out}, 2, "fehlt.vlt7"},
      {{"print", In, Dir.filePath("fehlt/x.pdf")}, 3, "x.pdf"},
  };
  for (const TCase& c : cases) {
    const TCliRun run = RunPrint(c.Arguments);
    EXPECT_EQ(run.Exit, c.Exit) << c.Arguments.join(u' ').toStdString();
    EXPECT_TRUE(run.Err.contains(QString::fromUtf8(c.Says))) << run.Err.toStdString();
  }
  // No refused run may leave the PDF behind.
  EXPECT_FALSE(QFile::exists(out));
}
} // namespace
