// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorTestSupport.h"

#include <QCursor>
#include <QLocale>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
class EditorPointer : public EditorWidgetTest {
protected:
  void SetUp() override {
    EditorWidgetTest::SetUp();
    Editor->SetZoom(1);
    Editor->CenterOn({1500, 1000});
    QCoreApplication::processEvents();
  }

  void Wheel(QWidget* target, QPoint local, int delta, Qt::MouseButtons buttons = {}) {
    QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), buttons, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
  }

  // Where a point of the container's viewport is on the canvas now.
  QPoint AtViewport(QPoint p) const { return p + Scroll(); }
};

QString Local(QString text) {
  return text.replace('.', QLocale().decimalPoint());
}

TEST_F(EditorPointer, WheelZoomsAboutThePointUnderThePointer) {
  const QSize client = Editor->ClientSize();
  const QPoint at = AtViewport({300, 200});
  const TFloatPoint under = Editor->ToDrawing(at);
  int rulerReports = 0;
  Editor->Events.OnRulersChanged = [&](TEditor&, bool, bool) { ++rulerReports; };

  Wheel(Editor, at, 120);
  EXPECT_FLOAT_EQ(Editor->Zoom(), 1.2f);
  // The point is centred and the pointer moved onto it, so it stays under the pointer.
  const QPoint pointer = Editor->mapFromGlobal(QCursor::pos());
  EXPECT_NEAR(Editor->ToDrawing(pointer).X, under.X, 1);
  EXPECT_NEAR(Editor->ToDrawing(pointer).Y, under.Y, 1);
  EXPECT_NEAR((pointer - Scroll()).x(), client.width() / 2.0, 1);
  EXPECT_NEAR((pointer - Scroll()).y(), client.height() / 2.0, 1);
  EXPECT_GE(rulerReports, 1);

  Wheel(Editor, pointer, -120);
  EXPECT_FLOAT_EQ(Editor->Zoom(), 1.f);
  EXPECT_NEAR(Editor->ToDrawing(Editor->mapFromGlobal(QCursor::pos())).X, under.X, 1);

  // Near the page's corner the point cannot be centred; the pointer still follows it.
  const TFloatPoint corner{20, 30};
  Editor->SetScrollPosition({0, 0});
  Wheel(Editor, Editor->ToPagePixels(corner), 120);
  EXPECT_EQ(Scroll(), QPoint(0, 0));
  const TFloatPoint now = Editor->ToDrawing(Editor->mapFromGlobal(QCursor::pos()));
  EXPECT_NEAR(now.X, corner.X, 1);
  EXPECT_NEAR(now.Y, corner.Y, 1);
}

TEST_F(EditorPointer, WheelDoesNothingWithTheLeftButtonOrAtTheLimit) {
  Wheel(Editor, AtViewport({300, 200}), 120, Qt::LeftButton);
  EXPECT_EQ(Editor->Zoom(), 1.f);
  Editor->SetZoom(30);
  const QPoint scroll = Scroll();
  Wheel(Editor, AtViewport({10, 10}), 120);
  EXPECT_EQ(Editor->Zoom(), 30.f);
  EXPECT_EQ(Scroll(), scroll);
  // Half notches of a fine wheel add up to one step.
  Editor->SetZoom(1);
  Wheel(Editor, AtViewport({300, 200}), -60);
  EXPECT_EQ(Editor->Zoom(), 1.f);
  Wheel(Editor, AtViewport({300, 200}), -60);
  EXPECT_FLOAT_EQ(Editor->Zoom(), static_cast<float>(1 / 1.2));
}

TEST_F(EditorPointer, MiddleButtonPans) {
  const QPoint start = Scroll();
  int rulerReports = 0;
  Editor->Events.OnRulersChanged = [&](TEditor&, bool h, bool v) {
    EXPECT_TRUE(h && v);
    ++rulerReports;
  };
  const QPoint press = AtViewport({400, 300});
  const QPoint pressGlobal = Editor->mapToGlobal(press);
  QTest::mousePress(Editor, Qt::MiddleButton, {}, press);
  for (QPoint travel : {QPoint(-50, -30), QPoint(-80, 20), QPoint(35, 45)}) {
    // The canvas moves while panning, so the pointer is placed by its screen position.
    QTest::mouseMove(Editor, Editor->mapFromGlobal(pressGlobal + travel));
    EXPECT_EQ(Scroll(), start - travel);
  }
  QTest::mouseRelease(Editor, Qt::MiddleButton, {}, Editor->mapFromGlobal(pressGlobal));
  EXPECT_EQ(rulerReports, 3);
  EXPECT_EQ(QPoint(Page.ScrollX, Page.ScrollY), Scroll());
}

TEST_F(EditorPointer, ArrowKeysMoveThePageTheWayTheyPoint) {
  struct TCase {
    Qt::Key Key;
    QPoint Change;
  };
  const TCase cases[] = {{Qt::Key_Right, {-40, 0}},
                         {Qt::Key_Left, {40, 0}},
                         {Qt::Key_Down, {0, -40}},
                         {Qt::Key_Up, {0, 40}}};
  for (const TCase& c : cases) {
    const QPoint before = Scroll();
    QTest::keyClick(Editor, c.Key);
    EXPECT_EQ(Scroll(), before + c.Change) << c.Key;
  }
  // With a selection the keys belong to the selection.
  Add(MakeLine(0, 10, 10)).SetSelected(true);
  const QPoint before = Scroll();
  QTest::keyClick(Editor, Qt::Key_Right);
  EXPECT_EQ(Scroll(), before);
}

TEST_F(EditorPointer, ScrollingRepaintsOnlyTheUncoveredStrip) {
  const TFloatPoint middle = Editor->ToDrawing(AtViewport({400, 300}));
  auto& shown = Add(MakeLine<TCountingPolyline>(middle.X - 50, middle.X + 50, middle.Y));
  QCoreApplication::processEvents();
  shown.Draws = 0;
  // Each key press is its own turn of the event loop, as when the user presses them.
  QTest::keyClick(Editor, Qt::Key_Right);
  QCoreApplication::processEvents();
  QTest::keyClick(Editor, Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(shown.Draws, 0);
}

TEST_F(EditorPointer, DraggingNearTheEdgeScrolls) {
  auto& moving = Add(MakeLine(1500, 1600, 1000));
  moving.SetSelected(true);
  auto& still = Add(MakeLine<TCountingPolyline>(1200, 1300, 900));
  const QPoint start = Scroll();
  const QSize client = Editor->ClientSize();
  QCoreApplication::processEvents();
  still.Draws = 0;
  QTest::mousePress(Editor, Qt::LeftButton, {}, AtViewport({400, 300}));
  // Far from the edges nothing scrolls.
  QTest::mouseMove(Editor, AtViewport({400, 250}));
  EXPECT_EQ(Scroll(), start);
  // Within 10 pixels of the right edge: 8 pixels at once, and more while the pointer stays.
  QTest::mouseMove(Editor, AtViewport({client.width() - 5, 300}));
  EXPECT_EQ(Scroll(), start + QPoint(8, 0));
  EXPECT_EQ(still.Draws, 0); // only the strip scrolled into view was painted
  QTest::qWait(60);
  EXPECT_GT(Scroll().x(), start.x() + 8);
  EXPECT_EQ(Scroll().y(), start.y());
  EXPECT_TRUE(moving.Visible);
  QTest::mouseRelease(Editor, Qt::LeftButton, {}, AtViewport({client.width() - 5, 300}));
  const QPoint released = Scroll();
  QTest::qWait(30);
  EXPECT_EQ(Scroll(), released);

  // Up and left at the top-left corner, where the scroll position still allows it.
  QTest::mousePress(Editor, Qt::LeftButton, {}, AtViewport({400, 300}));
  const QPoint before = Scroll();
  QTest::mouseMove(Editor, AtViewport({3, 3}));
  EXPECT_EQ(Scroll(), before - QPoint(8, 8));
  QTest::mouseRelease(Editor, Qt::LeftButton, {}, AtViewport({3, 3}));
}

TEST_F(EditorPointer, StatusShowsTheSnappedPointerAndTheDrag) {
  Editor->SetScrollPosition({0, 0});
  QStringList texts;
  QPoint point;
  Editor->Events.OnStatus = [&](TEditor&, const QString& x, const QString& y, const QString& third,
                                const QString& fourth, QPoint p, double) {
    texts = {x, y, third, fourth};
    point = p;
  };
  QTest::mouseMove(Editor, {123, 47});
  EXPECT_EQ(texts, QStringList({Local("X: 12.0"), Local("Y: 5.0"), "", ""}));
  EXPECT_EQ(point, QPoint(120, 50));

  // Ctrl switches grid snapping off; the grid origin shifts the read-out.
  Page.OriginX = 20;
  QMouseEvent ctrlMove(QEvent::MouseMove, QPointF(123, 47), Editor->mapToGlobal(QPointF(123, 47)),
                       Qt::NoButton, Qt::NoButton, Qt::ControlModifier);
  QApplication::sendEvent(Editor, &ctrlMove);
  EXPECT_EQ(texts, QStringList({Local("X: 10.3"), Local("Y: 4.7"), "", ""}));
  Page.OriginX = 0;

  // While dragging, the offset from the press point.
  QTest::mousePress(Editor, Qt::LeftButton, {}, {123, 47});
  QTest::mouseMove(Editor, {187, 18});
  EXPECT_EQ(texts,
            QStringList({Local("X: 19.0"), Local("Y: 2.0"), Local("dX: 7.0"), Local("dY: -3.0")}));
  QTest::mouseRelease(Editor, Qt::LeftButton, {}, {187, 18});

  // Lengths follow the page's scale.
  Page.Scale = 0.5;
  QTest::mouseMove(Editor, {121, 44});
  EXPECT_EQ(texts[0], Local("X: 6.00"));

  // The point is in the container's viewport pixels, for the rulers.
  Editor->SetScrollPosition({100, 60});
  QTest::mouseMove(Editor, {223, 147});
  EXPECT_EQ(point, QPoint(120, 90));
}

TEST_F(EditorPointer, ScrollBarsStepByForty) {
  QScrollBar* bar = Box->verticalScrollBar();
  const int before = bar->value();
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar->value(), before + 40);
  // A notch over the scroll bar moves a fifth of the client height.
  Wheel(bar, QPoint(5, 50), -120);
  EXPECT_EQ(bar->value(), before + 40 + Box->viewport()->height() / 5);
}

TEST_F(EditorPointer, ScrollRequestsZoomInsteadWhenWanted) {
  int ups = 0, downs = 0, scrolls = 0;
  Box->OnZoomUp = [&](TScrollBoxEx&) { ++ups; };
  Box->OnZoomDown = [&](TScrollBoxEx&) { ++downs; };
  Box->OnScroll = [&](TScrollBoxEx&, int, bool) { ++scrolls; };
  Box->WillsteZoom = true;
  QScrollBar* bar = Box->verticalScrollBar();
  const int before = bar->value();
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar->value(), before);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(scrolls, 0);
  Box->WillsteZoom = false;
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar->value(), before + 40);
  EXPECT_EQ(scrolls, 1);
}
TEST_F(EditorPointer, TabReachesThePageWhenTheContainerWantsIt) {
  QWidget neighbour(Box.get());
  neighbour.setFocusPolicy(Qt::StrongFocus);
  neighbour.show();
  QList<int> keys;
  Box->OnKeyDownX = [&](TScrollBoxEx&, QKeyEvent& key) {
    keys << key.key();
    key.accept();
  };
  bool wanted = false;
  Box->OnWantSpecialKey = [&](TScrollBoxEx&, int key, bool& want) {
    if (key == Qt::Key_Tab) want = wanted;
  };
  Box->activateWindow();
  Editor->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Editor->hasFocus(); }));
  wanted = true;
  QTest::keyClick(Editor, Qt::Key_Tab);
  EXPECT_TRUE(Editor->hasFocus());
  EXPECT_EQ(keys, QList<int>({Qt::Key_Tab}));
  wanted = false;
  QTest::keyClick(Editor, Qt::Key_Tab);
  EXPECT_FALSE(Editor->hasFocus());
  EXPECT_EQ(keys.size(), 1);
}
} // namespace
