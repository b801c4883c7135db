// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorTestSupport.h"

#include "Loetpunkt.h"
#include "PagePainter.h"
#include "Text.h"

#include <QPainter>

namespace {
class PagePainterTest : public EditorTest {
protected:
  // Paints the page at the zoom into an image of the given size, filled red first so that
  // what the painter leaves alone shows.
  QImage Paint(double zoom, QSize size, TPagePaintOptions options = {}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter canvas(&image);
    options.Mapping = TPageMapping::Uniform(zoom);
    if (options.Clip.isNull()) options.Clip = image.rect();
    Drawn = TPagePainter(Page, EditorSettings()).Paint(canvas, options);
    return image;
  }

  TPageData Page;
  int Drawn = 0;
};

constexpr TColor PageColor = 0xF2FEFF;

TEST_F(PagePainterTest, DotGridWithMajorCrosses) {
  // Zoom 1, grid 10: a dot every 10 pixels; every 5th step a cross in the contrast colour.
  const QImage image = Paint(1, {120, 120});
  EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(30, 70), qRgb(0, 0, 0));
  EXPECT_TRUE(Is(PageColor)(image.pixel(15, 15)));
  const TColor grey = 0x808080;
  for (QPoint p : {QPoint(48, 50), QPoint(52, 50), QPoint(50, 48), QPoint(50, 52), QPoint(50, 50)})
    EXPECT_TRUE(Is(grey)(image.pixel(p))) << p.x() << "," << p.y();
  EXPECT_TRUE(Is(PageColor)(image.pixel(51, 51)));
  // 2100 dots would be a grey haze: exactly the 12 x 12 grid positions in view are dark.
  EXPECT_EQ(CountPixels(image, image.rect(), IsDark), 12 * 12 - 3 * 3);
}

TEST_F(PagePainterTest, GridFollowsTheUserOrigin) {
  Page.OriginX = 3;
  Page.OriginY = -27;
  const QImage image = Paint(1, {60, 60});
  EXPECT_EQ(image.pixel(13, 3), qRgb(0, 0, 0));
  EXPECT_TRUE(Is(PageColor)(image.pixel(10, 10)));
  // The origin itself is a major position: (53, 23) is 50 units right and 50 down of it.
  EXPECT_TRUE(Is(0x808080)(image.pixel(53, 23)));
}

TEST_F(PagePainterTest, LineGridColoursAndMajorLines) {
  EditorSettings().DotGrid = false;
  struct TCase {
    int Contrast;
    bool Grey;
    TColor Line;
    TColor Background;
  };
  const TCase cases[] = {{1, false, 0xE6E6E6, PageColor},
                         {1, true, 0xDEDEDE, 0xE6E6E6},
                         {2, false, 0xC0C0C0, PageColor},
                         {3, false, 0x404040, PageColor}};
  for (const TCase& c : cases) {
    EditorSettings().GridContrast = c.Contrast;
    TPagePaintOptions options;
    options.GreyBackground = c.Grey;
    const QImage image = Paint(1, {120, 120}, options);
    EXPECT_TRUE(Is(c.Line)(image.pixel(20, 33))) << c.Contrast; // a vertical line
    EXPECT_TRUE(Is(c.Line)(image.pixel(33, 20))) << c.Contrast; // a horizontal one
    EXPECT_TRUE(Is(c.Background)(image.pixel(21, 33))) << c.Contrast;
    EXPECT_TRUE(Is(c.Line)(image.pixel(51, 33))) << c.Contrast; // major lines are two wide
    EXPECT_TRUE(Is(c.Background)(image.pixel(52, 33))) << c.Contrast;
  }
}

TEST_F(PagePainterTest, NoGridWithContrastZeroOrTooFine) {
  EditorSettings().GridContrast = 0;
  QImage image = Paint(1, {100, 100});
  EXPECT_EQ(CountPixels(image, image.rect(), Is(PageColor)), 100 * 100);
  EditorSettings().GridContrast = 2;
  Page.GridPitch = 5; // 5 pixels a step
  image = Paint(1, {100, 100});
  EXPECT_EQ(CountPixels(image, image.rect(), Is(PageColor)), 100 * 100);
}

TEST_F(PagePainterTest, PaintsOnlyThePageAndOnlyTheClip) {
  Page.Width = 5; // 50 x 30 pixels at zoom 1
  Page.Height = 3;
  TPagePaintOptions options;
  options.Clip = QRect(10, 0, 20, 100);
  options.Grid = false;
  const QImage image = Paint(1, {100, 100}, options);
  EXPECT_EQ(CountPixels(image, image.rect(), Is(PageColor)), 20 * 30);
  EXPECT_TRUE(Is(PageColor)(image.pixel(10, 29)));
  EXPECT_EQ(image.pixel(9, 10), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(15, 30), qRgb(255, 0, 0));
}

TEST_F(PagePainterTest, CullsElementsOutsideTheClip) {
  auto& inside = *MakeLine<TCountingPolyline>(10, 90, 20).release();
  auto& outside = *MakeLine<TCountingPolyline>(10, 90, 300).release();
  outside.SetSelected(true); // selection does not make an element drawn
  auto& crossing = *MakeLine<TCountingPolyline>(40, 40, 0).release();
  crossing.Points.back() = {40, 400};
  for (TElement* e : std::initializer_list<TElement*>{&inside, &outside, &crossing})
    Page.Elements.emplace_back(e);
  TPagePaintOptions options;
  options.Clip = QRect(0, 0, 100, 100);
  Paint(1, {400, 400}, options);
  EXPECT_EQ(inside.Draws, 1);
  EXPECT_EQ(outside.Draws, 0);
  EXPECT_EQ(crossing.Draws, 1);
  EXPECT_EQ(Drawn, 2);
  // A clip of zero width still covers its column.
  options.Clip = QRect(40, 250, 0, 10);
  Paint(1, {400, 400}, options);
  EXPECT_EQ(crossing.Draws, 2);
  EXPECT_EQ(Drawn, 1);
}

TEST_F(PagePainterTest, SkipsWhatPreviewsShowAndOtherLayers) {
  auto& form = *MakeLine<TCountingPolyline>(10, 90, 10).release();
  form.SetFormSheet(true);
  auto& selected = *MakeLine<TCountingPolyline>(10, 90, 30).release();
  selected.SetSelected(true);
  auto& building = *MakeLine<TCountingPolyline>(10, 90, 50).release();
  for (TElement* e : std::initializer_list<TElement*>{&form, &selected, &building})
    Page.Elements.emplace_back(e);
  struct TCase {
    bool FormSheetOnly, SkipLast, SkipSelected;
    int Form, Selected, Building;
  };
  const TCase cases[] = {{false, false, false, 1, 1, 1},
                         {true, false, false, 1, 0, 0},
                         {false, true, false, 1, 1, 0},
                         {false, false, true, 1, 0, 1}};
  for (const TCase& c : cases) {
    form.Draws = selected.Draws = building.Draws = 0;
    TPagePaintOptions options;
    options.FormSheetOnly = c.FormSheetOnly;
    options.SkipLastElement = c.SkipLast;
    options.SkipSelected = c.SkipSelected;
    Paint(1, {100, 100}, options);
    EXPECT_EQ(form.Draws, c.Form);
    EXPECT_EQ(selected.Draws, c.Selected);
    EXPECT_EQ(building.Draws, c.Building);
  }
}

TEST_F(PagePainterTest, ForeignCanvasWithPaperFrame) {
  Page.Width = 100; // 1000 x 500 units, at scale 0.1 100 x 50 pixels
  Page.Height = 50;
  Page.Elements.push_back(MakeLine(100, 900, 250));
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::red);
  const TViewState before = View();
  {
    QPainter canvas(&image);
    canvas.setClipRect(0, 0, 150, 100);
    // The smaller of the two scales applies to both axes.
    const TPageMapping mapping = TPagePainter::ForeignMapping({20, 10}, 0.1, 0.25);
    EXPECT_EQ(mapping.ZoomX, 0.1);
    EXPECT_EQ(mapping.ZoomY, 0.1);
    EXPECT_EQ(TPagePainter(Page, EditorSettings()).PaintOnCanvas(canvas, mapping, true, true), 1);
  }
  EXPECT_EQ(View().OutputMode, before.OutputMode);
  EXPECT_EQ(View().OriginX, before.OriginX);
  EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255)); // the sheet, outside the paper
  EXPECT_EQ(image.pixel(160, 5), qRgb(255, 0, 0));   // beyond the clip
  EXPECT_TRUE(Is(0xE6E6E6)(image.pixel(25, 15)));    // the paper
  EXPECT_GT(CountPixels(image, QRect(20, 10, 101, 1), Is(0xC0C0C0)), 30); // dotted top edge
  EXPECT_GT(CountPixels(image, QRect(35, 34, 70, 3), IsDark), 60);        // the line at y = 35
}

// The canvas paints again and again and keeps each text's glyph outlines; a picture or print
// is drawn once, and a page of many texts must not hold every text's outlines at its end.
// Both draw the same pixels (pictures and prints never smooth texts).
TEST_F(PagePainterTest, DrawingsMadeOnceLetTextOutlinesGo) {
  ElementSettings().TextAntiAliasing = false;
  Page.Width = 40;
  Page.Height = 20;
  auto owned = std::make_unique<TText>(TTextFont{"Arial", 60}, "Kabel 12");
  owned->MoveBy({20, 40});
  const TText& text = *owned;
  Page.Elements.push_back(std::move(owned));
  TPagePaintOptions plain;
  plain.Background = false;
  plain.Grid = false;
  const QImage onCanvas = Paint(1, {400, 200}, plain);
  EXPECT_FALSE(text.OutlinesDirty);
  EXPECT_GT(CountPixels(onCanvas, onCanvas.rect(), IsDark), 200);

  QImage once(400, 200, QImage::Format_RGB32);
  once.fill(Qt::red);
  {
    QPainter canvas(&once);
    TPagePainter(Page, EditorSettings())
        .PaintOnCanvas(canvas, TPageMapping::Uniform(1), false, false);
  }
  EXPECT_TRUE(text.OutlinesDirty);
  EXPECT_TRUE(View().KeepTextOutlines);
  EXPECT_EQ(once, onCanvas);
}

// A page of a few thousand elements is painted in bands on several threads. Every pixel must
// come out as when each element is drawn in turn on one painter: shapes and texts crossing a
// band's edge, styled and two-coloured lines with arrowheads, patterns, a clip of two
// rectangles and a picture of twice the pixels.
TEST_F(PagePainterTest, BandsPaintWhatOnePassPaints) {
  Page.Width = 200;
  Page.Height = 150;
  for (int i = 0; i < 3000; ++i) {
    const float x = float(i * 37 % 1900), y = float(i * 53 % 1400);
    TElementPtr element;
    switch (i % 5) {
    case 0: {
      auto line = std::make_unique<TPolyline>();
      line->Points = {{x, y}, {x + 60, y + 25}, {x + 20, y + 90}};
      line->LineStyle = i % 7;
      line->TwoColored = i % 3 == 0;
      line->EndEnd = i % 4;
      line->PenWidth = i % 6;
      element = std::move(line);
      break;
    }
    case 1: {
      auto polygon = std::make_unique<TPolygon>();
      polygon->Points = {{x, y}, {x + 80, y + 10}, {x + 40, y + 70}};
      polygon->NoFill = false;
      polygon->Pattern = i % 3 == 0;
      polygon->FillStyle = i % 8;
      polygon->FillColor = 0x102030 * TColor(i % 7);
      element = std::move(polygon);
      break;
    }
    case 2: {
      auto text = std::make_unique<TText>(TTextFont{"Arial", 25 + i % 40}, QString("K%1").arg(i));
      text->MoveBy({x, y});
      element = std::move(text);
      break;
    }
    case 3: {
      auto dot = std::make_unique<TLoetpunkt>();
      dot->Centre = {x, y};
      element = std::move(dot);
      break;
    }
    default: {
      auto line = std::make_unique<TPolyline>();
      line->Points = {{x, y + 30}, {x + 120, y}};
      line->StartEnd = 1 + i % 3;
      element = std::move(line);
    }
    }
    Page.Elements.push_back(std::move(element));
  }
  struct TCase {
    qreal PixelRatio;
    QRegion Clip;
  };
  const QSize size(700, 500);
  const TCase cases[] = {
      {1, QRegion(0, 0, 700, 500)},
      {1, QRegion(0, 0, 700, 120) + QRegion(150, 120, 300, 380)},
      {2, QRegion(20, 10, 520, 420)},
  };
  for (const TCase& c : cases) {
    TPagePaintOptions options;
    options.Background = false;
    options.Grid = false;
    options.Mapping = TPageMapping::Uniform(0.35);
    options.Clip = c.Clip.boundingRect();
    const auto paint = [&](bool onePass) {
      QImage image(size * c.PixelRatio, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(c.PixelRatio);
      image.fill(Qt::white);
      QPainter canvas(&image);
      canvas.setClipRegion(c.Clip);
      if (!onePass) {
        Drawn = TPagePainter(Page, EditorSettings()).Paint(canvas, options);
        return image;
      }
      options.Mapping.Publish();
      options.Mapping.Apply(canvas);
      for (const TElementPtr& element : Page.Elements)
        if (element->GetScreenRect().intersects(options.Clip)) element->Draw(canvas);
      return image;
    };
    const QImage bands = paint(false);
    const QImage reference = paint(true);
    EXPECT_GT(Drawn, 1000) << c.PixelRatio;
    EXPECT_GT(CountPixels(reference, reference.rect(), IsDark), 5000) << c.PixelRatio;
    EXPECT_EQ(bands, reference) << "pixel ratio " << c.PixelRatio << ", " << c.Clip.rectCount()
                                << " clip rectangles";
  }
}
} // namespace
