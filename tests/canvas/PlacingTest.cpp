// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/DrawToolSupport.h"

#include "EditTexts.h"
#include "LengthFormat.h"

#include <QCursor>

// A selected wire from (100, 200) to (300, 200), hanging on the pointer by its middle.
class PlacingTest : public DrawToolTest {
protected:
  void SetUp() override {
    DrawToolTest::SetUp();
    Editor->Events.OnToolFinished = [this](TEditor&) { ++Finished; };
    Wire = &Add(MakeLine(100, 300, 200));
    Editor->Select(*Wire, true);
    // The pointer is put on the wire's middle before placing starts, so later pointer moves shift
    // the wire by their distance from (200, 200).
    QCursor::setPos(Editor->mapToGlobal(QPoint(200, 200)));
    Editor->StartPlacing();
  }
  TPolyline* Wire = nullptr;
  int Finished = 0;
};

TEST_F(PlacingTest, APressDropsTheElementsWhereThePointerHoldsThem) {
  EXPECT_EQ(Editor->ToolMode, tmPlacing);
  Hover({400, 300});
  // Nothing changes before the drop.
  EXPECT_EQ(Wire->Points.front(), (TFloatPoint{100, 200}));
  Click({400, 300});
  // The pointer moved from (200, 200) to (400, 300), so each node shifts by (200, 100): (100, 200)
  // becomes (300, 300) and (300, 200) becomes (500, 300).
  EXPECT_EQ(Wire->Points, (std::vector<TFloatPoint>{{300, 300}, {500, 300}}));
  EXPECT_TRUE(Wire->Selected);
  EXPECT_EQ(Counting->Pushes, 1);
  EXPECT_EQ(Finished, 1);
  EXPECT_EQ(Editor->ToolMode, tmStandard);
  EXPECT_FALSE(Editor->DraggingPlaced);
}

TEST_F(PlacingTest, EscAndTheRightButtonThrowThePlacedElementsAway) {
  for (const bool escape : {true, false}) {
    // The escape round already threw its wire away, so the right-button round adds and starts
    // placing a fresh one.
    if (!escape) {
      Wire = &Add(MakeLine(100, 300, 200));
      Editor->Select(*Wire, true);
      Editor->StartPlacing();
    }
    Hover({400, 300});
    if (escape)
      Key(Qt::Key_Escape);
    else
      RightPress({400, 300});
    EXPECT_TRUE(Page.Elements.empty());
    EXPECT_EQ(Counting->Pushes, 0);
    EXPECT_EQ(Editor->ToolMode, tmStandard);
  }
  // Each discard counts one clear and no push, so two rounds give two clears.
  EXPECT_EQ(Counting->Clears, 2);
  EXPECT_EQ(Finished, 2);
}

// Uses the plain draw-tool fixture, with no placing under way.
TEST_F(DrawToolTest, HoveringShowsAComponentsLabelsAndAWiresLength) {
  QString first, second;
  Editor->Events.OnInfoText = [&](TEditor&, const QString& a, TColor, const QString& b) {
    first = a;
    second = b;
  };
  AddPinnedComponent(200, 200, {340, 250});
  Add(MakeLine(100, 400, 500));
  Hover({250, 250});
  EXPECT_EQ(first, "R7");
  EXPECT_EQ(second, "4k7");
  Hover({200, 500});
  EXPECT_EQ(first, UiText(txLengthLabel, 0));
  // The wire runs from x 100 to x 400, so the length shown is 300 units.
  EXPECT_EQ(second, LengthText(300, 1) + " mm");
  Hover({700, 100});
  EXPECT_EQ(first, "");
  EXPECT_EQ(second, "");
}

TEST_F(PlacingTest, LeavingThePageThrowsThePlacedElementsAwayAndTheNextPageDoesNotPlace) {
  Hover({400, 300});
  // Hiding the canvas counts as leaving the page.
  Editor->hide();
  EXPECT_TRUE(Page.Elements.empty());
  EXPECT_EQ(Editor->ToolMode, tmStandard);
  EXPECT_EQ(Finished, 1);
  // A page handed the placing mode without anything on the pointer falls back to the
  // standard tool at the first pointer move instead of swallowing a click.
  Editor->show();
  auto& line = Add(MakeLine(100, 300, 200));
  // Setting the mode directly leaves nothing hanging on the pointer.
  Editor->ToolMode = tmPlacing;
  Hover({200, 200});
  EXPECT_EQ(Editor->ToolMode, tmStandard);
  Click({200, 200});
  EXPECT_TRUE(line.Selected);
}
