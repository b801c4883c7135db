// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectToolSupport.h"

namespace {
using EditorDragRepaint = SelectToolTest;

// A page covered evenly by 20,000 short lines, 160 to a row.
void Fill(TEditor& editor, TPageData& page) {
  constexpr int count = 20000, columns = 160;
  const float dx = page.Width * 10.f / columns, dy = page.Height * 10.f / (count / columns);
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>(i % columns) * dx, y = static_cast<float>(i / columns) * dy;
    auto line = MakeLine(x, x + 10, y + 5);
    editor.ConnectElement(*line);
    page.Elements.push_back(std::move(line));
  }
}

TEST_F(EditorDragRepaint, MovingOneElementRepaintsOnlyAroundIt) {
  // The lines lie closer together than connections snap; the grid alone places this one.
  EditorSettings().ConnectionSnap = false;
  Fill(*Editor, Page);
  Editor->update();
  QCoreApplication::processEvents();
  // What painting the visible part of the page once costs.
  Editor->PaintCount = {};
  Editor->repaint(QRect(QPoint(0, 0), Editor->ClientSize()));
  const TEditor::TPaintCount whole = Editor->PaintCount;
  ASSERT_GT(whole.ElementsDrawn, 1000);

  // The line from (297, 89) to (307, 89), well inside the visible part; the press selects
  // it and the drag moves it.
  const QPointF on(302, 89);
  Editor->PaintCount = {};
  Press(on);
  for (int step = 1; step <= 10; ++step) {
    MoveTo(on + QPointF(7 * step, 4 * step));
    QCoreApplication::processEvents();
  }
  Release(on + QPointF(70, 40));
  QCoreApplication::processEvents();
  const TEditor::TPaintCount drag = Editor->PaintCount;
  EXPECT_GT(drag.Paints, 0);
  // Each step repaints where the preview was and where it is, with a few neighbours: the
  // whole drag costs less than half of one paint of what is visible.
  EXPECT_LT(drag.ElementsDrawn, whole.ElementsDrawn / 2);
  EXPECT_LT(drag.PixelsPainted, whole.PixelsPainted / 2);
  // The line's start went onto the grid and then 70 by 40 units.
  EXPECT_EQ(Selected().front()->GetBounds(), (TFloatRect{370, 130, 380, 130}));
}

// A repaint where the page did not change (an overlay moved, the canvas was uncovered) copies
// the painted page; a change the canvas is told of is drawn again, and shows.
TEST_F(EditorDragRepaint, UnchangedPartsAreCopiedAndChangedPartsDrawnAgain) {
  Fill(*Editor, Page);
  Editor->update();
  QCoreApplication::processEvents();
  const QRect visible(QPoint(0, 0), Editor->ClientSize());
  QWidget& widget = *Editor;
  widget.repaint(visible);
  const QImage before = Editor->grab(visible).toImage();

  Editor->PaintCount = {};
  widget.repaint(visible);
  EXPECT_EQ(Editor->PaintCount.Paints, 1);
  EXPECT_EQ(Editor->PaintCount.ElementsDrawn, 0);
  EXPECT_EQ(Editor->grab(visible).toImage(), before);

  // The first line turns red: the canvas is told where, and draws only there again.
  TElement& first = *Page.Elements.front();
  first.PenColor = 0x0000FF;
  Editor->InvalidateElement(first);
  QCoreApplication::processEvents();
  EXPECT_GT(Editor->PaintCount.ElementsDrawn, 0);
  EXPECT_LT(Editor->PaintCount.ElementsDrawn, 20);
  EXPECT_NE(Editor->grab(visible).toImage(), before);
}
} // namespace
