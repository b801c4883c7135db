// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/DrawToolSupport.h"

#include <QDir>

namespace {
using TPoints = std::vector<TFloatPoint>;
} // namespace

// A small circuit drawn as a user draws it: two resistors, wires clicked from pin to pin,
// a dot on the junction, then one resistor moved with its wires following.
class CircuitDrawingTest : public DrawToolTest {
protected:
  // A resistor lying horizontally with its middle at (x, y): a box 100 by 40 with a lead of
  // 30 units on each side, whose outer ends are its pins.
  TBauteil& AddResistor(float x, float y, const QString& name) {
    auto c = std::make_unique<TBauteil>();
    auto body = std::make_unique<TPolygon>();
    body->Points = {{x - 50, y - 20}, {x + 50, y - 20}, {x + 50, y + 20}, {x - 50, y + 20}};
    body->NoFill = false;
    body->FillColor = clWhite;
    c->Body.Children.push_back(std::move(body));
    for (const float side : {-1.f, 1.f}) {
      auto lead = std::make_unique<TPolyline>();
      lead->Points = {{x + side * 50, y}, {x + side * 80, y}};
      c->Body.Children.push_back(std::move(lead));
    }
    c->IdentifierText.SetText(name);
    c->IdentifierText.PlaceAt({x - 30, y - 70});
    c->ValueText.SetText(QStringLiteral("10k"));
    c->ValueText.PlaceAt({x - 30, y + 30});
    TBauteil& added = Add(std::move(c));
    added.PassReferencesToParts();
    return added;
  }
  // Clicks a wire through the points, a little off each one, as a hand clicks.
  void Wire(std::initializer_list<QPointF> points) {
    Use(tmLines);
    std::vector<QPointF> offHand;
    for (QPointF p : points)
      offHand.push_back(p + QPointF(3, -2));
    for (QPointF p : offHand) {
      Hover(p);
      Click(p);
    }
    RightPress(offHand.back());
  }
};

TEST_F(CircuitDrawingTest, WiresEndOnPinsAndFollowAMovedResistor) {
  TBauteil& upper = AddResistor(250, 200, QStringLiteral("R1"));
  TBauteil& lower = AddResistor(250, 400, QStringLiteral("R2"));
  Wire({{330, 200}, {450, 200}, {450, 400}, {330, 400}});
  Wire({{170, 200}, {100, 200}, {100, 400}, {170, 400}});
  Wire({{450, 300}, {600, 300}});
  Use(tmConnectionDot);
  Hover({452, 302});
  Click({452, 302});
  Use(tmStandard);
  ASSERT_EQ(Page.Elements.size(), 6u);
  auto& right = static_cast<TPolyline&>(*Page.Elements[2]);
  auto& left = static_cast<TPolyline&>(*Page.Elements[3]);
  EXPECT_EQ(right.Points, (TPoints{{330, 200}, {450, 200}, {450, 400}, {330, 400}}));
  EXPECT_EQ(left.Points, (TPoints{{170, 200}, {100, 200}, {100, 400}, {170, 400}}));
  EXPECT_EQ(static_cast<TLoetpunkt&>(*Page.Elements[5]).Centre, (TFloatPoint{450, 300}));

  // R2 goes 50 units down: the ends on its pins come along, the corners stay.
  Drag({250, 400}, {250, 450});
  EXPECT_TRUE(lower.Selected);
  EXPECT_FALSE(upper.Selected);
  EXPECT_EQ(right.Points, (TPoints{{330, 200}, {450, 200}, {450, 400}, {330, 450}}));
  EXPECT_EQ(left.Points, (TPoints{{170, 200}, {100, 200}, {100, 400}, {170, 450}}));

  Editor->DeselectAll();
  QCoreApplication::processEvents();
  const QImage picture = Picture(QRect(60, 120, 600, 380));
  // Wires and resistors leave dark ink; nothing of the tools' overlays stays behind.
  EXPECT_GT(CountPixels(picture, picture.rect(), IsDark), 800);
  EXPECT_EQ(CountPixels(picture, picture.rect(), Is(0x0000FF)), 0); // markers
  EXPECT_EQ(CountPixels(picture, picture.rect(), Is(0xFF0000)), 0); // crosshair
  const QString folder = qEnvironmentVariable("VELTO_PICTURE_DIR");
  if (!folder.isEmpty()) picture.save(QDir(folder).filePath(QStringLiteral("circuit.png")));
}
