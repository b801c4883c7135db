// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTestSupport.h"

#include "Kreis.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Rechteck.h"
#include "StyledPen.h"

#include <QImage>
#include <QPainter>
#include <functional>

namespace {
using PainterState = ElementTest;

// Shapes that draw in device pixels with pens, brushes, dashes, hatches and line ends of
// their own.
std::vector<std::pair<const char*, std::function<TElementPtr()>>> Shapes() {
  return {
      {"polyline",
       [] {
         auto line = std::make_unique<TPolyline>();
         line->Points = {{20, 20}, {120, 40}, {60, 140}};
         line->LineStyle = 3;
         line->TwoColored = true;
         line->StartEnd = 1;
         line->EndEnd = 9;
         return line;
       }},
      {"polygon",
       [] {
         auto polygon = std::make_unique<TPolygon>();
         polygon->Points = {{30, 30}, {150, 50}, {90, 150}};
         polygon->Pattern = 1;
         polygon->NoFill = false;
         polygon->FillStyle = HatchCross;
         polygon->TwoColored = true;
         return polygon;
       }},
      {"rectangle",
       [] {
         auto box = std::make_unique<TRechteck>();
         box->SetFromRect({20, 30, 140, 120});
         box->Pattern = 2;
         box->NoFill = false;
         box->FillStyle = HatchVertical;
         return box;
       }},
      {"circle",
       [] {
         auto circle = std::make_unique<TKreis>();
         circle->SetFromRect(30, 30, 150, 150);
         circle->NoFill = false;
         circle->FillColor = 0x80C0FF;
         return circle;
       }},
  };
}

// Painters as the page, an export and a preview leave them before an element draws: a page
// mapping, no transform at all, and a window onto a viewport of their own.
std::vector<std::pair<const char*, std::function<void(QPainter&)>>> Painters() {
  return {
      {"mapped", [](QPainter& p) { p.setTransform(QTransform(1.5, 0, 0, 1.25, 7, 5)); }},
      {"untransformed", [](QPainter& p) { p.setWorldMatrixEnabled(false); }},
      {"windowed",
       [](QPainter& p) {
         p.setWindow(0, 0, 200, 200);
         p.setViewport(10, 20, 180, 160);
         p.translate(3, 4);
       }},
  };
}

// Draws with what the element left behind: the painter's own pen, brush, background and
// transform.
void DrawWithPainterState(QPainter& p) {
  p.drawRect(QRectF(40, 60, 90, 70));
  p.drawLine(QPointF(10, 180), QPointF(190, 150));
}

QImage Painted(const TElement* shape, const std::function<void(QPainter&)>& setUp, bool saved) {
  QImage image(240, 240, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  setUp(p);
  QPen pen(QColor(0, 160, 0), 3, Qt::DashDotLine, Qt::FlatCap, Qt::BevelJoin);
  p.setPen(pen);
  p.setBrush(QBrush(QColor(200, 0, 200), Qt::Dense4Pattern));
  p.setBackground(QColor(255, 220, 0));
  p.setBackgroundMode(Qt::OpaqueMode);
  if (saved) p.save();
  if (shape) shape->Draw(p);
  if (saved) p.restore();
  DrawWithPainterState(p);
  return image;
}

TEST_F(PainterState, ShapesLeaveThePainterAsTheyFoundIt) {
  View().ZoomX = View().ZoomY = 1.2;
  View().OutputMode = true; // hatches set a transparent background of their own
  for (const auto& [shapeName, make] : Shapes())
    for (const auto& [painterName, setUp] : Painters()) {
      SCOPED_TRACE(std::string(shapeName) + " on a " + painterName + " painter");
      const TElementPtr shape = make();
      const QImage expected = Painted(shape.get(), setUp, true);
      EXPECT_EQ(Painted(shape.get(), setUp, false), expected);
      // The shape shows in the picture, so that it was drawn on that painter at all.
      EXPECT_NE(expected, Painted(nullptr, setUp, false));
    }
}
} // namespace
