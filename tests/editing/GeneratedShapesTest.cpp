// SPDX-License-Identifier: GPL-3.0-or-later
// The special forms' geometry, and the special-form tool on a fake page.
#include "FakeToolPage.h"

#include "Bezier.h"
#include "GeneratedShapeTool.h"
#include "Gruppe.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Text.h"

#include <cmath>

namespace {
void ExpectPoints(const std::vector<TFloatPoint>& got, const std::vector<TFloatPoint>& want,
                  const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].X, want[i].X, 0.01) << what << " point " << i;
    EXPECT_NEAR(got[i].Y, want[i].Y, 0.01) << what << " point " << i;
  }
}

TEST(SpecialForms, PolygonsAndStarsStandInTheFramesCircle) {
  const float d = 100 * std::sqrt(0.5f); // 45 degrees on a radius of 100
  struct TCase {
    const char* What;
    std::vector<TFloatPoint> Got;
    std::vector<TFloatPoint> Want;
  };
  const TFloatPoint a{0, 0}, b{200, 200};
  const TCase cases[] = {
      // Offset 0 stands on a corner straight above the centre.
      {"square on a corner",
       RegularPolygonPoints(a, b, 4, 0, false),
       {{100, 0}, {200, 100}, {100, 200}, {0, 100}}},
      // Offset 45 makes it axis-parallel.
      {"axis-parallel square",
       RegularPolygonPoints(a, b, 4, 45, false),
       {{100 + d, 100 - d}, {100 + d, 100 + d}, {100 - d, 100 + d}, {100 - d, 100 - d}}},
      // As a line the first point comes again at the end.
      {"open triangle",
       RegularPolygonPoints({100, 100}, {300, 300}, 3, 0, true),
       {{200, 100},
        {200 + 100 * std::sqrt(0.75f), 250},
        {200 - 100 * std::sqrt(0.75f), 250},
        {200, 100}}},
      // A frame dragged to the left mirrors the figure.
      {"leftwards",
       RegularPolygonPoints(b, a, 4, 0, false),
       {{100, 200}, {0, 100}, {100, 0}, {200, 100}}},
  };
  for (const TCase& c : cases)
    ExpectPoints(c.Got, c.Want, c.What);

  // A star of five spikes: inner point 0 straight below the centre, a spike straight up.
  const std::vector<TFloatPoint> star = StarPoints(a, b, 5, 50, 0, false);
  ASSERT_EQ(star.size(), 10u);
  EXPECT_NEAR(star[0].X, 100, 0.01);
  EXPECT_NEAR(star[0].Y, 150, 0.01);
  EXPECT_NEAR(star[5].X, 100, 0.01);
  EXPECT_NEAR(star[5].Y, 0, 0.01);
  for (size_t i = 0; i < star.size(); ++i)
    EXPECT_NEAR(std::hypot(star[i].X - 100, star[i].Y - 100), i % 2 ? 100 : 50, 0.01) << i;
  // As a line: one more point, back at the start; no depth means a polygon of 2n corners.
  const std::vector<TFloatPoint> open = StarPoints(a, b, 3, 0, 30, true);
  ASSERT_EQ(open.size(), 7u);
  EXPECT_EQ(open.front(), open.back());
  for (const TFloatPoint& p : open)
    EXPECT_NEAR(std::hypot(p.X - 100, p.Y - 100), 100, 0.01);
}

TEST(SpecialForms, ASineCurveIsTwoBezierSegmentsPerWave) {
  // Two waves across 400 units: a quarter wave is 50.
  ExpectPoints(SinePoints({0, 0}, {400, 100}, 2),
               {{0, 50},
                {37.5f, 0},
                {62.5f, 0},
                {100, 50},
                {137.5f, 100},
                {162.5f, 100},
                {200, 50},
                {237.5f, 0},
                {262.5f, 0},
                {300, 50},
                {337.5f, 100},
                {362.5f, 100},
                {400, 50}},
               "two waves");
  EXPECT_EQ(SinePoints({0, 0}, {100, 100}, 1).size(), 7u);
}

TEST(SpecialForms, TablesNameTheirCellsByColumnLettersAndRowNumbers) {
  const struct {
    int Column;
    const char* Name;
  } names[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {50, "AX"}};
  for (const auto& n : names)
    EXPECT_EQ(TableColumnName(n.Column), QString::fromLatin1(n.Name)) << n.Column;

  // Three columns and two rows, dragged up and to the left.
  const TTableLayout table = TableLayout({300, 200}, {0, 0}, 3, 2, 80);
  EXPECT_EQ(table.Frame[0], (TFloatPoint{300, 200}));
  EXPECT_EQ(table.Frame[2], (TFloatPoint{0, 0}));
  ASSERT_EQ(table.Lines.size(), 3u);
  EXPECT_EQ(table.Lines[0][0], (TFloatPoint{200, 200}));
  EXPECT_EQ(table.Lines[1][0], (TFloatPoint{100, 200}));
  EXPECT_EQ(table.Lines[2][1], (TFloatPoint{0, 100}));
  ASSERT_EQ(table.Cells.size(), 6u);
  // Column by column; anchors from the top-left corner whatever the drag's direction.
  const char* order[] = {"A1", "A2", "B1", "B2", "C1", "C2"};
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(table.Cells[i].Name, QString::fromLatin1(order[i]));
  EXPECT_EQ(table.Cells[3].Anchor, (TFloatPoint{110, 110}));
  EXPECT_EQ(table.Cells[0].Height, 80);
  // Tiny cells still get readable texts.
  EXPECT_EQ(TableLayout({0, 0}, {20, 20}, 5, 5, 50).Cells[0].Height, 5);
}

TEST(SpecialForms, EachPageMakesItsElementWithTheRightNumberOfPoints) {
  struct TCase {
    const char* What;
    TSpecialForm Form;
    TElementKind Kind;
    size_t Points; // or children of a group
  };
  TSpecialForm polygon, polygonLine, star, starLine, table, tableOfOne, sine;
  polygon.Page = polygonLine.Page = TSpecialFormPage::Polygon;
  polygonLine.PolygonAsLine = true;
  starLine.StarAsLine = true;
  table.Page = tableOfOne.Page = TSpecialFormPage::Table;
  table.TextLabels = true; // 3 x 3: frame, 2 + 2 lines, 9 texts
  tableOfOne.Columns = tableOfOne.Rows = 1;
  sine.Page = TSpecialFormPage::Sine;
  sine.Waves = 2;
  const TCase cases[] = {
      {"polygon", polygon, ekPolygon, 5}, {"polygon line", polygonLine, ekPolyline, 6},
      {"star", star, ekPolygon, 10},      {"star line", starLine, ekPolyline, 11},
      {"table", table, ekGruppe, 14},     {"table of one", tableOfOne, ekGruppe, 1},
      {"sine", sine, ekBezier, 13},
  };
  for (const TCase& c : cases) {
    const TElementPtr element = CreateSpecialForm(c.Form);
    ASSERT_TRUE(element) << c.What;
    EXPECT_EQ(element->Kind, c.Kind) << c.What;
    if (auto* group = dynamic_cast<TGruppe*>(element.get())) {
      EXPECT_EQ(group->Children.size(), c.Points) << c.What;
    } else {
      auto& list = static_cast<TPointListElement&>(*element);
      EXPECT_EQ(list.Points.size(), c.Points) << c.What;
      // Shaped in a frame, every point is off (0, 0).
      ShapeSpecialForm(*element, c.Form, {100, 100}, {300, 300});
      EXPECT_GE(list.GetBounds().Left, 90.f) << c.What; // the pen adds a little
    }
  }
}

using SpecialFormTool = FakePageTest;

TEST_F(SpecialFormTool, ATableIsDraggedOpenOnTheGridAndTooSmallOnesGo) {
  SpecialFormChoice() = {};
  SpecialFormChoice().Page = TSpecialFormPage::Table;
  SpecialFormChoice().TextLabels = true;
  SpecialFormChoice().Columns = 2;
  SpecialFormChoice().Rows = 1;
  TSpecialFormTool tool(Page);
  tool.Press({103, 98}, {});
  EXPECT_TRUE(tool.Creating());
  tool.Move({250, 180}, {});
  tool.Move({302, 161}, {});
  tool.Release({302, 161}, {});
  ASSERT_EQ(Page.Data.Elements.size(), 1u);
  auto& group = dynamic_cast<TGruppe&>(*Page.Data.Elements.front());
  EXPECT_TRUE(group.Selected);
  // Frame, one column line, two texts; corners on the grid.
  ASSERT_EQ(group.Children.size(), 4u);
  EXPECT_EQ(static_cast<TPolyline&>(*group.Children[0]).Points[2], (TFloatPoint{300, 160}));
  EXPECT_EQ(static_cast<TPolyline&>(*group.Children[1]).Points[0], (TFloatPoint{200, 100}));
  EXPECT_EQ(static_cast<TText&>(*group.Children[3]).Text, "B1");
  EXPECT_EQ(Page.Captures, 1);
  EXPECT_EQ(Page.Pushes, 1);

  // Under half a millimetre high: nothing stays, and no undo step.
  tool.Press({400, 400}, {});
  tool.Move({600, 402}, {});
  tool.Release({600, 402}, {});
  EXPECT_EQ(Page.Data.Elements.size(), 1u);
  EXPECT_EQ(Page.Clears, 1);
  EXPECT_EQ(Page.Pushes, 1);
  SpecialFormChoice() = {};
}

TEST_F(SpecialFormTool, StarsAreAlwaysSquare) {
  SpecialFormChoice() = {};
  TSpecialFormTool tool(Page);
  tool.Press({100, 100}, {});
  tool.Move({300, 160}, {});
  tool.Release({300, 160}, {});
  ASSERT_EQ(Page.Data.Elements.size(), 1u);
  const TFloatRect box = Page.Data.Elements.front()->GetBounds();
  // The larger extent decides: a circle of 200 across round (200, 200).
  EXPECT_NEAR(box.Top, 100, 5);
  EXPECT_GT(box.Bottom, 250);
}
} // namespace
