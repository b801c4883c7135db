// SPDX-License-Identifier: GPL-3.0-or-later
// The measure tool's read-out and where its box goes.
#include "FakeToolPage.h"

#include "LengthFormat.h"
#include "Measure.h"
#include "MeasureTool.h"

#include <QLocale>

namespace {
QString Mm(float units) {
  return LengthText(units, 1) + " mm";
}

TEST(Measure, TheReadoutGivesOffsetsDistanceAndAngle) {
  struct TCase {
    TFloatPoint Start, End;
    float DX, DY, Distance;
    double Angle;
  };
  const TCase cases[] = {
      {{100, 100}, {100, 100}, 0, 0, 0, 0},      // a point to itself
      {{100, 100}, {100, 300}, 0, 200, 200, 90}, // straight down
      {{100, 100}, {400, 100}, 300, 0, 300, 0},  // straight right
      {{100, 100}, {70, 60}, 30, 40, 50, 53.1},  // up and left: offsets without sign
      {{0, 0}, {10, 10}, 10, 10, 14, 45},        // the distance rounded to whole units
  };
  for (const TCase& c : cases) {
    const TMeasureReadout r = MeasureReadout(c.Start, c.End, 1, 1);
    EXPECT_EQ(r.DX, Mm(c.DX)) << c.End.X << "," << c.End.Y;
    EXPECT_EQ(r.DY, Mm(c.DY)) << c.End.X << "," << c.End.Y;
    EXPECT_EQ(r.Distance, Mm(c.Distance)) << c.End.X << "," << c.End.Y;
    // The angle's digits stand under the lengths': " mm" worth of blanks follow it.
    EXPECT_EQ(r.Angle, QLocale().toString(c.Angle, 'g', 3) + QString::fromUtf8(" °   "))
        << c.End.X << "," << c.End.Y;
  }
  // Another unit and scale: lengths as the page shows them.
  EXPECT_EQ(MeasureReadout({0, 0}, {100, 0}, 2, 10).DX, LengthText(100, 2) + " cm");
}

TEST(Measure, TheBoxFacesAwayFromTheStartAndStaysInView) {
  const QPoint start(300, 300);
  struct TCase {
    QPoint End;
    int Last, Quadrant;
  };
  const TCase cases[] = {
      {{400, 400}, 0, 0}, {{290, 400}, 0, 0}, // passed the start by less than 20 pixels: stays
      {{270, 400}, 0, 1}, {{310, 400}, 1, 1}, // and back again only past 20 pixels the other way
      {{330, 400}, 1, 0}, {{200, 200}, 0, 2}, {{400, 200}, 1, 3},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(MeasureQuadrant(start, c.End, c.Last), c.Quadrant)
        << c.End.x() << "," << c.End.y() << " from " << c.Last;

  const QRect visible(0, 0, 600, 500);
  EXPECT_EQ(MeasureBox({300, 300}, 0, visible), QRect(320, 320, 100, 62));
  EXPECT_EQ(MeasureBox({300, 300}, 2, visible), QRect(180, 218, 100, 62));
  // At the right and bottom edges the box goes to the other side.
  EXPECT_EQ(MeasureBox({550, 450}, 0, visible), QRect(430, 368, 100, 62));
  // At the left and top edges likewise.
  EXPECT_EQ(MeasureBox({50, 40}, 2, visible), QRect(70, 60, 100, 62));
}

using MeasureTool = FakePageTest;

TEST_F(MeasureTool, MeasuresOnTheGridAndLeavesNothingBehind) {
  TMeasureTool tool(Page);
  tool.Press({103, 98}, {});
  tool.Move({246, 302}, {});
  EXPECT_EQ(tool.Shown().Start, (TFloatPoint{100, 100}));
  EXPECT_EQ(tool.Shown().End, (TFloatPoint{250, 300}));
  EXPECT_EQ(tool.Shown().Readout.Distance, Mm(250));
  // With Ctrl the pointer's whole units.
  tool.Move({246, 302}, Qt::ControlModifier);
  EXPECT_EQ(tool.Shown().End, (TFloatPoint{246, 302}));
  tool.Release({246, 302}, {});
  EXPECT_TRUE(Page.Data.Elements.empty());
  EXPECT_EQ(Page.Pushes + Page.Captures, 0);
  tool.Finish();
  EXPECT_EQ(Page.Finished, 1);
}
} // namespace
