// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintLayout.h"
#include "PageSelection.h"

#include <QPageLayout>
#include <QPageSize>
#include <gtest/gtest.h>

namespace {
// A4 landscape at 254 dots per inch, so that a dot is a drawing unit, with a margin of 5 mm.
TPrinterMetrics A4Landscape(int margin = 50) {
  return {254, 254, 2970, 2100, margin, margin, 2970 - 2 * margin, 2100 - 2 * margin};
}

TPrintSettings Banner(int columns, int rows, int overlapMm) {
  TPrintSettings settings;
  settings.BannerColumns = columns;
  settings.BannerRows = rows;
  settings.Overlap = overlapMm;
  return settings;
}

TEST(PrintLayout, APageLayoutIsMeasuredInDotsAndDrawingUnits) {
  // Qt keeps paper and margins in whole points, so they come out within half a point.
  const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 5, 10, 5),
                           QPageLayout::Millimeter);
  const TPrinterMetrics metrics = MetricsOf(layout, 600);
  const double dotsPerPoint = 600 / 72.0;
  EXPECT_NEAR(metrics.PaperWidth, 210 / 25.4 * 600, dotsPerPoint);
  EXPECT_NEAR(metrics.PaperHeight, 297 / 25.4 * 600, dotsPerPoint);
  EXPECT_NEAR(metrics.PrintableLeft, 10 / 25.4 * 600, dotsPerPoint);
  EXPECT_NEAR(metrics.PrintableTop, 5 / 25.4 * 600, dotsPerPoint);
  const TPaperArea paper = PaperArea(metrics);
  EXPECT_DOUBLE_EQ(paper.Width, metrics.PaperWidth / 600.0 * 254);
  EXPECT_DOUBLE_EQ(paper.Left, metrics.PrintableLeft / 600.0 * 254);
  EXPECT_DOUBLE_EQ(paper.Right, (metrics.PrintableLeft + metrics.PrintableWidth) / 600.0 * 254);
  EXPECT_DOUBLE_EQ(paper.Bottom, (metrics.PrintableTop + metrics.PrintableHeight) / 600.0 * 254);
  EXPECT_NEAR(paper.Width, 2100, 2);
  EXPECT_NEAR(paper.Height, 2970, 2);
  EXPECT_NEAR(paper.Right, 2000, 2);
  EXPECT_NEAR(paper.Top, 50, 2);
}

TEST(PrintLayout, TrueSizeUsesThePrintersDotsPerUnit) {
  TPrinterMetrics metrics = A4Landscape();
  metrics.DpiX = metrics.DpiY = 600;
  TPrintSettings settings;
  TPrintScale scale = PrinterScale(metrics, settings);
  EXPECT_DOUBLE_EQ(scale.X, 600 / 254.0);
  EXPECT_DOUBLE_EQ(scale.Y, 600 / 254.0);
  // The free scale applies only when it is chosen.
  settings.Percent = 50;
  EXPECT_DOUBLE_EQ(PrinterScale(metrics, settings).X, 600 / 254.0);
  settings.FreeScale = true;
  EXPECT_DOUBLE_EQ(PrinterScale(metrics, settings).X, 300 / 254.0);
  // The preview: sheet pixels per unit of paper.
  scale = PreviewScale({594, 420}, PaperArea(A4Landscape()), settings);
  EXPECT_DOUBLE_EQ(scale.X, 0.1);
  EXPECT_DOUBLE_EQ(scale.Y, 0.1);
}

TEST(PrintLayout, EachSheetContinuesWhereTheOneBeforeEndsLessTheOverlap) {
  // The printable area is 2870 x 2000 units.
  const TPaperArea paper = PaperArea(A4Landscape());
  struct TCase {
    TPrintSettings Settings;
    int Column, Row;
    QPoint Origin;
  };
  TPrintSettings offset;
  offset.OffsetX = 100;
  offset.OffsetY = -50;
  TPrintSettings half = Banner(2, 1, 10);
  half.FreeScale = true;
  half.Percent = 50;
  const TCase cases[] = {
      {{}, 0, 0, {0, 0}},
      {offset, 0, 0, {100, -50}},
      {Banner(2, 2, 0), 1, 0, {2870, 0}},
      {Banner(2, 2, 10), 1, 0, {2770, 0}}, // 10 mm shared by both sheets
      {Banner(2, 2, 10), 0, 1, {0, 1900}},
      {Banner(2, 2, 10), 1, 1, {2770, 1900}},
      // At half size a sheet holds twice the drawing; the overlap stays 10 mm on paper.
      {half, 1, 0, {2770, 0}},
  };
  for (const TCase& c : cases) {
    const TPrintScale scale = PrinterScale(A4Landscape(), c.Settings);
    EXPECT_EQ(SheetOrigin(paper, c.Settings, scale, c.Column, c.Row), c.Origin)
        << c.Column << "," << c.Row << " overlap " << c.Settings.Overlap;
  }
}

TEST(PrintLayout, FitToPageFillsTheBannersPrintableAreasToNinetyEightPercent) {
  struct TCase {
    TPrintSettings Settings;
    TFloatRect Box;
    int Percent;
  };
  const TCase cases[] = {
      {Banner(1, 1, 0), {0, 0, 2870, 1000}, 98},      // as wide as the printable area
      {Banner(1, 1, 0), {100, 200, 1535, 1200}, 196}, // half as large: twice its size
      // Four printable areas less the 10 mm strips shared: 2 x 2870 - 100 by 2 x 2000 - 100.
      {Banner(2, 2, 10), {0, 0, 5640, 3900}, 98},
      {Banner(2, 2, 10), {0, 0, 11280, 1000}, 49},
      {Banner(1, 1, 0), {0, 0, 100000, 10}, 10}, // never below 10 %
  };
  for (const TCase& c : cases) {
    TPrintSettings settings = c.Settings;
    ASSERT_TRUE(FitToPage(settings, A4Landscape(), c.Box));
    EXPECT_TRUE(settings.FreeScale);
    EXPECT_EQ(settings.Percent, c.Percent) << c.Box.Right;
    if (c.Percent == 10) continue;
    // On paper the drawing leaves equal room before and after it across the banner.
    const double factor = settings.Percent / 100.0;
    const double across = 2870.0 * settings.BannerColumns;
    const double drawing = settings.Overlap * 10.0 * (settings.BannerColumns - 1) +
                           (c.Box.Right - c.Box.Left) * factor;
    const double before = (c.Box.Left - settings.OffsetX) * factor;
    EXPECT_NEAR(before, (across - drawing) / 2, 0.01) << c.Box.Right;
  }
  // A page without a box of any size is left as it was.
  TPrintSettings settings;
  EXPECT_FALSE(FitToPage(settings, A4Landscape(), {10, 10, 10, 500}));
  EXPECT_FALSE(settings.FreeScale);
}

TEST(PrintLayout, CentringPutsTheDrawingInTheMiddleOfThePaper) {
  const TPaperArea paper = PaperArea(A4Landscape());
  struct TCase {
    TPrintSettings Settings;
    TFloatRect Box;
    double OffsetX, OffsetY;
  };
  TPrintSettings half;
  half.FreeScale = true;
  half.Percent = 50;
  const TCase cases[] = {
      // 970 x 100 units on 2970 x 2100 paper: 1000 before the box, of which 50 margin.
      {{}, {0, 0, 970, 100}, -950, -950},
      {{}, {500, 300, 1470, 400}, -450, -650},
      // At half size the room before the box counts twice in drawing units.
      {half, {0, 0, 970, 100}, -2385, -1950},
      // Two sheets across, 10 mm shared: the paper is 2 x 2870 + 2 x 50 less the overlap.
      {Banner(2, 1, 10), {0, 0, 970, 100}, -2335, -950},
  };
  for (const TCase& c : cases) {
    TPrintSettings settings = c.Settings;
    ASSERT_TRUE(CentreDrawing(settings, paper, c.Box, {1, 1}));
    EXPECT_DOUBLE_EQ(settings.OffsetX, c.OffsetX) << c.Box.Left;
    EXPECT_DOUBLE_EQ(settings.OffsetY, c.OffsetY) << c.Box.Left;
  }
  TPrintSettings settings;
  EXPECT_FALSE(CentreDrawing(settings, paper, {0, 0, 970, 100}, {0, 1}));
  EXPECT_EQ(settings.OffsetX, 0);
}

TEST(PrintLayout, ApplyPassesThePlacementOnButNotTheBanner) {
  TPrintSettings shown = Banner(3, 2, 15);
  shown.OffsetX = 12;
  shown.OffsetY = 34;
  shown.Percent = 250;
  shown.FreeScale = true;
  shown.Portrait = true;
  TPrintSettings other = Banner(1, 4, 5);
  CopyPlacement(shown, other);
  EXPECT_EQ(other.OffsetX, 12);
  EXPECT_EQ(other.OffsetY, 34);
  EXPECT_EQ(other.Percent, 250);
  EXPECT_TRUE(other.FreeScale);
  EXPECT_TRUE(other.Portrait);
  EXPECT_EQ(other.BannerColumns, 1);
  EXPECT_EQ(other.BannerRows, 4);
  EXPECT_EQ(other.Overlap, 5);
}

TEST(PrintLayout, PreviewSheetsFillTheAreaWithThePapersProportions) {
  struct TCase {
    QSize Area;
    int Columns, Rows;
    int Column, Row; // the sheet looked at
    QRect Sheet, PaintArea;
  };
  const TCase cases[] = {
      // Too wide for the height: the width decides, 770 x 544, the block centred downwards.
      {{800, 600}, 1, 1, 0, 0, {15, 28, 770, 544}, {28, 41, 744, 518}},
      // Too tall for the width: the height decides.
      {{1200, 600}, 1, 1, 0, 0, {197, 15, 806, 570}, {211, 29, 778, 542}},
      {{800, 600}, 2, 2, 1, 1, {404, 304, 381, 269}, {410, 310, 369, 257}},
      {{1000, 400}, 6, 1, 5, 0, {830, 145, 155, 110}, {833, 148, 149, 104}},
  };
  for (const TCase& c : cases) {
    const std::vector<TPreviewSheet> sheets =
        PreviewSheets(c.Area, c.Columns, c.Rows, A4Landscape());
    ASSERT_EQ(int(sheets.size()), c.Columns * c.Rows);
    const TPreviewSheet& sheet = sheets[c.Row * c.Columns + c.Column];
    EXPECT_EQ(sheet.Column, c.Column);
    EXPECT_EQ(sheet.Row, c.Row);
    EXPECT_EQ(sheet.Sheet, c.Sheet) << c.Area.width() << " " << c.Columns;
    EXPECT_EQ(sheet.PaintArea, c.PaintArea) << c.Area.width() << " " << c.Columns;
    EXPECT_EQ(sheet.Shadow(), c.Sheet.translated(4, 4));
    EXPECT_EQ(sheet.Frame(), c.PaintArea.adjusted(-1, -1, 1, 1));
  }
  // No room, or no paper: no sheets.
  EXPECT_TRUE(PreviewSheets({20, 20}, 1, 1, A4Landscape()).empty());
  EXPECT_TRUE(PreviewSheets({800, 600}, 1, 1, TPrinterMetrics{}).empty());
}

TEST(PageSelection, NumbersAndRangesFromOne) {
  struct TCase {
    const char* Text;
    std::optional<std::vector<int>> Pages;
  };
  const TCase cases[] = {
      {"1,3-5", std::vector<int>{0, 2, 3, 4}},
      {"1,3", std::vector<int>{0, 2}},
      {" 2 , 4 ", std::vector<int>{1, 3}},
      {"3,1,3,2-3", std::vector<int>{0, 1, 2}},
      {"7", std::vector<int>{6}},
      {"", std::nullopt},
      {"0", std::nullopt},
      {"5-3", std::nullopt},
      {"1-2-3", std::nullopt},
      {"1,,2", std::nullopt},
      {"eins", std::nullopt},
      {"1-100001", std::nullopt},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ParsePageSelection(c.Text), c.Pages) << c.Text;
  }
  // A long range repeated costs no more than the range once.
  QString repeated = QStringLiteral("1-100000");
  for (int i = 0; i < 12; ++i)
    repeated += u',' + repeated;
  EXPECT_EQ(ParsePageSelection(repeated).value_or(std::vector<int>{}).size(), 100000u);
  EXPECT_EQ(PageSelectionText({4, 0, 2, 0}), "1,3,5");
  EXPECT_EQ(PageSelectionText({}), "");
}
} // namespace
