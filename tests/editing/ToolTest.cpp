// SPDX-License-Identifier: GPL-3.0-or-later
// The tools driven without a widget, through a fake page.
#include "FakeToolPage.h"

#include "DrawTool.h"
#include "LengthFormat.h"
#include "PlacingTool.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Rechteck.h"
#include "SelectTool.h"
#include "ToolTable.h"
#include "ZoomTool.h"

namespace {
using Tools = FakePageTest;

// A horizontal two-point polyline at height y from x1 to x2, with pen width 4.
std::unique_ptr<TPolyline> Line(float x1, float x2, float y) {
  auto line = std::make_unique<TPolyline>();
  line->Points = {{x1, y}, {x2, y}};
  line->PenWidth = 4;
  return line;
}

TEST_F(Tools, TheRectangleToolDrawsAndKeepsOneUndoStep) {
  TDrawTool tool(Page, tmRectangle);
  tool.Press({100, 100}, {});
  tool.Move({200, 150}, {});
  EXPECT_TRUE(tool.Creating());
  QString third, fourth;
  // While dragging, Readout fills the third and fourth status texts. The drag from (100, 100) to
  // (200, 150) gives dX 100 and dY 50.
  ASSERT_TRUE(tool.Readout(third, fourth));
  EXPECT_EQ(third, "dX: " + LengthText(100, 1));
  EXPECT_EQ(fourth, "dY: " + LengthText(50, 1));
  tool.Move({300, 200}, {});
  tool.Release({300, 200}, {});
  ASSERT_EQ(Page.Data.Elements.size(), 1u);
  auto* rectangle = dynamic_cast<TRechteck*>(Page.Data.Elements.front().get());
  ASSERT_TRUE(rectangle);
  // The width 200 comes from the release at (300, 200), not from the earlier move.
  EXPECT_EQ(rectangle->GetBounds().Right - rectangle->GetBounds().Left, 200);
  EXPECT_TRUE(rectangle->Selected);
  EXPECT_EQ(Page.Captures, 1);
  EXPECT_EQ(Page.Pushes, 1);
  EXPECT_FALSE(tool.Creating());

  // Too small to see: taken off again, and the snapshot with it.
  tool.Press({400, 400}, {});
  // 2 units wide and 60 high: too narrow on one axis, so the rectangle is removed.
  tool.Move({402, 460}, {});
  tool.Release({402, 460}, {});
  EXPECT_EQ(Page.Data.Elements.size(), 1u);
  // The snapshot is cleared, and Pushes stays at the 1 of the first rectangle.
  EXPECT_EQ(Page.Clears, 1);
  EXPECT_EQ(Page.Pushes, 1);
}

TEST_F(Tools, ALineIsBuiltByClicksAndTheFinishEndsItOrTheTool) {
  TDrawTool tool(Page, tmLines);
  // Each corner is one full click: hover, press and release on the same point.
  for (const QPointF point : {QPointF(100, 100), QPointF(300, 100), QPointF(300, 200)}) {
    tool.Hover(point, {});
    tool.Press(point, {});
    tool.Release(point, {});
  }
  EXPECT_TRUE(tool.Building());
  // The page is marked as building while the line is still open.
  EXPECT_TRUE(Page.Building);
  tool.Finish();
  EXPECT_FALSE(Page.Building);
  ASSERT_EQ(Page.Data.Elements.size(), 1u);
  EXPECT_EQ(static_cast<TPolyline&>(*Page.Data.Elements.front()).Points,
            (std::vector<TFloatPoint>{{100, 100}, {300, 100}, {300, 200}}));
  // With nothing built, finishing ends the tool.
  EXPECT_EQ(Page.Finished, 0);
  // This second Finish finds nothing built and ends the tool.
  tool.Finish();
  EXPECT_EQ(Page.Finished, 1);
}

TEST_F(Tools, TheZoomToolZoomsAboutAClickAndToAFrame) {
  TZoomTool tool(Page);
  tool.Press({50, 60}, {});
  // Press and release 2 pixels apart still count as a click, and the zoom is centred on the
  // release point (52, 61).
  tool.Release({52, 61}, {});
  ASSERT_EQ(Page.ZoomSteps.size(), 1u);
  EXPECT_EQ(Page.ZoomSteps[0].first, (TFloatPoint{52, 61}));
  EXPECT_TRUE(Page.ZoomSteps[0].second);
  tool.RightPress({10, 20}, {});
  ASSERT_EQ(Page.ZoomSteps.size(), 2u);
  // A left click records true, a right press records false.
  EXPECT_FALSE(Page.ZoomSteps[1].second);
  // A frame drawn from its bottom right is zoomed to all the same.
  tool.Press({300, 200}, {});
  tool.Move({100, 50}, {});
  tool.Release({100, 50}, {});
  ASSERT_EQ(Page.ZoomRects.size(), 1u);
  // The frame is normalised, so dragging from its bottom right gives the same rectangle as from
  // its top left.
  EXPECT_EQ(Page.ZoomRects[0], (TFloatRect{100, 50, 300, 200}));
  // Esc leaves the zoom tool chosen.
  tool.Finish();
  // Finished stays 0: Finish ends nothing for the zoom tool.
  EXPECT_EQ(Page.Finished, 0);
}

TEST_F(Tools, TheStandardToolSelectsAndMovesWithOneUndoStep) {
  TSelectTool tool(Page);
  // The line runs at y 200 from x 100 to 300, so a click at (200, 200) lands on its middle.
  auto& line = static_cast<TPolyline&>(*Page.Data.Elements.emplace_back(Line(100, 300, 200)));
  tool.Press({200, 200}, {});
  tool.Release({200, 200}, {});
  EXPECT_TRUE(line.Selected);
  // Selecting alone makes no undo step.
  EXPECT_EQ(Page.Pushes, 0);
  tool.Press({200, 200}, {});
  tool.Move({230, 200}, {});
  // A 30-unit move with the button held turns the press into a hold.
  EXPECT_TRUE(tool.Holding());
  tool.Move({250, 250}, {});
  tool.Release({250, 250}, {});
  // The move from (200, 200) to (250, 250) shifts the line by (50, 50): 100 becomes 150, 300
  // becomes 350, and y 200 becomes 250.
  EXPECT_EQ(line.Points, (std::vector<TFloatPoint>{{150, 250}, {350, 250}}));
  EXPECT_EQ(Page.Pushes, 1);
  // Esc takes the selection away.
  tool.Finish();
  EXPECT_FALSE(line.Selected);
}

TEST_F(Tools, PlacingDropsWhereThePointerHoldsOrThrowsAway) {
  for (const bool drop : {true, false}) {
    SCOPED_TRACE(drop);
    Page.Data.Elements.clear();
    auto& line = *Page.Data.Elements.emplace_back(Line(100, 300, 200));
    line.SetSelected(true);
    TPlacingTool tool(Page);
    // Placing starts with (200, 200) as the grab point, so hovering at (300, 300) moves the
    // selection by (100, 100).
    tool.Start({200, 200});
    EXPECT_TRUE(tool.Placing());
    // For this tool a press drops the selection rather than starting a drag.
    EXPECT_FALSE(tool.PressStartsDrag());
    tool.Hover({300, 300}, {});
    const int pushes = Page.Pushes, clears = Page.Clears;
    if (drop) {
      tool.Press({300, 300}, {});
      ASSERT_EQ(Page.Data.Elements.size(), 1u);
      // Both points are shifted by (100, 100) from the hover.
      EXPECT_EQ(static_cast<TPolyline&>(line).Points,
                (std::vector<TFloatPoint>{{200, 300}, {400, 300}}));
      EXPECT_EQ(Page.Pushes, pushes + 1);
    } else {
      // Finish throws the placed elements away and clears the snapshot, making no undo step.
      tool.Finish();
      EXPECT_TRUE(Page.Data.Elements.empty());
      EXPECT_EQ(Page.Clears, clears + 1);
      EXPECT_EQ(Page.Pushes, pushes);
    }
    EXPECT_FALSE(tool.Placing());
  }
}

// Every mode of the table makes a tool; a mode still to be written makes one that only
// goes back to the standard tool, and its button stays hidden.
TEST_F(Tools, TheTableMakesAToolForEveryMode) {
  const TToolTable& table = StandardTools();
  // The standard tool is the table's first row, and Buttons holds one row fewer than Rows.
  ASSERT_EQ(table.Rows().front().Tool, tmStandard);
  EXPECT_EQ(table.Buttons().size(), table.Rows().size() - 1);
  EXPECT_EQ(table.Find(tmPlacing)->Tag, -1);
  for (const TToolRow& row : table.Rows()) {
    SCOPED_TRACE(int(row.Tool));
    std::unique_ptr<TTool> tool = table.Make(row.Tool, Page);
    ASSERT_TRUE(tool);
    // Written tools are skipped; the remaining rows must get the fallback tool checked below.
    if (row.Make) continue;
    const int finished = Page.Finished;
    // The fallback adds nothing on a press, and its Finish ends it.
    tool->Press({10, 10}, {});
    EXPECT_TRUE(Page.Data.Elements.empty());
    tool->Finish();
    EXPECT_EQ(Page.Finished, finished + 1);
  }
  // These modes must each have a real factory.
  for (const TToolMode written : {tmStandard, tmRectangle, tmCircle, tmLines, tmPolygon, tmBezier,
                                  tmConnectionDot, tmZoom, tmPlacing})
    EXPECT_TRUE(table.Find(written)->Make) << int(written);
}
} // namespace
