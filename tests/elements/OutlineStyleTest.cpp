// SPDX-License-Identifier: GPL-3.0-or-later
// Dash patterns and two-coloured outlines, drawn into a picture and checked where the ink is.
#include "ElementTestSupport.h"

#include "Kreis.h"
#include "Polygon.h"
#include "Polyline.h"
#include "Rechteck.h"
#include "ViewState.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>

namespace {
using OutlineStyles = ElementTest;

int InkAlong(const QImage& image, int y, int from, int to) {
  int n = 0;
  for (int x = from; x < to; ++x)
    n += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
  return n;
}

// The dotted patterns draw dots at every width and zoom, not nothing and not a solid line.
TEST_F(OutlineStyles, DottedPatternsDrawDotsAtEveryWidth) {
  for (int pattern : {5, 6})
    for (int penWidth : {1, 2, 4})
      for (double zoom : {0.5, 1.0, 2.0}) {
        QImage image(400, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        View().ZoomX = View().ZoomY = zoom;
        TPolyline line;
        line.Points = {{float(20 / zoom), float(30 / zoom)}, {float(380 / zoom), float(30 / zoom)}};
        line.PenWidth = penWidth;
        line.LineStyle = uint8_t(pattern);
        {
          QPainter painter(&image);
          line.Draw(painter);
        }
        const int ink = InkAlong(image, 30, 20, 380);
        EXPECT_GT(ink, 20) << "pattern " << pattern << " width " << penWidth << " zoom " << zoom;
        EXPECT_LT(ink, 340) << "pattern " << pattern << " width " << penWidth << " zoom " << zoom;
      }
}

// A closed shape marked two-coloured keeps its fill with a solid outline and with a pattern.
TEST_F(OutlineStyles, TwoColouredShapesKeepTheirFill) {
  struct TCase {
    const char* Name;
    std::function<TElementPtr()> Make;
  };
  const TCase cases[] = {
      {"polygon",
       [] {
         auto p = std::make_unique<TPolygon>();
         p->Points = {{20, 20}, {100, 20}, {100, 100}, {20, 100}};
         return p;
       }},
      {"rectangle",
       [] {
         auto r = std::make_unique<TRechteck>();
         r->SetFromRect({20, 20, 100, 100});
         r->RadiusHandle = r->HandleFromRounding(0);
         r->PointsChanged();
         return r;
       }},
      {"circle",
       [] {
         auto c = std::make_unique<TKreis>();
         c->SetFromRect(20, 20, 100, 100);
         return c;
       }},
  };
  View().ZoomX = View().ZoomY = 1.0;
  for (const TCase& c : cases)
    for (int pattern : {0, 2}) {
      TElementPtr shape = c.Make();
      shape->NoFill = false;
      shape->NoPen = false;
      shape->FillColor = 0x0000FF; // red
      // Polygons and the other closed shapes keep the outline style in fields of their own.
      auto style = [&](auto& s) {
        s.TwoColored = true;
        s.SecondColor = 0x00FF00;
        s.Pattern = pattern;
      };
      if (auto* p = dynamic_cast<TPolygon*>(shape.get()))
        style(*p);
      else
        style(dynamic_cast<TClosedShape&>(*shape));
      QImage image(120, 120, QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        QPainter painter(&image);
        shape->Draw(painter);
      }
      EXPECT_EQ(image.pixel(60, 60), qRgb(255, 0, 0)) << c.Name << " pattern " << pattern;
    }
}
} // namespace
