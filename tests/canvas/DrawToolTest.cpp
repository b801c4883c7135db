// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/DrawToolSupport.h"

#include "Bezier.h"
#include "LengthFormat.h"

#include <QLocale>
#include <cmath>

namespace {
// PlainBounds is switched on only around the one GetBounds call and then reset. View() returns a
// reference, so leaving the flag on would change every later bounds query.
TFloatRect BoundsOf(const TElement& e) {
  View().PlainBounds = true;
  const TFloatRect box = e.GetBounds();
  View().PlainBounds = false;
  return box;
}
} // namespace

// With a grid of 10 each corner snaps to the nearest grid point: 103 and 98 go to 100, and 296 and
// 204 go to 300 and 200. Corners[0] and Corners[2] are opposite corners.
TEST_F(DrawToolTest, RectangleIsDraggedOpenAndKeptSelectedWithOneUndoStep) {
  Use(tmRectangle);
  Drag({103, 98}, {296, 204});
  auto* rectangle = Only<TRechteck>();
  ASSERT_TRUE(rectangle);
  // Both corners on the grid.
  EXPECT_EQ(rectangle->Corners[0], (TFloatPoint{100, 100}));
  EXPECT_EQ(rectangle->Corners[2], (TFloatPoint{300, 200}));
  EXPECT_TRUE(rectangle->Selected);
  // One capture and one push with no clear means the finished rectangle is exactly one undo step.
  EXPECT_EQ(Counting->Captures, 1);
  EXPECT_EQ(Counting->Pushes, 1);
  EXPECT_EQ(Counting->Clears, 0);
}

// With Shift the square's side is the larger of the two drag extents, laid off in the drag's
// direction. From (300,300) to (200,250) the extents are 100 and 50, so the side is 100 going up
// and left, giving 200..300. From (100,100) to (150,220) the side is 120. The circle case uses 200
// from its 200 by 60 drag.
TEST_F(DrawToolTest, ShiftMakesSquaresAlongTheDraggedDiagonal) {
  struct TCase {
    TToolMode Mode;
    QPointF From, To;
    TFloatRect Box;
  };
  const TCase cases[] = {
      // Up and to the left from the bottom right: the wider extent decides.
      {tmRectangle, {300, 300}, {200, 250}, {200, 200, 300, 300}},
      {tmRectangle, {100, 100}, {150, 220}, {100, 100, 220, 220}},
      {tmCircle, {100, 100}, {300, 160}, {100, 100, 300, 300}},
  };
  for (const TCase& c : cases) {
    // The page is emptied between cases so that each element count reflects only this drag.
    Page.Elements.clear();
    Use(c.Mode);
    Drag(c.From, c.To, Qt::ShiftModifier);
    ASSERT_EQ(Page.Elements.size(), 1u);
    const TFloatRect box = BoundsOf(*Page.Elements.front());
    EXPECT_NEAR(box.Left, c.Box.Left, 1);
    EXPECT_NEAR(box.Top, c.Box.Top, 1);
    EXPECT_NEAR(box.Right, c.Box.Right, 1);
    EXPECT_NEAR(box.Bottom, c.Box.Bottom, 1);
  }
}

// The circle tool fills the dragged box even when it is not square: a 200 by 100 drag gives bounds
// of 100..300 by 100..200.
TEST_F(DrawToolTest, CircleIsDrawnIntoTheDraggedBox) {
  Use(tmCircle);
  Drag({100, 100}, {300, 200});
  auto* circle = Only<TKreis>();
  ASSERT_TRUE(circle);
  const TFloatRect box = BoundsOf(*circle);
  EXPECT_NEAR(box.Left, 100, 1);
  EXPECT_NEAR(box.Right, 300, 1);
  EXPECT_NEAR(box.Top, 100, 1);
  EXPECT_NEAR(box.Bottom, 200, 1);
}

// Ctrl turns grid snap off, so the height stays at 4 units instead of snapping. The tool then
// discards the figure with one ClearPending and pushes no undo step.
TEST_F(DrawToolTest, FiguresBelowHalfAMillimetreLeaveNothingAndNoUndoStep) {
  for (TToolMode mode : {tmRectangle, tmCircle}) {
    // The counters are reset for each tool, since both tools run on the same fixture.
    Counting->Pushes = Counting->Clears = 0;
    Use(mode);
    // Wide enough, but only 4 units high with the grid off.
    Drag({100, 100}, {300, 104}, Qt::ControlModifier);
    EXPECT_TRUE(Page.Elements.empty()) << mode;
    EXPECT_EQ(Counting->Pushes, 0) << mode;
    EXPECT_EQ(Counting->Clears, 1) << mode;
  }
}

// With snap on, 123 and 127 become 120 and 130, and 247 and 244 become 250 and 240. Holding Ctrl
// or turning snap off keeps the raw pointer positions.
TEST_F(DrawToolTest, GridSnapPlacesCornersOnTheGridUnlessCtrlIsHeld) {
  struct TCase {
    bool GridSnap;
    Qt::KeyboardModifiers Modifiers;
    TFloatPoint First, Second;
  };
  const TCase cases[] = {
      {true, {}, {120, 130}, {250, 240}},
      {true, Qt::ControlModifier, {123, 127}, {247, 244}},
      {false, {}, {123, 127}, {247, 244}},
  };
  for (const TCase& c : cases) {
    Page.Elements.clear();
    EditorSettings().GridSnap = c.GridSnap;
    Use(tmRectangle);
    Drag({123, 127}, {247, 244}, c.Modifiers);
    auto* rectangle = Only<TRechteck>();
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->Corners[0], c.First);
    EXPECT_EQ(rectangle->Corners[2], c.Second);
  }
}

// OnDrawingStateChanged reports Building: it becomes true with the first click and false when the
// right button ends the line. OnInfoText passes the angle and length texts shown while drawing.
TEST_F(DrawToolTest, LinesAreClickedPointByPointAndEndedWithTheRightButton) {
  int stateChanges = 0;
  std::vector<bool> building;
  Editor->Events.OnDrawingStateChanged = [&](TEditor& e) {
    ++stateChanges;
    building.push_back(e.Building);
  };
  QString angle, length;
  Editor->Events.OnInfoText = [&](TEditor&, const QString& a, TColor, const QString& b) {
    angle = a;
    length = b;
  };
  Use(tmLines);
  Hover({100, 100});
  Click({100, 100});
  Hover({300, 100});
  Click({300, 100});
  // A second click on the same spot adds no zero-length segment.
  Click({300, 100});
  Hover({340, 170});
  // The floating segment's angle, folded into 0 .. 90 degrees, and its length.
  EXPECT_EQ(angle, QLocale().toString(45.0, 'f', 1) + QChar(0x00B0));
  EXPECT_EQ(length, LengthText(std::sqrt(2.0) * 40, 1) + " mm");
  Hover({300, 200});
  Click({300, 200});
  EXPECT_TRUE(Editor->Building);
  RightPress({300, 200});
  // Ending the line clears the angle text.
  EXPECT_EQ(angle, "");
  auto* line = Only<TPolyline>();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->Points, (std::vector<TFloatPoint>{{100, 100}, {300, 100}, {300, 200}}));
  EXPECT_TRUE(line->Selected);
  EXPECT_FALSE(Editor->Building);
  // Only two state changes happen, so the extra clicks in between do not toggle Building.
  EXPECT_EQ(building, (std::vector<bool>{true, false}));
  // The whole line, however many points it has, is one undo step.
  EXPECT_EQ(Counting->Pushes, 1);
}

// A polygon needs 3 points, and a single line point is dropped. For a Bezier, 6 clicks keep 4, 7
// keep 7, and 3 keep none: the clicked points are cut back to a count that makes whole segments.
TEST_F(DrawToolTest, PolygonAndBezierKeepWholeShapesOnly) {
  struct TCase {
    TToolMode Mode;
    int Clicks;
    size_t Kept; // 0: discarded
  };
  const TCase cases[] = {
      {tmPolygon, 3, 3},
      {tmPolygon, 2, 0},
      {tmLines, 1, 0},
      // The floating point goes, then as many as make whole segments.
      {tmBezier, 6, 4},
      {tmBezier, 7, 7},
      {tmBezier, 3, 0},
  };
  for (const TCase& c : cases) {
    Page.Elements.clear();
    Counting->Pushes = Counting->Clears = 0;
    Use(c.Mode);
    for (int i = 0; i < c.Clicks; ++i) {
      // Clicks step 40 to the right and alternate between heights 160 and 100. The zigzag ensures
      // no two points coincide and the shape never lies on one straight line.
      const QPointF at(100 + 40 * i, i % 2 ? 100 : 160);
      Hover(at);
      Click(at);
    }
    RightPress({500, 500});
    if (c.Kept == 0) {
      EXPECT_TRUE(Page.Elements.empty()) << c.Mode << " " << c.Clicks;
      EXPECT_EQ(Counting->Pushes, 0);
      EXPECT_EQ(Counting->Clears, 1);
      continue;
    }
    ASSERT_EQ(Page.Elements.size(), 1u) << c.Mode << " " << c.Clicks;
    EXPECT_EQ(PointsOf(*Page.Elements.front()).size(), c.Kept) << c.Mode << " " << c.Clicks;
    EXPECT_EQ(Page.Elements.front()->Kind, c.Mode == tmPolygon ? ekPolygon : ekBezier);
    EXPECT_EQ(Counting->Pushes, 1);
  }
}

// The first Esc ends the line in progress, which is discarded because one point is no line. The
// second Esc, with nothing being built, ends the tool and fires OnToolFinished once.
TEST_F(DrawToolTest, EscEndsTheLineAndThenTheTool) {
  int finished = 0;
  Editor->Events.OnToolFinished = [&](TEditor&) { ++finished; };
  Use(tmLines);
  Hover({100, 100});
  Click({100, 100});
  Hover({200, 100});
  Key(Qt::Key_Escape);
  // One point is no line.
  EXPECT_TRUE(Page.Elements.empty());
  EXPECT_FALSE(Editor->Building);
  EXPECT_EQ(finished, 0);
  Key(Qt::Key_Escape);
  EXPECT_EQ(finished, 1);
}

// With AngleSnap at 450, the end keeps x = 200 and takes y = 200, so it lies 100 right and 100 up:
// 45 degrees. With Shift held, or AngleSnap at 0, only the grid acts, and 181 snaps to 180.
TEST_F(DrawToolTest, AngleSnapTurnsASegmentTo45DegreesUnlessShiftIsHeld) {
  struct TCase {
    int AngleSnap;
    Qt::KeyboardModifiers Modifiers;
    TFloatPoint End;
  };
  // The pointer at 50 degrees from the first point: 100 right, 119 up.
  const TCase cases[] = {
      {450, {}, {200, 200}},
      {450, Qt::ShiftModifier, {200, 180}},
      {0, {}, {200, 180}},
  };
  for (const TCase& c : cases) {
    Page.Elements.clear();
    EditorSettings().AngleSnap = c.AngleSnap;
    Use(tmLines);
    Hover({100, 300});
    Click({100, 300});
    Hover({200, 181}, c.Modifiers);
    Press({200, 181}, c.Modifiers);
    Release({200, 181}, c.Modifiers);
    RightPress({200, 181});
    auto* line = Only<TPolyline>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Points.back(), c.End) << c.AngleSnap << " " << c.Modifiers;
  }
}

TEST_F(DrawToolTest, AWireEndSnapsOntoAComponentPin) {
  // The page's pitch of 25 decides the snap here. That is why the grid point for (315,165) is
  // (325,175): 12.6 and 6.6 pitches round up to 13 and 7.
  Page.GridPitch = 25;
  AddPinnedComponent(100, 100, {312, 162});
  Use(tmLines);
  Hover({410, 160});
  Click({410, 160});
  // Three units from the pin: the grid would say (325, 175).
  Hover({315, 165});
  // The pointer is 3 units from the pin at (312,162), so the crosshair reports a connection and
  // the click takes the pin itself rather than the grid point.
  EXPECT_TRUE(Editor->Crosshair().Connected);
  Click({315, 165});
  RightPress({315, 165});
  ASSERT_EQ(Page.Elements.size(), 2u);
  // The component comes first on the page, so the new wire is the last element.
  EXPECT_EQ(PointsOf(*Page.Elements.back()).back(), (TFloatPoint{312, 162}));

  // Without connection snap the grid decides.
  EditorSettings().ConnectionSnap = false;
  Hover({410, 260});
  Click({410, 260});
  Hover({315, 165});
  Click({315, 165});
  RightPress({315, 165});
  ASSERT_EQ(Page.Elements.size(), 3u);
  EXPECT_EQ(PointsOf(*Page.Elements.back()).back(), (TFloatPoint{325, 175}));
}

// The dot is clicked a few units off the wire's end yet lands exactly on it. Unlike other drawn
// shapes it is left unselected, and it adds one undo step.
TEST_F(DrawToolTest, ConnectionDotsLandOnConnectionPointsUnselected) {
  auto& wire = Add(MakeLine(100, 300, 203));
  Use(tmConnectionDot);
  Hover({298, 205});
  Click({298, 205});
  ASSERT_EQ(Page.Elements.size(), 2u);
  auto* dot = dynamic_cast<TLoetpunkt*>(Page.Elements.back().get());
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->Centre, wire.Points.back());
  EXPECT_FALSE(dot->Selected);
  EXPECT_EQ(Counting->Pushes, 1);
}

// From zoom 25, a step in is held at the limit of 30, and a further click stays at 30. The right
// button steps out by 1.4, giving about 21.43.
TEST_F(DrawToolTest, ZoomToolStepsAboutTheClickAndStopsAtTheLimit) {
  Use(tmZoom);
  Editor->SetZoom(25);
  Click({200, 200});
  EXPECT_FLOAT_EQ(Editor->Zoom(), 30);
  Click({200, 200});
  EXPECT_FLOAT_EQ(Editor->Zoom(), 30);
  RightPress({200, 200});
  EXPECT_NEAR(Editor->Zoom(), 30 / 1.4, 1e-3);
}

// A 200 by 150 frame in a client area of about 800 by 600 pixels gives roughly 4 on both axes. The
// accepted range of 3.5 to 4.1 allows for the exact client size. The frame's overlay must be gone
// afterwards.
TEST_F(DrawToolTest, ZoomToolFramesAreZoomedInto) {
  Use(tmZoom);
  // 200 by 150 units: the frame fills the client area of about 800 by 600 pixels.
  Drag({100, 100}, {300, 250});
  EXPECT_GT(Editor->Zoom(), 3.5);
  EXPECT_LT(Editor->Zoom(), 4.1);
  EXPECT_TRUE(Editor->Overlays().IsEmpty());
  // Subtracting the scroll offset turns page pixels into client pixels. The frame's centre must
  // end up within 3 pixels of the middle of the client area.
  const QPoint middle = Editor->ToPagePixels({200, 175}) - Scroll();
  EXPECT_NEAR(middle.x(), Editor->ClientSize().width() / 2, 3);
  EXPECT_NEAR(middle.y(), Editor->ClientSize().height() / 2, 3);
}

// Choosing a drawing tool deselects the line and hides the pointer with a blank cursor. Switching
// back to tmStandard restores the arrow.
TEST_F(DrawToolTest, ChoosingADrawingToolDeselectsAndHidesThePointer) {
  auto& line = Add(MakeLine(100, 300, 200));
  Editor->Select(line, true);
  Use(tmLines);
  EXPECT_FALSE(line.Selected);
  EXPECT_EQ(Editor->cursor().shape(), Qt::BlankCursor);
  Use(tmStandard);
  EXPECT_EQ(Editor->cursor().shape(), Qt::ArrowCursor);
}

// A click that arrives as a double-click event must still add its point. Otherwise the line would
// end with 2 points instead of 3.
TEST_F(DrawToolTest, AQuickSecondClickIsAPointOfItsOwn) {
  Use(tmLines);
  Hover({100, 100});
  Click({100, 100});
  Hover({200, 100});
  // A click soon after the last one arrives as a double click.
  Mouse(QEvent::MouseButtonDblClick, {200, 100}, Qt::LeftButton, Qt::LeftButton, {});
  Release({200, 100});
  Hover({200, 200});
  Click({200, 200});
  RightPress({200, 200});
  auto* line = Only<TPolyline>();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->Points.size(), 3u);
}

// Connection reach is 10 pixels turned into units at the current zoom and kept between half a
// millimetre and five. The offset applies to both axes, yet 45, 4 and 49 still connect although
// their diagonal distances exceed 50, 5 and 50. This shows each axis is compared on its own.
TEST_F(DrawToolTest, ConnectionPointsAreNearByTenPixelsBetweenHalfAndFiveMillimetres) {
  Add(MakeLine(500, 1000, 1000));
  Use(tmLines);
  struct TCase {
    double Zoom;
    float Away; // units right of and below the wire's end
    bool Connected;
  };
  const TCase cases[] = {
      {0.2, 45, true},  {0.2, 55, false}, // 10 pixels would be 50 units: 5 mm is the most
      {2, 4, true},     {2, 6, false},    // 10 pixels would be 5 units
      {0.05, 49, true}, {0.05, 60, false},
  };
  for (const TCase& c : cases) {
    Editor->SetZoom(c.Zoom);
    const float units = 1000 + c.Away;
    // Page units times zoom give the pointer's pixel position on the unscrolled canvas.
    Hover(QPointF(units * c.Zoom, units * c.Zoom));
    EXPECT_EQ(Editor->Crosshair().Connected, c.Connected) << c.Zoom << " " << c.Away;
    if (c.Connected) {
      EXPECT_EQ(Editor->Crosshair().Point, (TFloatPoint{1000, 1000}));
    }
  }
}
