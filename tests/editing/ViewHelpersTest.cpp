// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridSnap.h"
#include "LengthFormat.h"
#include "PageMapping.h"
#include "Sizer.h"
#include "ViewState.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
// Expectations are written with a full stop; swapping in the current locale's decimal point lets
// the same strings hold under any locale.
QString Local(QString text) {
  return text.replace('.', QLocale().decimalPoint());
}

TEST(LengthFormat, DecimalsFollowTheScale) {
  struct TCase {
    double Scale;
    int Decimals;
  };
  // Finer scales ask for more decimals: 0.5 gives 2 and 0.001 gives 4, while 10 and above give
  // none.
  for (const TCase& c :
       {TCase{1, 1}, TCase{0.5, 2}, TCase{10, 0}, TCase{100, 0}, TCase{0.01, 3}, TCase{0.001, 4}})
    EXPECT_EQ(LengthDecimals(c.Scale), c.Decimals) << c.Scale;
  EXPECT_EQ(LengthText(123, 1), Local("12.3"));
  EXPECT_EQ(LengthText(-5, 1), Local("-0.5"));
  // Worked: 123 at scale 0.5 is 123 × 0.5 / 10 = 6.15, shown with the two decimals that
  // LengthDecimals(0.5) gives, just as 123 at scale 1 shows as 12.3.
  EXPECT_EQ(LengthText(123, 0.5), Local("6.15"));
  // No group separators, even where the locale has them.
  EXPECT_EQ(LengthText(123456, 10), "123456");
  EXPECT_EQ(ZoomText(0.3), Local("Zoom:   1.00"));
}

TEST(GridSnap, SnapsToTheGridCountedFromTheOrigin) {
  struct TCase {
    TFloatPoint In;
    int Grid;
    TFloatPoint Origin;
    bool ToGrid;
    TFloatPoint Out;
  };
  // Worked: with origin (-27, 14), 123 lies 150 from the origin on x and stays; 47 lies 33 from it
  // on y, snaps to 30 and lands at 44. With ToGrid false the last case snaps to whole units from
  // the origin instead of to grid multiples: 12.6 becomes 12.25 and 7.2 becomes 7.
  const TCase cases[] = {
      {{123, 47}, 10, {0, 0}, true, {120, 50}},
      {{15, 25}, 10, {0, 0}, true, {20, 20}}, // ties to even multiples
      {{123, 47}, 10, {3, 0}, true, {123, 50}},
      {{123, 47}, 10, {-27, 14}, true, {123, 44}},
      {{12.6f, 7.2f}, 10, {0.25f, 0}, false, {12.25f, 7}},
  };
  for (const TCase& c : cases) {
    const TFloatPoint out = SnapToGrid(c.In, c.Grid, c.Origin, c.ToGrid);
    EXPECT_FLOAT_EQ(out.X, c.Out.X) << c.In.X << " grid " << c.Grid;
    EXPECT_FLOAT_EQ(out.Y, c.Out.Y) << c.In.Y << " grid " << c.Grid;
  }
}

TEST(PageMapping, PublishesForElementsAndTransformsInThousandths) {
  const TPageMapping mapping{0.12345, 0.12345, QPoint(10, -20)};
  // Zoom 0.12345 and offset (10, -20): 1000 maps to 123.45 + 10, rounded to 133, and 123.45 - 20,
  // rounded to 103.
  EXPECT_EQ(mapping.ToDevice({1000, 1000}), QPoint(133, 103));
  // The 297 × 210 page comes out as 367 × 259 pixels, which matches ten units per page unit: 2970
  // × 0.12345 ≈ 366.6.
  EXPECT_EQ(mapping.PageRect(297, 210), QRect(10, -20, 367, 259));
  EXPECT_EQ(mapping.Transform().map(QPointF(1000, 1000)), QPointF(133, 103));
  // Publish writes into the shared view state, so that state is saved here and put back at the end
  // for the tests that follow.
  const TViewState saved = View();
  mapping.Publish();
  EXPECT_EQ(View().ToDevice({1000, 1000}), QPoint(133, 103));
  View() = saved;
}
// Every rotate-mode symbol shows whole inside its handle: the corners' arcs as much as
// each other, the edges' arrows as much as each other.
TEST(Sizer, RotateSymbolsAreDrawnInsideTheirHandles) {
  TSizer sizer;
  sizer.Box = sizer.OuterBox = {100, 100, 300, 250};
  const TPageMapping mapping = TPageMapping::Uniform(1);
  QImage page(400, 400, QImage::Format_RGB32);
  page.fill(Qt::black);
  {
    QPainter canvas(&page);
    sizer.Paint(canvas, mapping, true);
  }
  std::vector<int> strokes;
  for (int i = 0; i < SizeHandleCount; ++i) {
    const QRect handle = sizer.HandleRect(i, mapping, true);
    int white = 0;
    for (int y = handle.top(); y <= handle.bottom(); ++y)
      for (int x = handle.left(); x <= handle.right(); ++x)
        white += page.pixel(x, y) != qRgb(0, 0, 0);
    strokes.push_back(white);
  }
  for (int i = 0; i < SizeHandleCount; ++i) {
    EXPECT_GT(strokes[i], 20) << i;
    // Even-numbered handles are measured against handle 0 and odd-numbered ones against handle 1,
    // each within a fifth of that reference count.
    EXPECT_NEAR(strokes[i], strokes[i % 2], strokes[i % 2] / 5) << i;
  }
}
} // namespace
