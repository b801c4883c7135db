// SPDX-License-Identifier: GPL-3.0-or-later
// Magnetic lines through the page interface: picked, dragged, moved by keys, deleted, and
// pulled out of a ruler.
#include "FakeToolPage.h"

#include "MagnetLineCommands.h"
#include "MagnetLines.h"
#include "Polyline.h"
#include "RulerLineDrag.h"
#include "SelectTool.h"
#include "SelectionCommands.h"

namespace {
class MagnetLineTest : public FakePageTest {
protected:
  // A page of 297 x 210 mm at zoom 1, a pixel a unit, with lines at x 500 and 503, y 300.
  void SetUp() override {
    FakePageTest::SetUp();
    Page.Data.VerticalMagnetLines = {500, 503};
    Page.Data.HorizontalMagnetLines = {300};
  }
  std::vector<TMagnetLineRef> Picked() const { return Page.Highlight.Lines(Page.Data); }
  TSelectionCommands Commands{Page, nullptr};
};

TEST_F(MagnetLineTest, ALineIsHitWithinFivePixelsTheVerticalAndTheLastFirst) {
  using R = TMagnetLineRef;
  const auto V = TMagnetAxis::Vertical, H = TMagnetAxis::Horizontal;
  const struct {
    QPoint At;
    std::optional<TMagnetLineRef> Line;
  } cases[] = {
      {{504, 1000}, R{V, 1}},    {{496, 1000}, R{V, 0}}, {{509, 1000}, std::nullopt},
      {{501, 300}, R{V, 1}},     {{800, 305}, R{H, 0}},  {{800, 306}, std::nullopt},
      {{-6, 300}, std::nullopt}, // off the page's edge
  };
  for (const auto& c : cases)
    EXPECT_EQ(HitMagnetLine(Page.Data, Page.Mapping(), c.At), c.Line)
        << c.At.x() << "," << c.At.y();
}

TEST_F(MagnetLineTest, ThePickedLinesForgetThemselvesWhenTheListsChangeBehindTheirBack) {
  TMagnetLineCommands(Page).Highlight({TMagnetAxis::Vertical, 1});
  EXPECT_EQ(Picked(), (std::vector<TMagnetLineRef>{{TMagnetAxis::Vertical, 1}}));
  // Picking another one drops the first.
  TMagnetLineCommands(Page).Highlight({TMagnetAxis::Horizontal, 0});
  EXPECT_EQ(Picked(), (std::vector<TMagnetLineRef>{{TMagnetAxis::Horizontal, 0}}));
  // An undo step read the lists anew.
  Page.Data.HorizontalMagnetLines = {100, 200};
  EXPECT_TRUE(Picked().empty());
}

TEST_F(MagnetLineTest, TheStandardToolDragsALineOnTheGridAndOffThePageDeletesIt) {
  TSelectTool tool(Page);
  // The pointer's shape tells which way a line moves.
  tool.Hover({502, 900}, {});
  EXPECT_EQ(Page.Shown, TPointer::SplitHorizontal);
  tool.Hover({900, 299}, {});
  EXPECT_EQ(Page.Shown, TPointer::SplitVertical);

  tool.Press({502, 900}, {});
  EXPECT_EQ(Picked(), (std::vector<TMagnetLineRef>{{TMagnetAxis::Vertical, 1}}));
  tool.Move({520, 880}, {});
  tool.Move({539, 870}, {});
  tool.Release({539, 870}, {});
  EXPECT_EQ(Page.Data.VerticalMagnetLines, (std::vector<float>{500, 540}));
  EXPECT_EQ(Page.Pushes, 1);

  // A click without a move changes nothing and records nothing.
  tool.Press({900, 300}, {});
  tool.Release({900, 300}, {});
  EXPECT_EQ(Page.Pushes, 1);

  // Dragged above the page: gone.
  tool.Press({900, 300}, {});
  tool.Move({900, -20}, {});
  tool.Release({900, -20}, {});
  EXPECT_TRUE(Page.Data.HorizontalMagnetLines.empty());
  EXPECT_EQ(Page.Pushes, 2);
}

TEST_F(MagnetLineTest, FixedOrHiddenLinesAreNotGrabbedAndTheElementBeneathIs) {
  auto line = std::make_unique<TPolyline>();
  line->Points = {{400, 900}, {600, 900}};
  line->PenWidth = 4;
  TElement& element = *Page.Data.Elements.emplace_back(std::move(line));
  float left = element.GetBounds().Left;
  for (const bool hidden : {false, true}) {
    EditorSettings().MagnetLinesFixed = !hidden;
    EditorSettings().MagnetLinesHidden = hidden;
    TSelectTool tool(Page);
    tool.Press({501, 900}, {});
    tool.Move({560, 900}, {});
    tool.Release({560, 900}, {});
    EXPECT_TRUE(Picked().empty()) << hidden;
    EXPECT_EQ(Page.Data.VerticalMagnetLines, (std::vector<float>{500, 503})) << hidden;
    // The press took the element, and the drag moved it.
    EXPECT_GT(element.GetBounds().Left, left + 40) << hidden;
    left = element.GetBounds().Left;
    EXPECT_TRUE(element.Selected) << hidden;
    element.SetSelected(false);
  }
}

TEST_F(MagnetLineTest, ArrowKeysMoveThePickedLinesWithinThePage) {
  Page.Data.VerticalMagnetLines = {500, 2965, 8};
  for (size_t i = 0; i < 3; ++i)
    Page.Highlight.Set(Page.Data, {TMagnetAxis::Vertical, i}, true);
  Commands.MoveSelectionByKey(Qt::Key_Right);
  // The line near the right edge would leave the page.
  EXPECT_EQ(Page.Data.VerticalMagnetLines, (std::vector<float>{510, 2965, 18}));
  EXPECT_EQ(Page.Pushes, 1);
  Commands.MoveSelectionByKey(Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(Page.Data.VerticalMagnetLines, (std::vector<float>{509, 2964, 17}));
  // Up and down move only horizontal lines: none is picked, nothing recorded.
  Commands.MoveSelectionByKey(Qt::Key_Down);
  EXPECT_EQ(Page.Data.HorizontalMagnetLines, (std::vector<float>{300}));
  EXPECT_EQ(Page.Pushes, 2);
  // Grid snap off: one unit.
  EditorSettings().GridSnap = false;
  Commands.MoveSelectionByKey(Qt::Key_Left);
  EXPECT_EQ(Page.Data.VerticalMagnetLines, (std::vector<float>{508, 2963, 16}));
}

TEST_F(MagnetLineTest, DeleteRemovesThePickedLinesInOneStep) {
  // Nothing picked: nothing to delete or record.
  Commands.DeleteSelection();
  EXPECT_EQ(Page.Pushes, 0);
  Page.Highlight.Set(Page.Data, {TMagnetAxis::Vertical, 0}, true);
  Page.Highlight.Set(Page.Data, {TMagnetAxis::Horizontal, 0}, true);
  Commands.DeleteSelection();
  EXPECT_EQ(Page.Data.VerticalMagnetLines, (std::vector<float>{503}));
  EXPECT_TRUE(Page.Data.HorizontalMagnetLines.empty());
  EXPECT_EQ(Page.Pushes, 1);
  EXPECT_TRUE(Picked().empty());
}

TEST_F(MagnetLineTest, ALinePulledOutOfARulerLandsOnTheGridWhereTheDragEnds) {
  TRulerLineDrag drag(Page);
  drag.Over(TMagnetAxis::Horizontal, {100, 237}, {});
  EXPECT_EQ(drag.Position(), 240.f);
  drag.Left();
  EXPECT_FALSE(drag.Position());
  drag.Over(TMagnetAxis::Horizontal, {100, 452}, {});
  EXPECT_TRUE(drag.End(true));
  EXPECT_EQ(Page.Data.HorizontalMagnetLines, (std::vector<float>{300, 450}));
  EXPECT_EQ(Picked(), (std::vector<TMagnetLineRef>{{TMagnetAxis::Horizontal, 1}}));
  EXPECT_EQ(Page.Pushes, 1);

  // Let go off the page: no line.
  drag.Over(TMagnetAxis::Vertical, {700, 100}, {});
  EXPECT_FALSE(drag.End(false));
  EXPECT_EQ(Page.Data.VerticalMagnetLines.size(), 2u);
  // Hidden lines: none follows the pointer and none is added.
  EditorSettings().MagnetLinesHidden = true;
  drag.Over(TMagnetAxis::Vertical, {700, 100}, {});
  EXPECT_FALSE(drag.Position());
  EXPECT_FALSE(drag.End(true));
  EXPECT_EQ(Page.Data.VerticalMagnetLines.size(), 2u);
  EXPECT_EQ(Page.Pushes, 1);
}
} // namespace
