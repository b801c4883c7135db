// SPDX-License-Identifier: GPL-3.0-or-later
#include "DimensionRecords.h"
#include "ElementTestSupport.h"
#include "InkSupport.h"
#include "ShapeTestSupport.h"

#include "Bemassung.h"

#include <QLocale>
#include <cmath>
#include <numbers>

namespace {
using Dimensions = ElementTest;
constexpr double Pi = std::numbers::pi;

// True when both coordinates lie within the tolerance, so float rounding in the transforms does
// not fail a test.
bool Near(TFloatPoint a, TFloatPoint b, double tolerance = 1e-3) {
  return std::abs(a.X - b.X) <= tolerance && std::abs(a.Y - b.Y) <= tolerance;
}

// A dimension from P1 to P2 (and the vertex P3 for angles) on a page of the given scale;
// scale 0 leaves the page's reference unset.
std::unique_ptr<TBemassung> MakeDimension(uint8_t type, TFloatPoint p1, TFloatPoint p2,
                                          TFloatPoint p3 = {}, double scale = 0) {
  auto dimension = std::make_unique<TBemassung>();
  dimension->DimType = type;
  dimension->P1 = p1;
  dimension->P2 = p2;
  dimension->P3 = p3;
  // Only a positive scale installs OnGetScale; otherwise the dimension has no page scale, which
  // the "no page" case shows reads as scale 1.
  if (scale > 0) dimension->OnGetScale = [scale] { return scale; };
  return dimension;
}

// One value case: the kind and points of a dimension, its Factor and DecimalPoint, the page scale,
// and the text expected.
struct TValueCase {
  const char* What;
  uint8_t Type;
  TFloatPoint P1, P2, P3;
  // Steps per unit of the shown value: 1 gives whole numbers, 10 tenths, 100 hundredths and 1000
  // thousandths, with trailing zeros dropped and a factor of 0 read like 1.
  int32_t Factor;
  double Scale; // 0: the page gives none
  bool DecimalPoint;
  const char* Expected; // written with a full stop
};

TEST_F(Dimensions, ValuesFollowPointsScaleAndDecimalPlaces) {
  // Lengths are in tenths of the shown unit, so 1234 shows as 123.4. Worked: the slanted line
  // spans 300 by 400 and is 500 long, so it shows 50; page scale 2.5 turns 123.4 into 308.5; a
  // radius from (100, 100) to (400, 500) is also 500 long and shows 50; a diameter shows its P1–P2
  // length, 1001, as 100.1.
  const TValueCase cases[] = {
      {"tenths of a millimetre", dtStandard, {0, 0}, {1234, 0}, {}, 10, 1, true, "123.4"},
      {"the locale's separator", dtStandard, {0, 0}, {1234, 0}, {}, 10, 1, false, "123.4"},
      {"whole millimetres", dtStandard, {0, 0}, {1234, 0}, {}, 1, 1, true, "123"},
      {"hundredths", dtStandard, {0, 0}, {1234.5f, 0}, {}, 100, 1, true, "123.45"},
      {"thousandths", dtStandard, {0, 0}, {1234.567f, 0}, {}, 1000, 1, true, "123.457"},
      {"no trailing zeros", dtStandard, {0, 0}, {1230, 0}, {}, 100, 1, true, "123"},
      {"slanted", dtStandard, {10, 10}, {310, 410}, {}, 10, 1, true, "50"},
      {"page scale", dtStandard, {0, 0}, {1234, 0}, {}, 10, 2.5, true, "308.5"},
      {"scale below one", dtStandard, {0, 0}, {1234, 0}, {}, 100, 0.1, true, "12.34"},
      {"no page", dtStandard, {0, 0}, {1234, 0}, {}, 10, 0, true, "123.4"},
      {"radius", dtRadial, {100, 100}, {400, 500}, {}, 10, 1, true, "50"},
      {"diameter", dtDiameter, {100, 100}, {100, 1101}, {}, 10, 1, true, "100.1"},
      {"right angle", dtAngle, {200, 100}, {100, 0}, {100, 100}, 10, 1, true, "90"},
      {"angle over 180", dtAngle, {100, 0}, {200, 100}, {100, 100}, 10, 1, true, "270"},
      {"angle in tenths", dtAngle, {200, 100}, {200, 50}, {100, 100}, 10, 1, false, "26.6"},
      {"angle in hundredths", dtAngle, {200, 100}, {200, 50}, {100, 100}, 100, 1, true, "26.57"},
      {"angles ignore the scale", dtAngle, {200, 100}, {200, 50}, {100, 100}, 1, 3, true, "27"},
      {"a damaged factor", dtStandard, {0, 0}, {1234, 0}, {}, 0, 1, true, "123"},
  };
  // The angle cases put the vertex P3 at (100, 100): P1 to the right and P2 straight up give 90,
  // the same legs swapped give 270, and P2 at (200, 50) gives atan(0.5) ≈ 26.565 degrees, shown as
  // 26.6, 26.57 or 27 whatever the page scale.
  const QString separator = QLocale().decimalPoint();
  for (const TValueCase& c : cases) {
    const auto dimension = MakeDimension(c.Type, c.P1, c.P2, c.P3, c.Scale);
    dimension->Factor = c.Factor;
    dimension->DecimalPoint = c.DecimalPoint;
    QString expected = QString::fromLatin1(c.Expected);
    // DecimalPoint set forces a full stop; cleared, the locale's separator is expected in its
    // place.
    if (!c.DecimalPoint) expected.replace(u'.', separator);
    // ValuePart and the text laid out by Layout agree, and Layout also records the value in
    // LastValue.
    EXPECT_EQ(dimension->ValuePart(), expected) << c.What;
    dimension->Layout();
    EXPECT_EQ(dimension->ValueText.Text, expected) << c.What;
    EXPECT_EQ(dimension->LastValue, expected) << c.What;
  }
}

TEST_F(Dimensions, TextJoinsDiameterSignPrefixValueAndSuffix) {
  const auto dimension = MakeDimension(dtDiameter, {0, 0}, {500, 0});
  dimension->Diameter = true;
  dimension->Layout();
  // With Diameter set, the diameter sign U+00D8 comes before the value; 500 units show as 50.
  EXPECT_EQ(dimension->ValueText.Text, QStringLiteral("\u00d850"));
  dimension->Diameter = false;
  dimension->Prefix = QStringLiteral("L=");
  dimension->Suffix = QStringLiteral(" mm");
  dimension->Layout();
  EXPECT_EQ(dimension->ValueText.Text, QStringLiteral("L=50 mm"));
  // LastValue holds the bare value, without Prefix and Suffix.
  EXPECT_EQ(dimension->LastValue, QStringLiteral("50"));
  // A fixed dimension shows its fixed value whatever the points say.
  dimension->Automatic = false;
  dimension->FixedValue = QStringLiteral("ca. 12");
  dimension->P2 = {900, 0};
  dimension->Layout();
  EXPECT_EQ(dimension->ValueText.Text, QStringLiteral("L=ca. 12 mm"));
  EXPECT_EQ(dimension->LastValue, QStringLiteral("ca. 12"));
}

TEST_F(Dimensions, NewDimensionTakesTheSettingsStyle) {
  TDimensionStyle& style = ElementSettings().DimensionStyle;
  style.Font = {QStringLiteral("Arial"), 41, fsBold, 0x0000FF};
  style.ArrowAngle = 30;
  style.ArrowLength = 12;
  style.LineColor = 0x00FF00;
  style.Factor = 100;
  style.DecimalPoint = false;
  // A dimension constructed after the style change copies the style's font, arrows, line colour,
  // Factor and DecimalPoint.
  const TBemassung dimension;
  EXPECT_EQ(dimension.ValueText.Font, style.Font);
  // The tolerances are half as high, rounded to even as the platform rounds.
  EXPECT_EQ(dimension.UpperTolText.Font.Height, 20);
  EXPECT_EQ(dimension.LowerTolText.Font.Color, 0x0000FF);
  EXPECT_EQ(dimension.ArrowAngle, 30);
  EXPECT_EQ(dimension.ArrowLength, 12);
  EXPECT_EQ(dimension.LineColor, 0x00FF00);
  EXPECT_EQ(dimension.Factor, 100);
  EXPECT_FALSE(dimension.DecimalPoint);
  EXPECT_EQ(dimension.DimType, dtStandard);
  EXPECT_TRUE(dimension.Automatic);
  EXPECT_EQ(dimension.Offset, 0);
}

TEST_F(Dimensions, StandardLineSitsAtItsDistanceWithTheTextAboveIt) {
  // Left to right, and the same dimension drawn right to left: the text reads upright above
  // the line either way.
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed);
    const TFloatPoint left{100, 500}, right{1100, 500};
    // Swapping P1 and P2 reverses the line's direction, so the same side above the points needs
    // the opposite sign of Offset.
    auto dimension = MakeDimension(dtStandard, reversed ? right : left, reversed ? left : right);
    // The line lies above the points: across a leftward line that is the negative side.
    dimension->Offset = reversed ? -50 : 50;
    dimension->Layout();
    const auto& g = dimension->Geometry();
    EXPECT_TRUE(Near(g.A1, {reversed ? 1100.f : 100.f, 450}));
    EXPECT_TRUE(Near(g.E1, {reversed ? 1100.f : 100.f, 430})); // 20 beyond the line
    EXPECT_TRUE(Near(g.E2, {reversed ? 100.f : 1100.f, 430}));
    // With room for arrows and text inside, D1 and D2, the line's drawn ends, coincide with the
    // arrow points A1 and A2.
    EXPECT_EQ(g.D1, g.A1);
    EXPECT_EQ(g.D2, g.A2);
    EXPECT_FALSE(g.ArrowsOutside);
    EXPECT_FALSE(g.TextOutside);
    const TTextBox& box = dimension->ValueText.Box;
    // The box corners C[0] to C[3] run top-left, top-right, bottom-right, bottom-left, which these
    // checks and the tolerance test rely on.
    EXPECT_LT(box.C[0].X, box.C[1].X) << "reads left to right";
    EXPECT_LT(box.C[0].Y, box.C[3].Y) << "upright";
    EXPECT_NEAR(box.C[3].Y, 448, 1e-3) << "2 units above the line";
    EXPECT_NEAR((box.C[0].X + box.C[1].X) / 2, 600, 1e-3) << "centred";
    EXPECT_NEAR(box.C[1].X - box.C[0].X, g.ValueWidth, 1e-3);
    EXPECT_NEAR(box.C[3].Y - box.C[0].Y, g.ValueHeight, 1e-3);
  }
}

TEST_F(Dimensions, TolerancesFollowTheValueAndShareTheCentring) {
  auto dimension = MakeDimension(dtStandard, {100, 500}, {1100, 500});
  dimension->UpperTolText.SetText(QStringLiteral("+0.2"));
  dimension->LowerTolText.SetText(QStringLiteral("-0.15"));
  dimension->Layout();
  const auto& g = dimension->Geometry();
  // The tolerance column is as wide as the wider of the two tolerance texts plus a gap of half the
  // upper text's height.
  EXPECT_NEAR(g.TolWidth, std::max(g.UpperWidth, g.LowerWidth) + g.UpperHeight / 2, 1e-6);
  const TTextBox& value = dimension->ValueText.Box;
  const TTextBox& upper = dimension->UpperTolText.Box;
  const TTextBox& lower = dimension->LowerTolText.Box;
  // Value and tolerances are centred together on the line's middle at x = 600, so the value starts
  // half their joint width to the left of it.
  EXPECT_NEAR(value.C[0].X, 600 - (g.ValueWidth + g.TolWidth) / 2, 1e-3);
  // Half their height after the value; the upper one a tenth of its height below the value's
  // top, the lower one a tenth above its bottom.
  EXPECT_NEAR(upper.C[0].X, value.C[1].X + g.UpperHeight / 2, 1e-3);
  EXPECT_NEAR(upper.C[0].Y, value.C[1].Y + g.UpperHeight / 10, 1e-3);
  EXPECT_NEAR(lower.C[3].X, value.C[2].X + g.LowerHeight / 2, 1e-3);
  EXPECT_NEAR(lower.C[3].Y, value.C[2].Y - g.LowerHeight / 10, 1e-3);
  EXPECT_NEAR(upper.C[1].X - upper.C[0].X, g.UpperWidth, 1e-3);
  // The bounds reach the upper tolerance's right edge, allowing 0.01 for float error.
  EXPECT_GT(dimension->GetBounds().Right, upper.C[1].X - 0.01f);
}

TEST_F(Dimensions, ShortDimensionPutsArrowsAndTextOutside) {
  // 60 units: room for the text "6" but not for it and two arrows.
  auto narrow = MakeDimension(dtStandard, {100, 500}, {160, 500});
  narrow->Layout();
  const auto& n = narrow->Geometry();
  // Worked with arrows 28 long: 60 is less than the value's width plus two arrows but at least its
  // width plus 10, so only the arrows go outside, and the line's ends D1 and D2 lie two arrow
  // lengths beyond the points.
  ASSERT_LT(60, n.ValueWidth + 2 * 28);
  ASSERT_GE(60, n.ValueWidth + 10);
  EXPECT_TRUE(n.ArrowsOutside);
  EXPECT_FALSE(n.TextOutside);
  EXPECT_TRUE(Near(n.D1, {100 - 56, 500}));
  EXPECT_TRUE(Near(n.D2, {160 + 56, 500}));

  // 40 units and a longer text: the text moves before the first arrow.
  auto tight = MakeDimension(dtStandard, {100, 500}, {140, 500});
  tight->Prefix = QStringLiteral("L=");
  tight->Layout();
  const auto& t = tight->Geometry();
  // Here 40 is less than even the width plus 10, so the text moves out as well.
  ASSERT_LT(40, t.ValueWidth + 10);
  EXPECT_TRUE(t.TextOutside);
  // Worked: the line runs out past P1 by one arrow (28), a 4-unit gap and the text width, written
  // here as 2 × 28 + width - 28 + 4; the text box starts at D1 and ends at 100 - 32.
  EXPECT_NEAR(t.D1.X, 100 - (2 * 28 + t.ValueWidth - 28 + 4), 1e-3);
  const TTextBox& box = tight->ValueText.Box;
  EXPECT_NEAR(box.C[0].X, t.D1.X, 1e-3);
  EXPECT_NEAR(box.C[1].X, 100 - 28 - 4, 1e-3) << "ends 4 units before the arrow";
}

TEST_F(Dimensions, RadialAndDiameterArrows) {
  // Drawn at zoom 4: the arrow heads 28 units long and 15 degrees open are easy to find.
  View().ZoomX = View().ZoomY = 4;
  for (uint8_t type : {dtRadial, dtDiameter}) {
    SCOPED_TRACE(int(type));
    auto dimension = MakeDimension(type, {20, 100}, {220, 100});
    const QImage image = Rendered(*dimension, {1000, 500});
    // Inside each head, 20 units behind its tip and 2 units off the line; heads point out.
    auto headAt = [&](float x) { return IsInk(image, RoundUnit(x * 4), RoundUnit(102 * 4)); };
    EXPECT_TRUE(headAt(220 - 20)) << "at P2";
    // The arrow at P1 appears only for a diameter; a radius has its single head at P2.
    EXPECT_EQ(headAt(20 + 20), type == dtDiameter) << "at P1 only for a diameter";
    EXPECT_FALSE(headAt(220 + 20));
    // A radius keeps its text clear of the arrow: centred half an arrow before the middle.
    dimension->Layout();
    const TTextBox& box = dimension->ValueText.Box;
    // Worked: the middle of 20 to 220 is 120; a radius shifts its text back by half an arrow, 14,
    // to 106.
    const double expected = type == dtRadial ? 120 - 14 : 120;
    EXPECT_NEAR((box.C[0].X + box.C[1].X) / 2, expected, 1e-3);
  }
}

TEST_F(Dimensions, DrawsExtensionLinesLineArrowsAndText) {
  View().ZoomX = View().ZoomY = 2;
  auto dimension = MakeDimension(dtStandard, {100, 300}, {700, 300});
  dimension->Offset = 100;
  dimension->ExtensionColor = 0x0000FF; // red
  dimension->LineColor = 0x00FF00;      // green
  const QImage image = Rendered(*dimension, {1600, 800});
  // The element colours are byte-reversed against qRgb: ExtensionColor 0x0000FF is looked for as
  // qRgb(255, 0, 0).
  const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0);
  auto at = [&](float x, float y) { return image.pixel(RoundUnit(x * 2), RoundUnit(y * 2)); };
  // At zoom 2, at() doubles unit positions. Offset 100 puts the line at y = 200, and the extension
  // line runs from near P1 at y = 300 up to 180.
  EXPECT_EQ(at(100, 260), red) << "extension line at P1";
  EXPECT_EQ(at(700, 185), red) << "it reaches 20 beyond the line";
  EXPECT_EQ(at(400, 200), green) << "dimension line";
  // The heads are probed 20 units behind each tip and 1.5 units off the line; the probe finds ink
  // there only when the head points outwards.
  EXPECT_EQ(at(100 + 20, 201.5f), green) << "arrow head at A1";
  EXPECT_EQ(at(700 - 20, 198.5f), green) << "arrow head at A2";
  EXPECT_EQ(at(100 - 20, 201.5f), qRgb(255, 255, 255)) << "heads point outwards";
  // The text in its grey, above the line.
  dimension->Layout();
  const TFloatRect text = dimension->ValueText.GetBounds();
  const QRect area(RoundUnit(text.Left * 2), RoundUnit(text.Top * 2),
                   RoundUnit((text.Right - text.Left) * 2),
                   RoundUnit((text.Bottom - text.Top) * 2));
  // More than 100 ink pixels inside the text's doubled bounds show that the value was drawn, and
  // its bottom lies above the line at 200.
  EXPECT_GT(InkCount(image, area), 100);
  EXPECT_LT(text.Bottom, 200);

  // Selected, everything turns to the selection colour; hidden, nothing is drawn.
  dimension->SetSelected(true);
  const QImage selected = Rendered(*dimension, {1600, 800});
  const QRgb selection = ToQColor(SelectionColors().Outline).rgb();
  // Device pixels (200, 520) and (800, 400) are units (100, 260) on the extension line and (400,
  // 200) on the dimension line.
  EXPECT_EQ(selected.pixel(200, 520), selection);
  EXPECT_EQ(selected.pixel(800, 400), selection);
  ElementSettings().ShowDimensions = false;
  EXPECT_TRUE(InkBounds(Rendered(*dimension, {1600, 800})).isEmpty());
}

TEST_F(Dimensions, AngleDrawsItsArcBetweenTheLegs) {
  // A right angle at (500, 500) from the leg to the right to the leg upwards.
  auto dimension = MakeDimension(dtAngle, {900, 500}, {500, 100}, {500, 500});
  dimension->Suffix = QStringLiteral("\u00b0");
  dimension->Layout();
  const auto& g = dimension->Geometry();
  EXPECT_EQ(dimension->ValueText.Text, QStringLiteral("90\u00b0"));
  EXPECT_DOUBLE_EQ(g.Radius, 380);
  EXPECT_TRUE(Near(g.A1, {880, 500}));
  EXPECT_TRUE(Near(g.A2, {500, 120}));
  EXPECT_NEAR(g.ArcSweep, Pi / 2, 1e-9);
  EXPECT_FALSE(g.ArrowsOutside);

  const QImage image = Rendered(*dimension, {1000, 1000});
  const double r = 380, d = r / std::sqrt(2.0);
  // d = 380 / √2 ≈ 268.7 puts the probe on the arc at 45 degrees; the opposite point at 225
  // degrees must have no ink within 3 pixels.
  EXPECT_TRUE(InkNear(image, QPoint(RoundUnit(500 + d), RoundUnit(500 - d)), 1)) << "on the arc";
  EXPECT_FALSE(InkNear(image, QPoint(RoundUnit(500 - d), RoundUnit(500 + d)), 3)) << "not opposite";
  EXPECT_TRUE(InkNear(image, QPoint(700, 500), 1)) << "the first leg";
  // The text lies just outside the arc on the bisector.
  const TFloatRect text = dimension->ValueText.GetBounds();
  const double cx = (text.Left + text.Right) / 2 - 500, cy = 500 - (text.Top + text.Bottom) / 2;
  EXPECT_GT(std::hypot(cx, cy), r);
  // The text's centre lies beyond the radius and within 0.15 radians of the bisector at 45
  // degrees.
  EXPECT_NEAR(std::atan2(cy, cx), Pi / 4, 0.15);

  // The hit band follows the arc; the inside of the angle is not hit.
  EXPECT_TRUE(dimension->HitTest(RoundUnit(500 + d), RoundUnit(500 - d)));
  // Radius 300 lies inside the angle, away from the hit band, while GetRegion(true) still contains
  // a point 15 units inside the arc.
  EXPECT_FALSE(dimension->HitTest(RoundUnit(500 + 300 / std::sqrt(2.0)),
                                  RoundUnit(500 - 300 / std::sqrt(2.0))));
  EXPECT_TRUE(dimension->GetRegion(true).Contains(
      {RoundUnit(500 + (r - 15) / std::sqrt(2.0)), RoundUnit(500 - (r - 15) / std::sqrt(2.0))}));
}

TEST_F(Dimensions, AngleBoundsReachTheArcsOutermostPoints) {
  // Three quarters of a turn from the leg to the right round to the leg downwards: the arc
  // passes the top and the left of its circle, where no point of the dimension lies.
  auto dimension = MakeDimension(dtAngle, {900, 500}, {500, 900}, {500, 500});
  const TFloatRect b = dimension->GetBounds();
  EXPECT_NEAR(dimension->Geometry().ArcSweep, 3 * Pi / 2, 1e-9);
  // The left edge is the arc's leftmost point, 500 - 380 = 120; the right and bottom edges come
  // from the leg ends at 900.
  EXPECT_NEAR(b.Left, 500 - 380, 1e-3);
  EXPECT_LE(b.Top, 500 - 380 + 1e-3);
  EXPECT_NEAR(b.Right, 900, 1e-3);
  EXPECT_NEAR(b.Bottom, 900, 1e-3);
}

TEST_F(Dimensions, NarrowAngleRunsItsArcOnForArrowsFromOutside) {
  // Legs 100 long, 20 degrees apart: the chord is shorter than three arrows.
  const TFloatPoint vertex{500, 500};
  // c and s place P2 100 from the vertex, 20 degrees (pi / 9) above the first leg.
  const float c = static_cast<float>(100 * std::cos(Pi / 9)),
              s = static_cast<float>(100 * std::sin(Pi / 9));
  auto dimension = MakeDimension(dtAngle, {600, 500}, {500 + c, 500 - s}, vertex);
  dimension->Layout();
  const auto& g = dimension->Geometry();
  ASSERT_TRUE(g.ArrowsOutside);
  // Worked: the arc lies at radius 80, 20 short of the legs; k = min(1.5 × 28, 80 / 1.5) = min(42,
  // 53.3) = 42 units of arc, that is 42 / 80 = 0.525 radians run on before the first leg and again
  // after the second.
  const double k = std::min(1.5 * 28, 80 / 1.5);
  EXPECT_NEAR(g.ArcStart, -k / 80, 1e-6);
  EXPECT_NEAR(g.ArcSweep, Pi / 9 + 2 * k / 80, 1e-6);
  EXPECT_NEAR(Distance(vertex, g.D1), 80, 1e-3);
  EXPECT_GT(g.D1.Y, 500) << "D1 lies below the first leg";
}

TEST_F(Dimensions, HitsTheLinesAndTheTextOnlyWhileShown) {
  auto dimension = MakeDimension(dtStandard, {100, 500}, {1100, 500});
  dimension->Offset = 100;
  // Offset 100 puts the line at y = 400, and the extension line at x = 100 spans 500 up to 380;
  // (300, 450) lies between the two, on neither.
  EXPECT_TRUE(dimension->HitTest(300, 400)) << "dimension line";
  EXPECT_TRUE(dimension->HitTest(100, 450)) << "extension line";
  dimension->Layout();
  const TFloatPoint c = MidPoint(dimension->ValueText.Box.C[0], dimension->ValueText.Box.C[2]);
  EXPECT_TRUE(dimension->HitTest(RoundUnit(c.X), RoundUnit(c.Y))) << "value text";
  EXPECT_FALSE(dimension->HitTest(300, 450));
  EXPECT_FALSE(dimension->GetScreenRect().isEmpty());

  // With ShowDimensions off the dimension is not hit, gets no screen rectangle, and SetSelected
  // leaves it unselected.
  ElementSettings().ShowDimensions = false;
  EXPECT_FALSE(dimension->HitTest(300, 400));
  EXPECT_TRUE(dimension->GetScreenRect().isEmpty());
  dimension->SetSelected(true);
  EXPECT_FALSE(dimension->Selected);
  ElementSettings().ShowDimensions = true;
  // Selecting a shown dimension also selects its value and tolerance texts.
  dimension->SetSelected(true);
  EXPECT_TRUE(dimension->Selected);
  EXPECT_TRUE(dimension->ValueText.Selected);
  EXPECT_TRUE(dimension->LowerTolText.Selected);
}

TEST_F(Dimensions, EditPointsAndTheDraggedHandle) {
  auto standard = MakeDimension(dtStandard, {100, 500}, {1100, 500});
  standard->Offset = 40;
  std::vector<TFloatPoint*> points;
  standard->GetEditPoints(points);
  // A standard dimension offers P1, P2 and TextHandle as pointers into the element, so dragging a
  // point edits the dimension directly.
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0], &standard->P1);
  EXPECT_EQ(points[2], &standard->TextHandle);
  // The handle sits at the middle of the line, 40 above the points.
  EXPECT_TRUE(Near(standard->TextHandle, {600, 460})) << "the middle of the line";
  // While the page drags the handle the line follows it, and keeps its distance afterwards.
  standard->TextHandle = {600, 300};
  ElementSettings().DimensionHandleDrag = true;
  standard->Layout();
  ElementSettings().DimensionHandleDrag = false;
  // While DimensionHandleDrag is set, Layout takes Offset from the handle, 500 - 300 = 200; after
  // the flag is cleared, Layout keeps that Offset even when P2 moves.
  EXPECT_DOUBLE_EQ(standard->Offset, 200);
  standard->P2 = {1100, 600};
  standard->Layout();
  EXPECT_DOUBLE_EQ(standard->Offset, 200);

  for (uint8_t type : {dtRadial, dtDiameter, dtAngle}) {
    auto other = MakeDimension(type, {100, 500}, {1100, 500}, {50, 50});
    points.clear();
    other->GetEditPoints(points);
    // Radius and diameter offer only P1 and P2; an angle adds its vertex P3 as the third point.
    ASSERT_EQ(points.size(), type == dtAngle ? 3u : 2u);
    if (type == dtAngle) {
      EXPECT_EQ(points[2], &other->P3);
    }
  }
}

TEST_F(Dimensions, TransformsMoveEveryPointAndKeepTheAnglesLegsEqual) {
  auto dimension = MakeDimension(dtStandard, {100, 100}, {300, 100}, {50, 50});
  dimension->TextHandle = {200, 80};
  dimension->Layout();
  const TFloatPoint textBefore = dimension->ValueText.Box.C[0];
  dimension->MoveBy({10, -5});
  // Moving shifts every point, the vertex P3 and the text handle alike, and the laid-out text box
  // with them.
  EXPECT_EQ(dimension->P1, (TFloatPoint{110, 95}));
  EXPECT_EQ(dimension->P3, (TFloatPoint{60, 45}));
  EXPECT_EQ(dimension->TextHandle, (TFloatPoint{210, 75}));
  EXPECT_EQ(dimension->ValueText.Box.C[0], (TFloatPoint{textBefore.X + 10, textBefore.Y - 5}));
  EXPECT_EQ(dimension->GetOrigin(), dimension->P1);

  dimension->RotateAbout(dimension->P1, Pi / 2);
  // P2 was 200 to the right of P1 (110, 95); a quarter turn, with y growing downwards, brings it
  // 200 below, to (110, 295).
  EXPECT_TRUE(Near(dimension->P2, {110, 295})) << "clockwise on the page";
  dimension->MirrorHorizontal({0, 0});
  EXPECT_TRUE(Near(dimension->P1, {-110, 95}));
  dimension->MirrorVertical({0, 0});
  EXPECT_TRUE(Near(dimension->P1, {-110, -95}));
  dimension->SkewAbout({0, 0}, 1, 0);
  // The skew by 1 along x adds y to x: -110 + (-95) = -205.
  EXPECT_TRUE(Near(dimension->P1, {-205, -95}));

  // Scaled to nothing, the dimension keeps one unit between its points.
  dimension->ScaleAbout(dimension->P1, 0, 0);
  // Scaling by zero would make P1 and P2 meet; instead P2 ends up one unit right of and below P1.
  EXPECT_EQ(dimension->P2.X, dimension->P1.X + 1);
  EXPECT_EQ(dimension->P2.Y, dimension->P1.Y + 1);

  // An angle scaled unevenly keeps its legs equally long; short legs are left alone.
  auto angle = MakeDimension(dtAngle, {100, 0}, {0, -100}, {0, 0});
  // Scaling x by 2 makes the first leg 200 long; the second leg, which the x factor leaves
  // unchanged, is lengthened to 200 as well.
  angle->ScaleAbout({0, 0}, 2, 1);
  EXPECT_TRUE(Near(angle->P1, {200, 0}));
  EXPECT_TRUE(Near(angle->P2, {0, -200}));
  auto small = MakeDimension(dtAngle, {8, 0}, {0, -8}, {0, 0});
  small->ScaleAbout({0, 0}, 1, 0.5);
  // With legs of 8 no equalising happens: P2 simply scales to (0, -4).
  EXPECT_TRUE(Near(small->P2, {0, -4}));
}

TEST_F(Dimensions, RecordsOfEveryVersionReadAndWriteTheNewestForm) {
  DimensionFields fields;
  fields.LowerTolText.Text = "-0.2";
  for (int version : {40, 50, 60, 62, 69, 70}) {
    SCOPED_TRACE(version);
    const QByteArray record = DimensionRecord(version, fields);
    const auto dimension = ReadRecord<TBemassung>(record, ekBemassung, version);
    ASSERT_TRUE(dimension);
    EXPECT_EQ(dimension->PenWidth, 3);
    EXPECT_EQ(dimension->PenColor, 0x112233);
    EXPECT_EQ(dimension->ValueText.Text, QStringLiteral("123.4"));
    EXPECT_EQ(dimension->ValueText.Font.Height, 32);
    EXPECT_EQ(dimension->UpperTolText.Text, QStringLiteral("+0.1"));
    EXPECT_EQ(dimension->LowerTolText.Text, QStringLiteral("-0.2"));
    EXPECT_EQ(dimension->DimType, dtStandard);
    EXPECT_EQ(dimension->P2, (TFloatPoint{1334, 500}));
    EXPECT_EQ(dimension->TextHandle, (TFloatPoint{717, 450}));
    EXPECT_DOUBLE_EQ(dimension->Offset, 50);
    EXPECT_TRUE(dimension->Automatic);
    EXPECT_EQ(dimension->FixedValue, QStringLiteral("12"));
    EXPECT_EQ(dimension->Suffix, QStringLiteral(" mm"));
    EXPECT_EQ(dimension->Prefix, QStringLiteral("L="));
    EXPECT_EQ(dimension->ArrowAngle, 20);
    EXPECT_EQ(dimension->ArrowLength, 30);
    EXPECT_EQ(dimension->ExtensionColor, 0x404040);
    EXPECT_EQ(dimension->LineColor, 0x00FF00);
    EXPECT_EQ(dimension->Factor, 100);
    // Records of every version are written in the newest form, so writing what was read back must
    // give the same bytes again; for version 70 they also match the record itself once the kind
    // byte is dropped.
    const QByteArray written = WrittenRecord(*dimension);
    EXPECT_EQ(Rewritten(written), written);
    if (version == 70) {
      EXPECT_EQ(written.mid(1), record);
    }
  }
}

TEST_F(Dimensions, DamagedRecordsEndTheReadWithAReason) {
  const QByteArray good = DimensionRecord(70, DimensionFields{});
  // The dimension's own fields follow the three texts: find them from the end.
  const qsizetype tail =
      1 + 4 * 8 + 8 + 1 + 1 + (4 + 1 + 2) + (4 + 1 + 3) + (4 + 1 + 2) + 4 * 4 + 1 + 4;
  // The sum counts, from the end, the bytes that follow the type byte; subtracting it from the
  // size gives the type byte's offset.
  const qsizetype type = good.size() - tail;
  struct TDamage {
    const char* What;
    qsizetype At;
    QByteArray Bytes;
  };
  const TDamage cases[] = {
      {"unknown type 4", type, QByteArray(1, 4)},
      {"beyond any drawing", type + 1 + 32, QByteArray::fromHex("000000000000F87F")}, // NaN
      {"beyond any drawing", type + 1 + 32, QByteArray::fromHex("0000000000005E7F")}, // 1e302
      {"beyond any drawing", type + 1, QByteArray::fromHex("0000807F")}, // P1.X infinite
      {"claims 300 characters", type + 1 + 32 + 8 + 2, QByteArray::fromHex("2C010000")},
  };
  for (const TDamage& d : cases) {
    QByteArray bytes = QByteArray(1, char(ekBemassung)) + good;
    // At is counted in the bare record, so one is added for the kind byte placed in front of it.
    bytes.replace(d.At + 1, d.Bytes.size(), d.Bytes);
    TStreamReader stream(bytes);
    try {
      ReadElement(stream, {});
      ADD_FAILURE() << d.What << ": no error";
    } catch (const TReadError& e) {
      // Each damage must end the read with a TReadError whose message names the case.
      EXPECT_TRUE(e.Message().contains(QLatin1String(d.What))) << e.what();
    }
  }
  // Every cut, from the kind byte alone up to one byte short of the whole record, must also throw.
  for (qsizetype length = 0; length < good.size(); ++length) {
    const QByteArray bytes = QByteArray(1, char(ekBemassung)) + good.left(length);
    TStreamReader stream(bytes);
    EXPECT_THROW(ReadElement(stream, {}), TReadError) << "cut at " << length;
  }
}
} // namespace
