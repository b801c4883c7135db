// SPDX-License-Identifier: GPL-3.0-or-later
// The rulers' steps and marks, and where the ink of a drawn ruler lies.
#include "RulerPainter.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
TEST(RulerPainter, TheStepFollowsZoomAndScale) {
  struct TCase {
    double Zoom, Scale;
    long long Step;
    int Pixels, Sub;
  };
  const TCase cases[] = {
      {0.2, 1, 10, 20, 1},         // 12 pixels span 6 mm: a mark every 10 mm, 20 pixels apart
      {1, 1, 1, 10, 1},            // large: every millimetre
      {0.05, 1, 100, 50, 1},       // small: every 10 cm
      {0.2, 10, 100, 20, 1},       // a drawing at 1:10 counts ten times the millimetres
      {1, 0.1, 1, 100, 10},        // at 10:1 seen large, tenths of a millimetre
      {0.2, 0.1, 1, 20, 1},        // ... but not when seen small
      {0.01, 1000, 200000, 20, 1}, // 20 cm at 1:1000
  };
  for (const TCase& c : cases) {
    const TRulerStep step = RulerStep(c.Zoom, c.Scale);
    EXPECT_EQ(step.Step, c.Step) << c.Zoom << " " << c.Scale;
    EXPECT_EQ(step.Pixels, c.Pixels) << c.Zoom << " " << c.Scale;
    EXPECT_EQ(step.Sub, c.Sub) << c.Zoom << " " << c.Scale;
  }
}

struct TMarkCase {
  const char* What;
  TRulerView View;
  // Marks expected among the ruler's: pixel, long, label.
  std::vector<TRulerMark> Some;
  size_t Count;
};

TEST(RulerPainter, MarksCountFromTheOriginAndFollowTheScroll) {
  const TMarkCase cases[] = {
      // Zoom 0.2 from the page's edge: a tick every 20 pixels, numbered every 50 mm.
      {"page edge",
       {.Zoom = 0.2, .Origin = 0, .PageStart = 0, .Length = 300},
       {{20, false, {}}, {100, true, "50"}, {200, true, "100"}, {280, false, {}}},
       15},
      // The origin 10 mm into the page: 0 stands 20 pixels in, the page's edge counts -10.
      {"origin moved",
       {.Zoom = 0.2, .Origin = 100, .PageStart = 0, .Length = 300},
       {{0, false, {}}, {20, true, "0"}, {120, true, "50"}},
       16},
      // Scrolled by 100 pixels: the ruler starts at 50 mm.
      {"scrolled",
       {.Zoom = 0.2, .Origin = 0, .PageStart = -100, .Length = 300},
       {{0, true, "50"}, {100, true, "100"}},
       16},
      // Zoom 1: a mark every millimetre, numbered every fifth.
      {"zoom 1",
       {.Zoom = 1, .Origin = 0, .PageStart = 0, .Length = 100},
       {{10, false, {}}, {50, true, "5"}, {100, true, "10"}},
       10},
      // A drawing at 1:10 shows ten times the millimetres.
      {"scale 10",
       {.Zoom = 0.2, .Scale = 10, .Origin = 0, .PageStart = 0, .Length = 200},
       {{20, false, {}}, {100, true, "500"}},
       10},
      // At 10:1 and zoom 1, tenths: a mark every 10 pixels, numbered every fifth.
      {"scale 0.1",
       {.Zoom = 1, .Scale = 0.1, .Origin = 0, .PageStart = 0, .Length = 600},
       {{10, false, {}}, {50, true, "0,5"}, {100, true, "1"}},
       60},
  };
  for (const TMarkCase& c : cases) {
    const std::vector<TRulerMark> marks = RulerMarks(c.View);
    EXPECT_EQ(marks.size(), c.Count) << c.What;
    for (const TRulerMark& want : c.Some) {
      const auto found = std::find_if(marks.begin(), marks.end(),
                                      [&](const TRulerMark& m) { return m.Pixel == want.Pixel; });
      ASSERT_NE(found, marks.end()) << c.What << " pixel " << want.Pixel;
      EXPECT_EQ(found->Long, want.Long) << c.What << " pixel " << want.Pixel;
      if (want.Long) {
        QString label = want.Label;
        label.replace(QLatin1Char(','), QLocale().decimalPoint());
        EXPECT_EQ(found->Label, label) << c.What << " pixel " << want.Pixel;
      }
    }
  }
}

// Rows (horizontal ruler) or columns (vertical ruler) of the image where the dark ink lies
// at one place along the ruler.
std::vector<int> InkAcross(const QImage& image, bool vertical, int along) {
  std::vector<int> ink;
  const int depth = vertical ? image.width() : image.height();
  for (int across = 0; across < depth; ++across) {
    const QRgb p = vertical ? image.pixel(across, along) : image.pixel(along, across);
    if (qGray(p) < 80) ink.push_back(across);
  }
  return ink;
}

TEST(RulerPainter, TicksAreDrawnFromTheInnerEdge) {
  for (const bool vertical : {false, true}) {
    const QSize size = vertical ? QSize(22, 300) : QSize(300, 22);
    QImage image(size, QImage::Format_RGB32);
    QPainter canvas(&image);
    TRulerLook look;
    look.Vertical = vertical;
    look.Size = size;
    look.Background = Qt::white;
    PaintRuler(canvas, {.Zoom = 0.2, .PageStart = 0, .Length = 300}, look);
    canvas.end();
    // A short tick at 20: three pixels at the inner edge, nothing else.
    EXPECT_EQ(InkAcross(image, vertical, 20), (std::vector<int>{19, 20, 21})) << vertical;
    // A long tick at 50 mm with its number towards the outer edge.
    const std::vector<int> at100 = InkAcross(image, vertical, 100);
    EXPECT_TRUE(std::ranges::includes(at100, std::vector<int>{15, 16, 17, 18, 19, 20, 21}))
        << vertical;
    // Between ticks there is no ink at the inner edge.
    EXPECT_TRUE(InkAcross(image, vertical, 30).empty() ||
                InkAcross(image, vertical, 30).back() < 15)
        << vertical;
    // The outer edge: a grey line.
    const QRgb edge = vertical ? image.pixel(0, 150) : image.pixel(150, 0);
    EXPECT_EQ(QColor(edge), QColor(Qt::gray)) << vertical;
  }

  // Without a page only the background and the edge.
  QImage empty(QSize(300, 22), QImage::Format_RGB32);
  QPainter canvas(&empty);
  TRulerLook look;
  look.Size = empty.size();
  look.HasPage = false;
  PaintRuler(canvas, {.Zoom = 0.2, .Length = 300}, look);
  canvas.end();
  for (const int along : {20, 100, 200})
    EXPECT_TRUE(InkAcross(empty, false, along).empty()) << along;
}
} // namespace
