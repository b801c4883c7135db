// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/InkSupport.h"
#include "PdfSupport.h"

#include "PageData.h"
#include "Polyline.h"
#include "PrintJob.h"
#include "PrintLayout.h"
#include "SafeFileWriter.h"

#include <QBuffer>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {
// Builds a page holding one straight polyline from (100, 100) to (1000, 800) in drawing units. For
// a portrait page the Width and Height it starts with are swapped, so page 1 is page 0 turned on
// its side.
std::unique_ptr<TPageData> LinePage(bool portrait) {
  auto page = std::make_unique<TPageData>();
  page->Portrait = portrait;
  if (portrait) std::swap(page->Width, page->Height);
  auto line = std::make_unique<TPolyline>();
  line->Points = {{100, 100}, {1000, 800}};
  page->Elements.push_back(std::move(line));
  return page;
}

// What one call of the paint function was given.
struct TPaintCall {
  // Device and Origin are the two points the print code hands to the paint function, both in
  // device dots.
  QPoint Device, Origin;
  double ScaleX, ScaleY;
  bool Clipped, Frame;
  // Read from the canvas's device while the call runs, so each recorded call shows whether its
  // sheet was landscape or portrait.
  QSize Sheet; // the device's printable area then
};

class PrintJob : public ::testing::Test {
protected:
  void SetUp() override {
    Pages.push_back(LinePage(false));
    Pages.push_back(LinePage(true));
  }

  // Paint is only set when record is true; the lambda then appends its arguments to Calls and
  // draws nothing, so those sheets carry no ink.
  TPrintPage Page(int index, TPrintSettings settings, bool record = false) {
    TPrintPage page{Pages[index].get(), settings, {}};
    if (record)
      page.Paint = [this](QPainter& canvas, QPoint device, QPoint origin, double sx, double sy,
                          bool clipped, bool frame) {
        Calls.push_back({device, origin, sx, sy, clipped, frame,
                         QSize(canvas.device()->width(), canvas.device()->height())});
      };
    return page;
  }

  // Pages owns the page data, while each TPrintPage keeps only the raw pointer from get(), so the
  // pages must outlive every print call made with them.
  std::vector<std::unique_ptr<TPageData>> Pages;
  std::vector<TPaintCall> Calls;
  QTemporaryDir Dir;
};

TEST_F(PrintJob, EveryTileGoesOnASheetOfItsOwnTurnedAsItsPage) {
  TPrintSettings banner;
  banner.Portrait = true;
  banner.BannerColumns = 2;
  banner.Overlap = 10;
  TPrintSettings landscape;
  landscape.OffsetX = 50;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(600);
    pdf.setPageLayout(DefaultPdfOptions().Layout);
    ASSERT_EQ(PrintPages(pdf, {Page(0, landscape, true), Page(1, banner, true)}),
              TPrintOutcome::Printed);
  }
  // One sheet for the landscape page and two for the two-column banner give three PDF pages and
  // three paint calls.
  EXPECT_EQ(PdfPages(bytes), 3);
  ASSERT_EQ(Calls.size(), 3u);
  // At 600 dots per inch and 254 drawing units per inch, one unit is 600 / 254, about 2.36 dots,
  // on both axes, since neither setting chooses a free scale.
  const double dots = 600 / 254.0;
  for (const TPaintCall& call : Calls) {
    EXPECT_EQ(call.Device, QPoint(0, 0));
    EXPECT_DOUBLE_EQ(call.ScaleX, dots);
    EXPECT_DOUBLE_EQ(call.ScaleY, dots);
    EXPECT_FALSE(call.Frame);
  }
  EXPECT_GT(Calls[0].Sheet.width(), Calls[0].Sheet.height()) << "the first page is landscape";
  EXPECT_LT(Calls[1].Sheet.width(), Calls[1].Sheet.height()) << "the second is portrait";
  EXPECT_LT(Calls[2].Sheet.width(), Calls[2].Sheet.height());
  // The OffsetX of 50 units becomes round(50 x 2.362) = 118 dots on the first sheet only.
  EXPECT_EQ(Calls[0].Origin, QPoint(RoundUnit(50 * dots), 0));
  EXPECT_EQ(Calls[1].Origin, QPoint(0, 0));
  // The second sheet of the banner starts 10 mm before the first one's 210 mm end (Qt's A4
  // is whole points wide).
  EXPECT_NEAR(Calls[2].Origin.x(), 2000 * dots, 600 / 72.0);
  EXPECT_EQ(Calls[2].Origin.y(), 0);
}

TEST_F(PrintJob, APdfFileIsWrittenWholeOrNotAtAll) {
  const QString path = Dir.filePath("druck.pdf");
  TPrintSettings banner;
  banner.BannerColumns = 3;
  banner.BannerRows = 2;
  std::vector<int> steps;
  TPrintProgress progress;
  progress.Step = [&steps](int sheet, int count) {
    steps.push_back(sheet);
    // Page 0 takes one sheet and the 3 x 2 banner six, so the count is 7; Step is called eight
    // times with 0 to 7, the last time with the sheet equal to the count.
    EXPECT_EQ(count, 7);
    return true;
  };
  ASSERT_EQ(PrintToPdfFile(path, {Page(0, {}), Page(1, banner)}, DefaultPdfOptions(), progress),
            TPrintOutcome::Printed);
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  QByteArray written;
  ASSERT_TRUE(ReadWholeFile(path, written));
  EXPECT_TRUE(written.startsWith("%PDF"));
  EXPECT_EQ(PdfPages(written), 7);

  // Cancelled at the third sheet: the file stays as it was.
  progress.Step = [](int sheet, int) { return sheet < 2; };
  bool aborted = false;
  progress.Abort = [&aborted] { aborted = true; };
  EXPECT_EQ(PrintToPdfFile(path, {Page(0, {}), Page(1, banner)}, DefaultPdfOptions(), progress),
            TPrintOutcome::Cancelled);
  EXPECT_TRUE(aborted);
  QByteArray after;
  ASSERT_TRUE(ReadWholeFile(path, after));
  EXPECT_EQ(after, written);

  QString why;
  EXPECT_EQ(
      PrintToPdfFile(Dir.filePath("fehlt/druck.pdf"), {Page(0, {})}, DefaultPdfOptions(), {}, &why),
      TPrintOutcome::Failed);
  EXPECT_FALSE(why.isEmpty());
}

TEST_F(PrintJob, APrintedSheetIsVectorDrawing) {
  const QString path = Dir.filePath("linie.pdf");
  ASSERT_EQ(PrintToPdfFile(path, {Page(0, {})}, DefaultPdfOptions()), TPrintOutcome::Printed);
  QByteArray bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes));
  // The line is a path of the page, not a picture of it.
  EXPECT_FALSE(bytes.contains("/Subtype /Image"));
  if (const QString missing = PopplerMissing(); !missing.isEmpty())
    GTEST_SKIP() << missing.toStdString();
  // A4 landscape rasterised at 297 x 210 pixels gives one pixel per millimetre, and a drawing unit
  // is 0.1 mm, so the line's ends at 100 and 1000 units land on pixels 10 and 100.
  const QImage page = RasterisePdfPage(path, 1, {297, 210});
  ASSERT_FALSE(page.isNull());
  // From (10, 10) to (100, 80) mm, one pixel a millimetre.
  EXPECT_GT(InkCount(page, {9, 9, 3, 3}), 0);
  // The box at (54, 44) holds the line's midpoint, (55, 45).
  EXPECT_GT(InkCount(page, {54, 44, 3, 3}), 0);
  EXPECT_EQ(InkBounds(page).adjusted(-1, -1, 1, 1).contains(QRect(10, 10, 90, 70)), true);
  // A square well below and to the right of the line's end at (100, 80) must stay blank.
  EXPECT_EQ(InkCount(page, {150, 100, 100, 100}), 0);
}
} // namespace
