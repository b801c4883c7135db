// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorTestSupport.h"

#include "Bauteil.h"
#include "Bemassung.h"
#include "Gruppe.h"
#include "TextRect.h"

#include <QPainter>
#include <QScrollBar>

namespace {
using EditorView = EditorWidgetTest;

// The canvas size in pixels is the page size times 10 times the zoom, rounded: 297 × 10 × 0.05 =
// 148.5 gives 149, and the zoom is clamped to the range 0.05 to 30.
TEST_F(EditorView, ZoomIsClampedAndSizesTheCanvasToThePage) {
  struct TCase {
    int Width, Height;
    double Request;
    float Zoom;
    QSize Size;
  };
  const TCase cases[] = {
      {297, 210, 0.2, 0.2f, {594, 420}},    // A4 landscape, the start-up zoom
      {297, 210, 31, 30.f, {89100, 63000}}, // above the limit: exactly 30
      {297, 210, 0.01, 0.05f, {149, 105}},  // below: exactly 0.05
      {210, 297, 0.5, 0.5f, {1050, 1485}},  // A4 portrait
  };
  for (const TCase& c : cases) {
    Page.Width = c.Width;
    Page.Height = c.Height;
    Editor->SetZoom(c.Request);
    EXPECT_EQ(Editor->Zoom(), c.Zoom) << c.Request;
    EXPECT_EQ(Page.Zoom, c.Zoom) << c.Request;
    EXPECT_EQ(Editor->size(), c.Size) << c.Request;
    // The element view mapping is given the same factor as the canvas.
    EXPECT_EQ(View().ZoomX, c.Zoom);
  }
}

// The default page at the start-up zoom 0.2 is 2970 × 0.2 = 594 pixels wide.
TEST_F(EditorView, NewCanvasStartsAtTheStoredZoom) {
  EXPECT_EQ(Editor->Zoom(), 0.2f);
  EXPECT_EQ(Editor->size(), QSize(594, 420));
  TPageData zoomed;
  zoomed.Zoom = 45; // a damaged file must not give a page that cannot be scrolled
  // Built without a container to show that the constructor itself clamps a stored zoom of 45 to
  // 30.
  TEditor canvas(&zoomed);
  EXPECT_EQ(canvas.Zoom(), 30.f);
}

// A zoom change without a pointer reports empty texts and the point (-100, -100) along with the
// new zoom.
TEST_F(EditorView, SetZoomReportsTheZoomWithoutAPointer) {
  QStringList texts;
  QPoint point;
  double zoom = 0;
  Editor->Events.OnStatus = [&](TEditor&, const QString& x, const QString& y, const QString& third,
                                const QString& fourth, QPoint p, double z) {
    texts = {x, y, third, fourth};
    point = p;
    zoom = z;
  };
  Editor->SetZoom(0.7);
  EXPECT_EQ(texts, QStringList({"", "", "", ""}));
  EXPECT_EQ(point, QPoint(-100, -100));
  EXPECT_FLOAT_EQ(zoom, 0.7f);
}

// The middle lambda maps the client area's centre back to drawing units, so each check sees which
// drawing point stays under the middle.
TEST_F(EditorView, KeypadStepsKeepTheMiddleAndStopAtTheLimits) {
  Editor->SetZoom(1);
  Editor->CenterOn({1500, 1000});
  const QSize client = Editor->ClientSize();
  auto middle = [&] {
    return Editor->ToDrawing(Scroll() + QPointF(client.width() / 2.0, client.height() / 2.0));
  };
  // One keypad step multiplies the zoom by 1.4, and two steps down from 1.4 end at 1 / 1.4.
  QTest::keyClick(Editor, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_FLOAT_EQ(Editor->Zoom(), 1.4f);
  EXPECT_NEAR(middle().X, 1500, 1);
  EXPECT_NEAR(middle().Y, 1000, 1);
  QTest::keyClick(Editor, Qt::Key_Minus, Qt::KeypadModifier);
  QTest::keyClick(Editor, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_NEAR(Editor->Zoom(), 1 / 1.4, 1e-6);
  EXPECT_NEAR(middle().X, 1500, 2);

  // At a limit the step towards it changes nothing, not even the scroll position.
  Editor->SetZoom(30);
  Editor->CenterOn({100, 100});
  const QPoint scroll = Scroll();
  QTest::keyClick(Editor, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(Editor->Zoom(), 30.f);
  EXPECT_EQ(Scroll(), scroll);
  Editor->SetZoom(0.051);
  QTest::keyClick(Editor, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_FLOAT_EQ(Editor->Zoom(), 0.051f);
  // Clamped, not refused: the last step up lands exactly on the limit.
  Editor->SetZoom(25);
  QTest::keyClick(Editor, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(Editor->Zoom(), 30.f);
  // The zoom tool centres the clicked point.
  Editor->SetZoom(1);
  // The zoom tool's step centres the given drawing point rather than keeping the old middle.
  Editor->ZoomInStep(TFloatPoint{700, 600});
  EXPECT_FLOAT_EQ(Editor->Zoom(), 1.4f);
  EXPECT_NEAR(middle().X, 700, 1);
  EXPECT_NEAR(middle().Y, 600, 1);
  Editor->ZoomOutStep(TFloatPoint{900, 800});
  EXPECT_FLOAT_EQ(Editor->Zoom(), 1.f);
  EXPECT_NEAR(middle().X, 900, 1);
  // The plus key of the main keyboard is not a zoom key.
  Editor->SetZoom(1);
  QTest::keyClick(Editor, Qt::Key_Plus);
  EXPECT_EQ(Editor->Zoom(), 1.f);
}

// A held mouse button or the Building flag blocks keypad zoom; clearing Building lets the next
// minus step reach 1 / 1.4.
TEST_F(EditorView, NoKeyZoomWhileDraggingOrBuilding) {
  Editor->SetZoom(1);
  QTest::mousePress(Editor, Qt::LeftButton, {}, QPoint(100, 100));
  QTest::keyClick(Editor, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(Editor->Zoom(), 1.f);
  QTest::mouseRelease(Editor, Qt::LeftButton, {}, QPoint(100, 100));
  Editor->Building = true;
  QTest::keyClick(Editor, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(Editor->Zoom(), 1.f);
  Editor->Building = false;
  QTest::keyClick(Editor, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_FLOAT_EQ(Editor->Zoom(), static_cast<float>(1 / 1.4));
}

// At zoom 0.75 dots fall every 7.5 pixels, 27 per row in 200 pixels; at zoom 2 every 20 pixels, 10
// per row; each count leaves out every fifth position in both directions, 6 × 6 and 2 × 2.
TEST_F(EditorView, GridIsDrawnFromZoomPointSevenFive) {
  // Grid 10 at zoom 0.75 is 7.5 pixels, which rounds to 8; at 0.74 it is 7.4.
  struct TCase {
    double Zoom;
    int Dots; // grid positions in 200 x 200 pixels, less the major marks
  };
  for (const TCase& c : {TCase{0.74, 0}, TCase{0.75, 27 * 27 - 6 * 6}, TCase{2, 10 * 10 - 2 * 2}}) {
    Editor->SetZoom(c.Zoom);
    const QImage picture = Picture(QRect(0, 0, 200, 200));
    EXPECT_EQ(CountPixels(picture, picture.rect(), IsDark), c.Dots) << c.Zoom;
  }
}

// Zoom 3 first makes the page larger than the box, so the test sees F5 remove the scroll bars
// again.
TEST_F(EditorView, ZoomPageFitsThePageWithItsMargin) {
  struct TCase {
    QSize Box;
    bool WidthLimits;
  };
  // An 800 × 600 box is narrower than the page's 297 : 210, so the width limits; a 1000 × 400 box
  // is wider, so the height limits.
  for (const TCase& c : {TCase{{800, 600}, true}, TCase{{1000, 400}, false}}) {
    Editor->SetZoom(3); // scroll bars shown
    Box->resize(c.Box);
    QTest::keyClick(Editor, Qt::Key_F5);
    const QSize page = Editor->size();
    // No scroll bars are left, and the page is 0.5 % smaller than the client area on the
    // side that limits it.
    EXPECT_FALSE(Box->horizontalScrollBar()->isVisible()) << c.Box.width();
    EXPECT_FALSE(Box->verticalScrollBar()->isVisible()) << c.Box.width();
    // The viewport filling the whole box shows that no scroll bar takes room.
    EXPECT_EQ(Box->viewport()->size(), c.Box);
    if (c.WidthLimits) {
      EXPECT_NEAR(page.width(), c.Box.width() / 1.005, 2.0);
      EXPECT_LT(page.height(), c.Box.height());
    } else {
      EXPECT_NEAR(page.height(), c.Box.height() / 1.005, 2.0);
      EXPECT_LT(page.width(), c.Box.width());
    }
    EXPECT_EQ(Scroll(), QPoint(0, 0));
  }
}

TEST_F(EditorView, ZoomElementsAndSelection) {
  // Nothing to zoom to on an empty page.
  Editor->SetZoom(0.5);
  // With no elements F6 leaves the zoom as it was.
  QTest::keyClick(Editor, Qt::Key_F6);
  EXPECT_EQ(Editor->Zoom(), 0.5f);

  Add(MakeLine(1000, 1200, 500));
  auto& square = Add(MakeSquare(2000, 1500, 100, clBlack));
  QTest::keyClick(Editor, Qt::Key_F6);
  // From (1000, 500) to (2100, 1600), grown by 5 %: 1210 x 1210 units.
  const QSize client = Editor->ClientSize();
  EXPECT_NEAR(Editor->Zoom(), std::min(client.width(), client.height()) / 1210.0, 0.01);

  // Zooming to the selection needs its handles.
  square.SetSelected(true);
  const float before = Editor->Zoom();
  QTest::keyClick(Editor, Qt::Key_F7);
  EXPECT_EQ(Editor->Zoom(), before);
  Editor->ShowSizeHandles();
  QTest::keyClick(Editor, Qt::Key_F7);
  // The 100-unit square grows by 5 % on each side to 110 units, and its centre (2050, 1550) must
  // land in the client middle.
  EXPECT_NEAR(Editor->Zoom(), std::min(client.width(), client.height()) / 110.0, 0.1);
  QPoint centre = Editor->ToPagePixels({2050, 1550}) - Scroll();
  EXPECT_NEAR(centre.x(), client.width() / 2.0, 1);
  EXPECT_NEAR(centre.y(), client.height() / 2.0, 1);

  // CenterSelection scrolls to the same centre without changing the zoom.
  Editor->SetZoom(1);
  Editor->SetScrollPosition({0, 0});
  Editor->CenterSelection();
  centre = Editor->ToPagePixels({2050, 1550}) - Scroll();
  EXPECT_NEAR(centre.x(), client.width() / 2.0, 1);
  EXPECT_NEAR(centre.y(), client.height() / 2.0, 1);
}

// At zoom 1 one drawing unit is one page pixel, so centring subtracts half the client size from
// the point, and both rulers are reported in a single call.
TEST_F(EditorView, CenterOnScrollsAndReportsTheRulersOnce) {
  int reports = 0;
  Editor->Events.OnRulersChanged = [&](TEditor&, bool h, bool v) {
    EXPECT_TRUE(h && v);
    ++reports;
  };
  Editor->SetZoom(1);
  const QSize client = Editor->ClientSize();
  Editor->CenterOn({1500, 1000});
  EXPECT_EQ(Scroll(), QPoint(1500 - client.width() / 2, 1000 - client.height() / 2));
  EXPECT_EQ(reports, 1);
  // The page remembers where it was scrolled to.
  EXPECT_EQ(QPoint(Page.ScrollX, Page.ScrollY), Scroll());
}

// SetPage hands back the page it replaced without deleting it; the test deletes the second page
// itself, and the first page gets its remembered scroll position back.
TEST_F(EditorView, PagesKeepTheirScrollPositionInTheContainer) {
  Editor->SetZoom(1);
  Editor->CenterOn({1500, 1000});
  const QPoint first = Scroll();
  TPageData other;
  TEditor* second = new TEditor(&other);
  second->SetZoom(1);
  TEditor* previous = Box->SetPage(second);
  EXPECT_EQ(previous, Editor);
  EXPECT_EQ(second->ScrollPosition(), QPoint(0, 0));
  delete Box->SetPage(Editor);
  EXPECT_EQ(Scroll(), first);
}

// After the shown page is deleted the container no longer points to it, so later resizing and
// scrolling leave the page's stored ScrollY at 200.
TEST_F(EditorView, ContainerOutlivesAPageDeletedWhileShown) {
  Editor->SetZoom(1);
  Box->verticalScrollBar()->setValue(200);
  delete Editor;
  EXPECT_EQ(Box->Page(), nullptr);
  Box->resize(300, 300);
  Box->verticalScrollBar()->setValue(10);
  QCoreApplication::processEvents();
  EXPECT_EQ(Page.ScrollY, 200);
}

// A pending full repaint would draw both lines, so events are flushed before the counters are
// reset.
TEST_F(EditorView, ElementsOutsideTheRepaintedAreaAreNotDrawn) {
  Editor->SetZoom(1);
  auto& near = Add(MakeLine<TCountingPolyline>(50, 150, 50));
  auto& far = Add(MakeLine<TCountingPolyline>(50, 150, 400));
  far.SetSelected(true);
  QCoreApplication::processEvents(); // a pending repaint of the whole page would join in
  near.Draws = far.Draws = 0;
  // Only the line at y 50 lies in this 200 × 100 pixel area at zoom 1; the second repaint covers
  // the line at y 400 alone.
  Editor->repaint(QRect(0, 0, 200, 100));
  EXPECT_EQ(near.Draws, 1);
  EXPECT_EQ(far.Draws, 0);
  Editor->repaint(QRect(0, 380, 200, 40));
  EXPECT_EQ(near.Draws, 1);
  EXPECT_EQ(far.Draws, 1);
}

TEST_F(EditorView, RepaintingOneElementRepaintsWhatItCovers) {
  Editor->SetZoom(1);
  auto& near = Add(MakeLine<TCountingPolyline>(50, 150, 50));
  auto& far = Add(MakeLine<TCountingPolyline>(50, 150, 400));
  QCoreApplication::processEvents();
  near.Draws = far.Draws = 0;
  // Invalidation is queued, so the counts are read only after the events are processed.
  Editor->InvalidateElement(near);
  QCoreApplication::processEvents();
  EXPECT_EQ(near.Draws, 1);
  EXPECT_EQ(far.Draws, 0);
  // Element code repaints itself on the current page.
  Editor->MakeCurrent();
  // Repaint goes through the current canvas, which MakeCurrent set; after the container is
  // destroyed the same call must do nothing.
  far.Repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(near.Draws, 1);
  EXPECT_EQ(far.Draws, 1);
  Box.reset();
  far.Repaint(); // the page is gone: nothing to repaint, nothing to crash
}

TEST_F(EditorView, PaintLockDropsPaintsUntilLifted) {
  auto& line = Add(MakeLine<TCountingPolyline>(50, 150, 50));
  line.Draws = 0;
  // While locked a forced repaint draws nothing; lifting the lock brings one draw once events are
  // processed.
  Editor->SetPaintLock(true);
  Editor->repaint();
  EXPECT_EQ(line.Draws, 0);
  Editor->SetPaintLock(false);
  QCoreApplication::processEvents();
  EXPECT_EQ(line.Draws, 1);
}

TEST_F(EditorView, FormSheetLayerShowsOnlyItsElementsOnGrey) {
  Editor->SetZoom(1);
  // Grid contrast 0 keeps grid dots out of the dark-pixel counts, so only element ink is counted.
  EditorSettings().GridContrast = 0;
  auto& drawing = Add(MakeSquare(20, 20, 60, clBlack));
  auto& form = Add(MakeSquare(120, 20, 60, clBlack));
  form.SetFormSheet(true);
  auto& frame = Add(MakeSquare(220, 20, 60, clBlack));
  frame.SetFormSheet(true);
  drawing.SetSelected(true);
  int changes = 0;
  Editor->Events.OnChange = [&](TEditor&) { ++changes; };

  // Switching to layer 1 reports one change, deselects the drawing element and moves both form
  // sheet elements to the start of the list.
  Editor->SetEditLayer(1);
  EXPECT_EQ(Editor->EditLayer(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(drawing.Selected);
  // The form sheet moves under the drawing, keeping its order.
  ASSERT_EQ(Page.Elements.size(), 3u);
  EXPECT_EQ(Page.Elements[0].get(), &form);
  EXPECT_EQ(Page.Elements[1].get(), &frame);
  EXPECT_EQ(Page.Elements[2].get(), &drawing);

  QImage picture = Picture(QRect(0, 0, 300, 100));
  // On layer 1 the drawing element leaves no ink, the form sheet elements are drawn in full, and
  // the background is grey.
  EXPECT_EQ(CountPixels(picture, QRect(25, 25, 50, 50), IsDark), 0);
  EXPECT_EQ(CountPixels(picture, QRect(125, 25, 50, 50), IsDark), 50 * 50);
  EXPECT_EQ(CountPixels(picture, QRect(225, 25, 50, 50), IsDark), 50 * 50);
  EXPECT_TRUE(Is(0xE6E6E6)(picture.pixel(5, 5)));

  // Back on layer 0 the drawing element is painted again on a different background colour.
  Editor->SetEditLayer(0);
  picture = Picture(QRect(0, 0, 300, 100));
  EXPECT_EQ(CountPixels(picture, QRect(25, 25, 50, 50), IsDark), 50 * 50);
  EXPECT_TRUE(Is(0xF2FEFF)(picture.pixel(5, 5)));
}

TEST_F(EditorView, GridDistanceChangeShowsTheGrid) {
  EditorSettings().GridContrast = 0;
  // Setting a distance raises a grid contrast of 0 to 1 so the new grid can be seen; a distance of
  // 0 is stored as pitch 1.
  Editor->SetGridDistance(50);
  EXPECT_EQ(Page.GridPitch, 50);
  EXPECT_EQ(EditorSettings().GridContrast, 1);
  Editor->SetGridDistance(0);
  EXPECT_EQ(Page.GridPitch, 1);
}

// Adding an element wires its callbacks to the page, so its scale query reads Page.Scale as it is
// at the time of the call.
TEST_F(EditorView, ElementsGetThePagesReferences) {
  auto& line = Add(MakeLine(0, 10, 10));
  Page.Scale = 2.5;
  ASSERT_TRUE(line.OnGetScale);
  EXPECT_EQ(line.OnGetScale(), 2.5);
  EXPECT_TRUE(line.OnTextChanged);
  // The page lives on in the document after its canvas is gone.
  Box.reset();
  EXPECT_FALSE(line.OnTextChanged);
  EXPECT_FALSE(line.OnGetScale);
  EXPECT_FALSE(line.OnRestoreMapping);
}

// The elements are put on the page before any canvas exists, so only the canvas constructor can
// wire the nested parts.
TEST_F(EditorView, ThePartsOfGroupsAndComponentsGetThePagesReferencesToo) {
  auto component = std::make_unique<TBauteil>();
  component->Body.Children.push_back(MakeLine(0, 10, 10));
  TBauteil& held = *component;
  auto rect = std::make_unique<TTextRect>();
  rect->Lines = {"eins", "zwei"};
  rect->RebuildLines();
  TTextRect& lines = *rect;
  auto dimension = std::make_unique<TBemassung>();
  TBemassung& measured = *dimension;
  auto group = std::make_unique<TGruppe>();
  group->Children.push_back(std::move(component));
  group->Children.push_back(std::move(rect));
  group->Children.push_back(std::move(dimension));
  Page.Elements.push_back(std::move(group));
  // The lines of text rectangles and the texts of dimensions are texts of the page too.
  const std::vector<const TElement*> parts = {&held,
                                              &held.Body,
                                              held.Body.Children[0].get(),
                                              &held.IdentifierText,
                                              &held.ValueText,
                                              lines.LineTexts[0].get(),
                                              lines.LineTexts[1].get(),
                                              &measured.ValueText,
                                              &measured.UpperTolText,
                                              &measured.LowerTolText};
  // A canvas made for a page that holds them already.
  delete Box->SetPage(nullptr);
  Editor = new TEditor(&Page);
  Box->SetPage(Editor);
  for (const TElement* part : parts) {
    EXPECT_TRUE(part->OnRestoreMapping);
    EXPECT_TRUE(part->OnGetScale);
    EXPECT_TRUE(part->OnTextChanged);
  }
  // None of them may call back into a canvas that is gone.
  Box.reset();
  for (const TElement* part : parts) {
    EXPECT_FALSE(part->OnRestoreMapping);
    EXPECT_FALSE(part->OnTextChanged);
  }
}

// The handler reads the element's selection state while the canvas is destroyed, and the test
// expects it to be selected at that point.
TEST_F(EditorView, DestroyingTheCanvasReportsItsElementsRemoved) {
  auto& line = Add(MakeLine(0, 10, 10));
  bool allSelected = false;
  Editor->Events.OnElementsRemoved = [&](TEditor&) { allSelected = line.Selected; };
  Box.reset();
  EXPECT_TRUE(allSelected);
}

TEST_F(EditorView, PaintOnCanvasUsesTheForeignMappingForElementsAskingForIt) {
  Add(MakeLine(100, 900, 250));
  Editor->SetZoom(2);
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter canvas(&image);
    // With factor 0.1 and page origin at (30 − 10, 20 − 10), the line from x 100 to 900 at y 250
    // falls from (30, 35) to (110, 35).
    Editor->PaintOnCanvas(canvas, {30, 20}, {10, 10}, 0.1, 0.1, false, false);
  }
  // The page's (0, 0) at (20, 10): the line from (30, 35) to (110, 35).
  EXPECT_GT(CountPixels(image, QRect(32, 34, 76, 3), IsDark), 60);
  EXPECT_EQ(CountPixels(image, QRect(0, 0, 200, 30), IsDark), 0);
  // The canvas's own view mapping keeps its zoom of 2 and stays out of output mode after painting
  // onto the foreign image.
  EXPECT_EQ(View().ZoomX, 2.0);
  EXPECT_FALSE(View().OutputMode);
}
} // namespace
