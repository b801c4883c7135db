// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceRegion.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// The region keeps its polygons' corners in one list; each polygon must come back as it went
// in, with the box and the hit test that QPolygon itself gives.
TEST(DeviceRegion, KeepsEachPolygonAsQtWouldHoldIt) {
  std::vector<QPolygon> polygons = {
      QPolygon({QPoint(10, 10), QPoint(50, 10), QPoint(10, 50)}), // a triangle
      QPolygon(QRect(60, 5, 7, 3), true),                         // a closed rectangle
      QPolygon(),                                                 // nothing
      QPolygon({QPoint(-4, 30), QPoint(4, 22), QPoint(30, 48), QPoint(22, 56)}), // a slant band
      QPolygon({QPoint(70, 70)}),                                                // one corner
      // Crossing itself: the winding rule fills both loops.
      QPolygon({QPoint(0, 60), QPoint(20, 80), QPoint(20, 60), QPoint(0, 80)}),
  };
  TDeviceRegion region, rects;
  for (const QPolygon& polygon : polygons)
    region.AddPolygon(polygon);
  // Hit bands come as four corners without a polygon of their own.
  const QPolygon band({QPoint(40, 60), QPoint(48, 52), QPoint(66, 70), QPoint(58, 78)});
  region.AddQuad(band[0], band[1], band[2], band[3]);
  polygons.push_back(band);
  const QRect rect(60, 5, 7, 3);
  rects.AddRect(rect);
  rects.AddRect(QRect());
  TDeviceRegion united = rects;
  united.Unite(region);

  ASSERT_EQ(region.PartCount(), static_cast<int>(polygons.size()));
  QRect box;
  for (size_t i = 0; i < polygons.size(); ++i) {
    const int part = static_cast<int>(i);
    EXPECT_EQ(region.Part(part), polygons[i]) << i;
    EXPECT_EQ(region.PartBounds(part), polygons[i].boundingRect()) << i;
    EXPECT_EQ(united.Part(part + 2), polygons[i]) << i;
    box |= polygons[i].boundingRect();
  }
  EXPECT_EQ(rects.Part(0), QPolygon(rect, true));
  EXPECT_EQ(rects.Part(1), QPolygon(QRect(), true));
  EXPECT_EQ(region.BoundingRect(), box);

  QRegion pixels;
  for (const QPolygon& polygon : polygons)
    pixels += QRegion(polygon, Qt::WindingFill);
  EXPECT_EQ(region.ToRegion(), pixels);
  for (int x = -6; x <= 72; ++x)
    for (int y = 0; y <= 82; ++y) {
      const QPoint p(x, y);
      const bool inAny = std::any_of(polygons.begin(), polygons.end(), [p](const QPolygon& q) {
        return q.containsPoint(p, Qt::WindingFill);
      });
      ASSERT_EQ(region.Contains(p), inAny) << x << "," << y;
    }
  EXPECT_TRUE(TDeviceRegion().IsEmpty());
  EXPECT_FALSE(region.IsEmpty());
}

} // namespace
