// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectToolSupport.h"

#include "Loetpunkt.h"
#include "PointTransforms.h"

#include <QLocale>

namespace {
using EditorSelect = SelectToolTest;

TFloatRect Bounds(const TElement& e) {
  return e.GetBounds();
}

TEST_F(EditorSelect, ClickSelectsTheTopmostAndShiftToggles) {
  auto& below = Add(MakeSquare(100, 100, 100, 0x2080C0));
  auto& above = Add(MakeSquare(150, 150, 100, 0x40C040));
  auto& line = Add(MakeLine(400, 500, 150));
  int changes = 0;
  Editor->Events.OnChange = [&](TEditor&) { ++changes; };

  Click({175, 175});
  EXPECT_EQ(Selected(), std::vector<TElement*>{&above});
  EXPECT_TRUE(Editor->SizeHandlesVisible());
  EXPECT_TRUE(Editor->NodeHandlesVisible());
  EXPECT_GE(changes, 1);
  Click({120, 120});
  EXPECT_EQ(Selected(), std::vector<TElement*>{&below});
  Click({450, 151}, Qt::ShiftModifier);
  EXPECT_EQ(Selected(), (std::vector<TElement*>{&below, &line}));
  // Node handles only for a single element.
  EXPECT_FALSE(Editor->NodeHandlesVisible());
  Click({120, 120}, Qt::ShiftModifier);
  EXPECT_EQ(Selected(), std::vector<TElement*>{&line});
  // A click on the empty page clears the selection and the handles.
  Click({600, 500});
  EXPECT_TRUE(Selected().empty());
  EXPECT_FALSE(Editor->SizeHandlesVisible());
}

TEST_F(EditorSelect, ConnectionDotsAreFoundUnderLargerElements) {
  auto dot = std::make_unique<TLoetpunkt>();
  dot->Centre = {150, 150};
  auto& under = Add(std::move(dot));
  Add(MakeSquare(100, 100, 100, 0x2080C0));
  Click({150, 150});
  EXPECT_EQ(Selected(), std::vector<TElement*>{&under});
}

TEST_F(EditorSelect, FrameSelectsWhatItTouchesOrHolds) {
  auto& inside = Add(MakeSquare(100, 100, 50, 0x2080C0));
  auto& crossing = Add(MakeLine(200, 400, 125));
  auto& outside = Add(MakeSquare(500, 100, 50, 0x2080C0));
  Drag({80, 80}, {300, 200});
  EXPECT_EQ(Selected(), (std::vector<TElement*>{&inside, &crossing}));
  // With Ctrl only what lies wholly inside.
  Drag({80, 80}, {300, 200}, Qt::ControlModifier);
  EXPECT_EQ(Selected(), std::vector<TElement*>{&inside});
  // With Shift the frame adds to the selection.
  Drag({480, 80}, {600, 200}, Qt::ShiftModifier);
  EXPECT_EQ(Selected(), (std::vector<TElement*>{&inside, &outside}));
  // The frame was shown while dragging and is gone.
  EXPECT_TRUE(Editor->Overlays().IsEmpty());
}

TEST_F(EditorSelect, OnlyTheEditedLayerIsTouched) {
  auto& drawing = Add(MakeSquare(100, 100, 100, 0x2080C0));
  auto& form = Add(MakeSquare(300, 100, 100, 0x2080C0));
  form.SetFormSheet(true);
  Click({350, 150});
  EXPECT_TRUE(Selected().empty());
  Drag({50, 50}, {450, 250});
  EXPECT_EQ(Selected(), std::vector<TElement*>{&drawing});
  Editor->SetEditLayer(1);
  Click({150, 150});
  EXPECT_TRUE(Selected().empty());
  Click({350, 150});
  EXPECT_EQ(Selected(), std::vector<TElement*>{&form});
  Editor->Commands().SelectAll();
  EXPECT_EQ(Selected(), std::vector<TElement*>{&form});
}

TEST_F(EditorSelect, TabCyclesThroughTheLayer) {
  auto& a = Add(MakeLine(100, 200, 100));
  auto& b = Add(MakeLine(100, 200, 200));
  auto& hidden = Add(MakeLine(100, 200, 300));
  hidden.SetFormSheet(true);
  auto& c = Add(MakeLine(100, 200, 400));
  Editor->setFocus();
  const std::pair<Qt::Key, TElement*> steps[] = {{Qt::Key_Tab, &a},     {Qt::Key_Tab, &b},
                                                 {Qt::Key_Tab, &c},     {Qt::Key_Tab, &a},
                                                 {Qt::Key_Backtab, &c}, {Qt::Key_Backtab, &b}};
  for (const auto& [key, expected] : steps) {
    QTest::keyClick(Editor, key);
    EXPECT_EQ(Selected(), std::vector<TElement*>{expected});
    EXPECT_TRUE(Editor->SizeHandlesVisible());
  }
  // Ctrl+Tab asks for the next page instead.
  int pageSwitches = 0;
  Editor->Events.OnNextPage = [&](TEditor&) { ++pageSwitches; };
  QTest::keyClick(Editor, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pageSwitches, 1);
  EXPECT_EQ(Selected(), std::vector<TElement*>{&b});
}

TEST_F(EditorSelect, DraggingMovesTheSelectionOnTheGrid) {
  auto& square = Add(MakeSquare(100, 100, 100, 0x2080C0));
  auto& other = Add(MakeLine(400, 500, 150));
  Click({150, 150});
  Drag({150, 150}, {187, 163});
  EXPECT_EQ(Bounds(square), (TFloatRect{140, 110, 240, 210}));
  EXPECT_EQ(Bounds(other), (TFloatRect{400, 150, 500, 150}));
  EXPECT_EQ(Selected(), std::vector<TElement*>{&square});
  EXPECT_TRUE(Editor->SizeHandlesVisible());
  EXPECT_FALSE(Editor->RotateMode());
  EXPECT_TRUE(Editor->Overlays().IsEmpty());

  // Shift holds the move to the axis the pointer is nearer to. (Shift on the press would
  // deselect.)
  Press({190, 160});
  MoveTo({220, 170}, Qt::ShiftModifier);
  MoveTo({252, 185}, Qt::ShiftModifier);
  Release({252, 185}, Qt::ShiftModifier);
  EXPECT_EQ(Bounds(square), (TFloatRect{200, 110, 300, 210}));
  // The selection stays on the page.
  Drag({250, 160}, {-300, -400});
  EXPECT_EQ(Bounds(square), (TFloatRect{0, 0, 100, 100}));

  // An unselected element is selected by the press and moved at once.
  Drag({450, 151}, {450, 181});
  EXPECT_EQ(Bounds(other), (TFloatRect{400, 180, 500, 180}));
  EXPECT_EQ(Selected(), std::vector<TElement*>{&other});
}

TEST_F(EditorSelect, AMoveStartsByPuttingTheSelectionOnTheGrid) {
  auto& line = Add(MakeLine(103, 203, 97));
  Click({120, 97});
  // The pointer travels 21 units: one grid step after the line's start went onto the grid.
  Drag({120, 97}, {141, 97});
  EXPECT_EQ(static_cast<TPolyline&>(line).Points.front(), (TFloatPoint{120, 100}));
}

TEST_F(EditorSelect, AClickOnTheSelectionSwitchesToRotateHandles) {
  Add(MakeSquare(100, 100, 100, 0x2080C0));
  Click({150, 150});
  EXPECT_FALSE(Editor->RotateMode());
  Click({150, 150});
  EXPECT_TRUE(Editor->RotateMode());
  EXPECT_TRUE(Editor->SizeHandlesVisible());
  Click({150, 150});
  EXPECT_FALSE(Editor->RotateMode());
  // Dragging the selection moves it and ends with size handles, though the press on it
  // switched to rotate handles.
  Drag({150, 150}, {200, 150});
  EXPECT_FALSE(Editor->RotateMode());
}

TEST_F(EditorSelect, ArrowKeysNudgeTheSelection) {
  auto& square = Add(MakeSquare(100, 100, 100, 0x2080C0));
  Click({150, 150});
  Editor->setFocus();
  struct TCase {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    TFloatRect Expected;
  };
  const TCase cases[] = {
      {Qt::Key_Right, {}, {110, 100, 210, 200}},
      {Qt::Key_Down, {}, {110, 110, 210, 210}},
      {Qt::Key_Left, Qt::ControlModifier, {109, 110, 209, 210}},
      {Qt::Key_Up, Qt::ControlModifier, {109, 109, 209, 209}},
  };
  const QPoint scroll = Scroll();
  for (const TCase& c : cases) {
    QTest::keyClick(Editor, c.Key, c.Modifiers);
    EXPECT_EQ(Bounds(square), c.Expected) << c.Key;
  }
  EXPECT_EQ(Scroll(), scroll);
  EXPECT_TRUE(Editor->SizeHandlesVisible());
  // Grid snap off: single units.
  EditorSettings().GridSnap = false;
  QTest::keyClick(Editor, Qt::Key_Left);
  EXPECT_EQ(Bounds(square), (TFloatRect{108, 109, 208, 209}));
  // A step over the page's edge is not taken.
  EditorSettings().GridSnap = true;
  square.MoveBy({-103, 0});
  QTest::keyClick(Editor, Qt::Key_Left);
  EXPECT_EQ(Bounds(square).Left, 5);
}

TEST_F(EditorSelect, ACornerHandleResizesAboutTheOppositeCorner) {
  auto& square = Add(MakeSquare(100, 100, 100, 0x2080C0));
  Click({150, 150});
  QStringList readout;
  Editor->Events.OnStatus = [&](TEditor&, const QString&, const QString&, const QString& third,
                                const QString& fourth, QPoint, double) {
    readout = {third, fourth};
  };
  const QPoint handle = SizeHandle(shBottomRight);
  Press(handle);
  MoveTo(handle + QPoint(20, 20));
  MoveTo(handle + QPoint(50, 48));
  const QString percent = QLocale().toString(150.0, 'f', 2) + " %";
  EXPECT_EQ(readout, QStringList({percent, percent}));
  // Only the preview changed so far.
  EXPECT_EQ(Bounds(square), (TFloatRect{100, 100, 200, 200}));
  Release(handle + QPoint(50, 48));
  EXPECT_EQ(Bounds(square), (TFloatRect{100, 100, 250, 250}));
  EXPECT_TRUE(Editor->SizeHandlesVisible());

  // An edge stretches one way; the box keeps half a millimetre.
  Drag(SizeHandle(shLeft), SizeHandle(shLeft) + QPoint(400, 0));
  EXPECT_EQ(Bounds(square), (TFloatRect{245, 100, 250, 250}));
}

TEST_F(EditorSelect, ACornerHandleRotatesInRotateMode) {
  auto& corner = Add(MakeLine(100, 200, 100));
  corner.Points.push_back({200, 150});
  const std::vector<TFloatPoint> before = corner.Points;
  // Off the handles of the segment's middle.
  Click({120, 100});
  Click({120, 100});
  ASSERT_TRUE(Editor->RotateMode());
  QStringList readout;
  Editor->Events.OnStatus = [&](TEditor&, const QString&, const QString&, const QString& third,
                                const QString& fourth, QPoint, double) {
    readout = {third, fourth};
  };
  // The box's middle (150, 125) on the grid (ties to even) is the centre.
  const TFloatPoint centre{150, 120};
  const QPoint start = SizeHandle(shTopRight);
  const TFloatPoint from{static_cast<float>(start.x()), static_cast<float>(start.y())};
  // The pointer goes a quarter turn clockwise round the centre from where it first moved,
  // passing through 0 degrees.
  Press(start);
  for (int degrees : {1, 50, 91}) {
    const TFloatPoint p = RotatePoint(from, centre, degrees);
    MoveTo(QPointF(p.X, p.Y));
  }
  EXPECT_EQ(readout[0], "Drehen:");
  EXPECT_EQ(readout[1], QLocale().toString(90.0, 'f', 2));
  const TFloatPoint end = RotatePoint(from, centre, 91);
  Release(QPointF(end.X, end.Y));
  ASSERT_EQ(corner.Points.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    const TFloatPoint expected = RotatePoint(before[i], centre, 90);
    EXPECT_NEAR(corner.Points[i].X, expected.X, 1e-3) << i;
    EXPECT_NEAR(corner.Points[i].Y, expected.Y, 1e-3) << i;
  }
  EXPECT_TRUE(Editor->RotateMode());
}

TEST_F(EditorSelect, AnEdgeHandleShearsInRotateMode) {
  auto& square = Add(MakeSquare(100, 100, 100, 0x2080C0));
  Click({150, 150});
  Click({150, 150});
  ASSERT_TRUE(Editor->RotateMode());
  // The bottom edge goes 50 units right over the fixed top edge.
  Drag(SizeHandle(shBottom), SizeHandle(shBottom) + QPoint(50, 3));
  EXPECT_EQ(square.Points,
            (std::vector<TFloatPoint>{{100, 100}, {200, 100}, {250, 200}, {150, 200}}));
}

TEST_F(EditorSelect, NodesAreDraggedAndAddedOnSegments) {
  auto& line = Add(MakeLine(100, 200, 100));
  line.Points.push_back({200, 150});
  Click({150, 100});
  ASSERT_TRUE(Editor->NodeHandlesVisible());
  QStringList info;
  Editor->Events.OnInfoText = [&](TEditor&, const QString& first, TColor, const QString& second) {
    info = {first, second};
  };
  Press({200, 100});
  MoveTo({215, 112});
  MoveTo({233, 128});
  // The polyline's length is shown while a node is dragged: 133.4 + 36.1 units.
  EXPECT_EQ(info, QStringList({"Länge:", QLocale().toString(16.9, 'f', 1) + " mm"}));
  Release({233, 128});
  EXPECT_EQ(line.Points, (std::vector<TFloatPoint>{{100, 100}, {230, 130}, {200, 150}}));
  EXPECT_TRUE(Editor->NodeHandlesVisible());

  // A segment's middle handle puts a new node there and drags it.
  Drag({165, 115}, {160, 60});
  EXPECT_EQ(line.Points, (std::vector<TFloatPoint>{{100, 100}, {160, 60}, {230, 130}, {200, 150}}));
  EXPECT_EQ(Editor->Handles().Changer.NodeCount(), 4);
}

TEST_F(EditorSelect, AltDragsASegment) {
  auto& line = Add(MakeLine(100, 200, 100));
  line.Points.push_back({200, 200});
  Click({200, 150});
  // Off the handle in the segment's middle.
  Drag({130, 100}, {130, 70}, Qt::AltModifier);
  EXPECT_EQ(line.Points, (std::vector<TFloatPoint>{{100, 70}, {200, 70}, {200, 200}}));
}

TEST_F(EditorSelect, AComponentLabelMovesOnItsOwn) {
  TBauteil& component = AddComponent(100, 200);
  const TFloatRect body = component.Body.GetBounds();
  const TFloatRect label = component.IdentifierText.GetBounds();
  const QPointF on((label.Left + label.Right) / 2, (label.Top + label.Bottom) / 2);
  Press(on);
  MoveTo(on + QPointF(50, 0));
  // The component cannot be taken apart under the label being dragged.
  component.SetSelected(true);
  Editor->Commands().DissolveComponents();
  ASSERT_EQ(Page.Elements.size(), 1u);
  component.SetSelected(false);
  MoveTo(on + QPointF(100, 0));
  Release(on + QPointF(100, 0));
  EXPECT_EQ(component.Body.GetBounds(), body);
  EXPECT_NEAR(component.IdentifierText.GetBounds().Left, label.Left + 100, 0.01);
  // The label stays inside its component, which is not selected by it.
  EXPECT_EQ(Page.Elements.size(), 1u);
  EXPECT_FALSE(component.Selected);
  EXPECT_FALSE(component.IdentifierText.Selected);
  EXPECT_TRUE(component.IdentifierText.Visible);
}
} // namespace
