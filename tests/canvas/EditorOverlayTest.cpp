// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorTestSupport.h"

#include "Overlay.h"

#include <QPainter>
#include <QScreen>
#include <QScrollBar>

namespace {
// A filled rectangle; it may paint more than its bounds admit, as a careless figure would.
class TBoxOverlay : public TOverlay {
public:
  explicit TBoxOverlay(QRect box, QRect painted = {}) : Box(box), Painted(painted) {}
  QRect Bounds() const override { return Box; }
  void Paint(QPainter& canvas) const override {
    canvas.fillRect(Painted.isNull() ? Box : Painted, Qt::black);
  }
  QRect Box;
  QRect Painted;
};

// Draws an element as a preview and notes whether the element saw the inverting canvas.
class TElementOverlay : public TOverlay {
public:
  explicit TElementOverlay(const TElement& element) : Element(element) {}
  QRect Bounds() const override { return Element.GetScreenRect(); }
  void Paint(QPainter& canvas) const override {
    Inverting = IsInvertingCanvas(canvas);
    Element.Draw(canvas);
  }
  const TElement& Element;
  mutable bool Inverting = false;
};

class EditorOverlay : public EditorWidgetTest {
protected:
  void SetUp() override {
    EditorWidgetTest::SetUp();
    Editor->SetZoom(1);
    Add(MakeSquare(40, 40, 100, 0x2080C0));
    Clean = Screen();
  }

  // What the screen shows of the canvas's top-left 300 x 200 pixels, once pending paints
  // are done: the backing store, not a fresh rendering, so that only what was invalidated
  // has changed.
  QImage Screen() {
    QCoreApplication::processEvents();
    const QPoint at = Editor->mapTo(Box.get(), QPoint(0, 0));
    return Box->screen()
        ->grabWindow(Box->winId(), at.x(), at.y(), 300, 200)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  // Pixels that differ from the clean page, and where.
  QRect Changed(const QImage& now) const {
    QRect changed;
    for (int y = 0; y < now.height(); ++y)
      for (int x = 0; x < now.width(); ++x)
        if (now.pixel(x, y) != Clean.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    return changed;
  }

  QImage Clean;
};

TEST_F(EditorOverlay, ShownInvertedAndRemovedExactly) {
  TBoxOverlay overlay(QRect(100, 60, 80, 50));
  Editor->ShowOverlay(overlay);
  QImage now = Screen();
  EXPECT_EQ(Changed(now), QRect(100, 60, 80, 50));
  // Inverted: the page colour becomes its complement, the square's fill too.
  EXPECT_EQ(now.pixel(175, 105), qRgb(255 - 255, 255 - 254, 255 - 242));
  EXPECT_EQ(now.pixel(115, 75), qRgb(255 - 0xC0, 255 - 0x80, 255 - 0x20));
  Editor->HideOverlay(overlay);
  EXPECT_FALSE(overlay.Shown());
  EXPECT_TRUE(Changed(Screen()).isNull());
}

TEST_F(EditorOverlay, FigureIsConfinedToItsBounds) {
  TBoxOverlay overlay(QRect(100, 60, 80, 50), QRect(0, 0, 300, 200));
  Editor->ShowOverlay(overlay);
  EXPECT_EQ(Changed(Screen()), QRect(100, 60, 80, 50));
  // A figure changed while shown is still removed where it was shown.
  overlay.Box = QRect(10, 10, 20, 20);
  Editor->HideOverlay(overlay);
  EXPECT_TRUE(Changed(Screen()).isNull());
}

TEST_F(EditorOverlay, UpdateMovesTheFigure) {
  TBoxOverlay overlay(QRect(100, 60, 80, 50));
  Editor->ShowOverlay(overlay);
  Screen();
  overlay.Box = QRect(200, 20, 30, 30);
  Editor->UpdateOverlay(overlay);
  EXPECT_EQ(Changed(Screen()), QRect(200, 20, 30, 30));
}

TEST_F(EditorOverlay, OverlappingFiguresAndPageRepaintsUnderThem) {
  TBoxOverlay a(QRect(50, 50, 100, 100));
  TBoxOverlay b(QRect(100, 100, 100, 80));
  Editor->ShowOverlay(a);
  Editor->ShowOverlay(b);
  // A repaint of the page under both paints them again over the fresh picture.
  Editor->update(QRect(0, 0, 300, 200));
  QImage now = Screen();
  EXPECT_EQ(now.pixel(120, 120), Clean.pixel(120, 120)); // inverted twice
  EXPECT_NE(now.pixel(60, 60), Clean.pixel(60, 60));
  Editor->HideOverlay(a);
  now = Screen();
  EXPECT_EQ(Changed(now), QRect(100, 100, 100, 80));
  Editor->HideOverlay(b);
  EXPECT_TRUE(Changed(Screen()).isNull());
}

TEST_F(EditorOverlay, ZoomScrollAndDestructionRemoveFigures) {
  TBoxOverlay preview(QRect(100, 60, 80, 50));
  TBoxOverlay crosshair(QRect(0, 100, 300, 1));
  crosshair.KeptWhileScrolling = true;
  Editor->ShowOverlay(preview);
  Editor->ShowOverlay(crosshair);
  Box->verticalScrollBar()->setValue(40);
  EXPECT_FALSE(preview.Shown());
  EXPECT_TRUE(crosshair.Shown());
  Box->verticalScrollBar()->setValue(0);
  Editor->ShowOverlay(preview);
  Editor->SetZoom(1); // any zoom removes every figure
  EXPECT_FALSE(preview.Shown());
  EXPECT_FALSE(crosshair.Shown());
  Clean = Screen();
  {
    TBoxOverlay shortLived(QRect(20, 20, 50, 50));
    Editor->ShowOverlay(shortLived);
    EXPECT_FALSE(Changed(Screen()).isNull());
  }
  EXPECT_TRUE(Editor->Overlays().IsEmpty());
  EXPECT_TRUE(Changed(Screen()).isNull());
}

TEST_F(EditorOverlay, ElementPreviewsDrawOnTheInvertingCanvas) {
  auto line = MakeLine(150, 250, 160);
  TElementOverlay preview(*line);
  Editor->ShowOverlay(preview);
  const QImage now = Screen();
  EXPECT_TRUE(preview.Inverting);
  // Black on the inverting canvas turns the page colour into its complement.
  EXPECT_GT(CountPixels(now, QRect(160, 158, 80, 5), Is(0x0D0100)), 100);
  Editor->HideOverlay(preview);
  EXPECT_TRUE(Changed(Screen()).isNull());
}
} // namespace
