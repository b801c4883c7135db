// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/DrawToolSupport.h"

#include "ConnectionSnap.h"
#include "LibraryDragData.h"
#include "RubberBand.h"
#include "Stream.h"

#include <QDragEnterEvent>
#include <QMimeData>

namespace {
using TPoints = std::vector<TFloatPoint>;
} // namespace

// A component whose pin ends at (340, 250), a wire from that pin to the right and a wire
// that touches nothing.
class RubberBandTest : public DrawToolTest {
protected:
  void SetUp() override {
    DrawToolTest::SetUp();
    Component = &AddPinnedComponent(200, 200, {340, 250});
    Attached = &Add(MakeLine(340, 500, 250));
    Loose = &Add(MakeLine(100, 300, 450));
  }
  TBauteil* Component = nullptr;
  TPolyline* Attached = nullptr;
  TPolyline* Loose = nullptr;
};

TEST_F(RubberBandTest, AWireOnAMovedPinFollowsItAndALooseWireStays) {
  Drag({250, 250}, {250, 300});
  ASSERT_TRUE(Component->Selected);
  EXPECT_EQ(Attached->Points, (TPoints{{340, 300}, {500, 250}}));
  EXPECT_EQ(Loose->Points, (TPoints{{100, 450}, {300, 450}}));
  EXPECT_EQ(Counting->Pushes, 1);
}

TEST_F(RubberBandTest, WithTheRubberBandOffWiresStayWhereTheyAre) {
  EditorSettings().RubberBand = false;
  Drag({250, 250}, {250, 300});
  EXPECT_EQ(Attached->Points, (TPoints{{340, 250}, {500, 250}}));
}

TEST_F(RubberBandTest, AMovedPinSnapsOntoANearWireEndAndShowsAMarker) {
  // The loose wire's end is 5 units off the grid from where the pin would land.
  Loose->Points = {{100, 455}, {345, 455}};
  Press({250, 250});
  MoveTo({250, 300});
  MoveTo({250, 452});
  ASSERT_FALSE(Editor->Markers().Points.empty());
  EXPECT_EQ(Editor->Markers().Points.front(), (TFloatPoint{345, 455}));
  Release({250, 452});
  // The pin sits on the wire's end: the whole component moved by (5, 205).
  std::vector<TFloatPoint*> pins;
  Component->AddSnapPoints(pins);
  EXPECT_TRUE(std::any_of(pins.begin(), pins.end(), [](TFloatPoint* p) {
    return *p == TFloatPoint{345, 455};
  }));
  EXPECT_TRUE(Editor->Markers().Points.empty());
}

TEST_F(RubberBandTest, ADroppedElementSnapsOntoANearWireEndAndShowsAMarker) {
  // The loose wire's end lies 3 and 5 units from where the grid puts the dropped line's start.
  Loose->Points = {{100, 455}, {397, 455}};
  TElementList dropped;
  dropped.push_back(MakeLine(0, 100, 0));
  TStreamWriter stream;
  WriteElementList(stream, dropped);
  QMimeData data;
  data.setData(QString::fromLatin1(LibraryDragMimeType), stream.Data());
  QDragEnterEvent enter(QPoint(200, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(Editor, &enter);
  QDragMoveEvent move(QPoint(450, 450), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(Editor, &move);
  EXPECT_EQ(Editor->Markers().Points, (TPoints{{397, 455}}));
  QDropEvent drop(QPointF(450, 450), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(Editor, &drop);
  const auto& line = static_cast<const TPolyline&>(*Page.Elements.back());
  EXPECT_EQ(line.Points, (TPoints{{397, 455}, {497, 455}}));
  EXPECT_TRUE(Editor->Markers().Points.empty());
  // Without connection snap the line stays on the grid.
  EditorSettings().ConnectionSnap = false;
  QApplication::sendEvent(Editor, &enter);
  QApplication::sendEvent(Editor, &move);
  EXPECT_TRUE(Editor->Markers().Points.empty());
  QApplication::sendEvent(Editor, &drop);
  EXPECT_EQ(static_cast<const TPolyline&>(*Page.Elements.back()).Points,
            (TPoints{{400, 450}, {500, 450}}));
}

TEST(RubberBand, StretchedWiresLoseNodesThatMeetAndVanishWhenNothingIsLeft) {
  struct TCase {
    TPoints Wire;
    TFloatPoint Offset;
    TPoints After; // empty: the wire is gone
  };
  const TCase cases[] = {
      // Only the node on the dot moves; it lands on its neighbour, which it replaces.
      {{{0, 100}, {100, 100}, {100, 200}}, {0, 100}, {{0, 100}, {100, 200}}},
      {{{100, 100}, {100, 150}}, {0, 50}, {}},
      {{{100, 100}, {200, 100}}, {0, 30}, {{100, 130}, {200, 100}}},
  };
  for (const TCase& c : cases) {
    TElementList elements;
    auto dot = std::make_unique<TLoetpunkt>();
    dot->Centre = {100, 100};
    dot->Selected = true;
    elements.push_back(std::move(dot));
    auto wire = std::make_unique<TPolyline>();
    wire->Points = c.Wire;
    TPolyline* line = wire.get();
    elements.push_back(std::move(wire));
    TRubberBand band;
    band.Prepare(elements, 0, true);
    ASSERT_FALSE(band.Empty());
    elements.front()->MoveBy(c.Offset);
    band.Finish(elements, c.Offset, [](const TElement&) {});
    if (c.After.size() < 2) {
      EXPECT_EQ(elements.size(), 1u);
    } else {
      ASSERT_EQ(elements.size(), 2u);
      EXPECT_EQ(line->Points, c.After);
    }
  }
}

TEST_F(RubberBandTest, ADraggedWireEndSnapsOntoAPinNearThePointer) {
  Click({200, 450});
  ASSERT_TRUE(Loose->Selected);
  ASSERT_TRUE(Editor->NodeHandlesVisible());
  // The end node's handle, pulled to 3 units beside the pin: the grid would give (340, 250)
  // only by chance, so the pin is put off the grid first.
  Component->MoveBy({3, 4});
  Press({300, 450});
  MoveTo({320, 350});
  MoveTo({347, 259});
  ASSERT_EQ(Editor->Markers().Points.size(), 1u);
  EXPECT_EQ(Editor->Markers().Points.front(), (TFloatPoint{343, 254}));
  Release({347, 259});
  EXPECT_EQ(Loose->Points.back(), (TFloatPoint{343, 254}));
}
