// SPDX-License-Identifier: GPL-3.0-or-later
// The page canvas's magnetic lines and origin: drawn, dragged, deleted, undone, and
// pulling what moves.
#include "SelectToolSupport.h"

#include "DefaultStyles.h"

namespace {
class EditorGuides : public SelectToolTest {
protected:
  void SetUp() override {
    SelectToolTest::SetUp();
    Page.VerticalMagnetLines = {500};
    Page.HorizontalMagnetLines = {300};
    Editor->update();
  }
  // Pixels of the colour along a column or row of the page as it is painted.
  int Column(int x, TColor color) {
    return CountPixels(Picture({0, 0, 700, 500}), {x, 0, 1, 500}, Is(color));
  }
  int Row(int y, TColor color) {
    return CountPixels(Picture({0, 0, 700, 500}), {0, y, 700, 1}, Is(color));
  }
};

constexpr TColor Blue = 0xFF0000;

TEST_F(EditorGuides, LinesAreDrawnDashedOverThePageUnlessHidden) {
  // Dashed: a good part of the column, not all of it.
  EXPECT_GT(Column(500, Blue), 100);
  EXPECT_LT(Column(500, Blue), 450);
  EXPECT_GT(Row(300, Blue), 100);
  EXPECT_EQ(Column(520, Blue), 0);
  // A picked line is drawn in the selection colour.
  Click({501, 100});
  EXPECT_GT(Column(500, SelectionColors().Outline), 100);
  // Only where the horizontal line crosses.
  EXPECT_LE(Column(500, Blue), 1);
  // Hidden: not drawn at all, and nothing picked.
  Editor->MagnetLineCommands().ToggleHidden();
  EXPECT_EQ(Column(500, SelectionColors().Outline) + Column(500, Blue) + Row(300, Blue), 0);
  Editor->MagnetLineCommands().ToggleHidden();
  EXPECT_GT(Column(500, Blue), 100);
}

TEST_F(EditorGuides, ADraggedLineMovesAndDeleteRemovesItBothUndone) {
  Drag({501, 200}, {537, 210});
  EXPECT_EQ(Page.VerticalMagnetLines, std::vector<float>{540});
  EXPECT_GT(Column(540, SelectionColors().Outline), 100);
  // Delete takes the picked line.
  QTest::keyClick(Editor, Qt::Key_Delete);
  EXPECT_TRUE(Page.VerticalMagnetLines.empty());
  // Only where the horizontal line crosses.
  EXPECT_LE(Column(540, SelectionColors().Outline) + Column(540, Blue), 1);
  Editor->Undo();
  EXPECT_EQ(Page.VerticalMagnetLines, std::vector<float>{540});
  Editor->Undo();
  EXPECT_EQ(Page.VerticalMagnetLines, std::vector<float>{500});
  EXPECT_GT(Column(500, Blue), 100);
  Editor->Redo();
  EXPECT_EQ(Page.VerticalMagnetLines, std::vector<float>{540});
  // An arrow key moves a picked line by a grid step.
  Click({301, 300});
  QTest::keyClick(Editor, Qt::Key_Down);
  EXPECT_EQ(Page.HorizontalMagnetLines, std::vector<float>{310});
  Editor->Undo();
  EXPECT_EQ(Page.HorizontalMagnetLines, std::vector<float>{300});
}

TEST_F(EditorGuides, MovedSelectionsAndDraggedSegmentsSnapToALine) {
  // The square's right edge comes a grid step short of the line at 500: pulled onto it.
  auto& square = Add(MakeSquare(100, 100, 100, 0x2080C0));
  // What the bounds add to the square's corners.
  const float pen = square.GetBounds().Right - 200;
  Drag({150, 150}, {442, 150});
  EXPECT_NEAR(square.GetBounds().Right - pen, 500, 0.01);
  // Hidden lines pull nothing.
  EditorSettings().MagnetLinesHidden = true;
  Drag({450, 150}, {438, 150});
  EXPECT_NEAR(square.GetBounds().Right - pen, 490, 0.01);
  EditorSettings().MagnetLinesHidden = false;

  // A segment dragged with Alt to 7 units below the horizontal line lands on it.
  auto& line = Add(MakeLine(600, 700, 100));
  line.Points.push_back({700, 200});
  Click({700, 150});
  Drag({630, 100}, {630, 307}, Qt::AltModifier);
  EXPECT_EQ(line.Points, (std::vector<TFloatPoint>{{600, 300}, {700, 300}, {700, 200}}));
}

TEST_F(EditorGuides, NewLinesComeFiveMillimetresInsideTheVisibleEdge) {
  Editor->SetScrollPosition({300, 200});
  Editor->NewMagnetLine(TMagnetAxis::Vertical);
  Editor->NewMagnetLine(TMagnetAxis::Horizontal);
  EXPECT_EQ(Page.VerticalMagnetLines, (std::vector<float>{500, 350}));
  EXPECT_EQ(Page.HorizontalMagnetLines, (std::vector<float>{300, 250}));
  // Not while they are fixed.
  EditorSettings().MagnetLinesFixed = true;
  Editor->NewMagnetLine(TMagnetAxis::Vertical);
  EXPECT_EQ(Page.VerticalMagnetLines.size(), 2u);
}

TEST_F(EditorGuides, TheOriginFollowsThePointerOnTheGridOnceItIsOnThePage) {
  int rulers = 0;
  Editor->Events.OnRulersChanged = [&](TEditor&, bool, bool) { ++rulers; };
  Editor->StartOriginDrag();
  // Outside the visible page the first moves do nothing.
  EXPECT_FALSE(Editor->DragOrigin({-30, -30}));
  EXPECT_TRUE(Editor->DragOrigin({123, 87}));
  EXPECT_EQ(Page.OriginX, 120);
  EXPECT_EQ(Page.OriginY, 90);
  // Once on the page, a pointer above or left of it puts the origin on the page's edge.
  EXPECT_TRUE(Editor->DragOrigin({-30, 52}));
  EXPECT_EQ(Page.OriginX, 0);
  EXPECT_EQ(Page.OriginY, 50);
  Editor->EndOriginDrag();
  EXPECT_GE(rulers, 1);
  EXPECT_TRUE(Editor->Overlays().IsEmpty());
}
} // namespace
