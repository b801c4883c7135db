// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geometry.h"
#include "ViewState.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {
constexpr double Pi = std::numbers::pi;

struct TAngleCase {
  TFloatPoint A, B;
  double Expected;
};

// Screen Y grows downward, so a point straight above A, such as (0, -10), lies at pi/2 and (10,
// 10), below and to the right, lies at 7pi/4. Two equal points give 0.
TEST(Geometry, AngleIsCounterClockwiseWithYUp) {
  const TAngleCase cases[] = {
      {{0, 0}, {10, 0}, 0},        {{0, 0}, {0, -10}, Pi / 2}, // up the page
      {{0, 0}, {-10, 0}, Pi},      {{0, 0}, {0, 10}, 3 * Pi / 2},  {{5, 5}, {5, 5}, 0},
      {{0, 0}, {10, -10}, Pi / 4}, {{0, 0}, {10, 10}, 7 * Pi / 4},
  };
  for (const TAngleCase& c : cases)
    EXPECT_NEAR(Angle(c.A, c.B), c.Expected, 1e-9) << c.B.X << "," << c.B.Y;
}

struct TRotationCase {
  TFloatPoint P;
  double Degrees;
  TFloatPoint Expected;
};

// Degrees turn clockwise as seen on the page. With the centre at (100, 100), a point 10 to the
// right turned by 90 lands 10 below, at (100, 110). Negative degrees turn the other way.
TEST(Geometry, RotationTurnsClockwiseOnThePage) {
  const TFloatPoint c{100, 100};
  const TRotationCase cases[] = {
      {{110, 100}, 90, {100, 110}},  // right of the centre goes below it
      {{100, 110}, 90, {90, 100}},   // below goes left
      {{110, 100}, 180, {90, 100}},  // half a turn
      {{110, 100}, -90, {100, 90}},  // counter-clockwise
      {{110, 100}, 360, {110, 100}}, // a whole turn
      {{100, 100}, 45, {100, 100}},  // the centre stays
  };
  for (const TRotationCase& r : cases) {
    const TFloatPoint p = RotatePoint(r.P, c, r.Degrees);
    EXPECT_NEAR(p.X, r.Expected.X, 1e-3) << r.Degrees;
    EXPECT_NEAR(p.Y, r.Expected.Y, 1e-3) << r.Degrees;
  }
}

struct TNearCase {
  double Zoom;
  double Tolerance;
};

TEST(Geometry, NearnessIsTenPixelsClampedToFiveAndFiftyUnits) {
  const TNearCase cases[] = {{1.0, 10}, {2.0, 5}, {5.0, 5}, {0.5, 20}, {0.2, 50}, {0.05, 50}};
  for (const TNearCase& c : cases) {
    EXPECT_DOUBLE_EQ(NearTolerance(c.Zoom), c.Tolerance) << c.Zoom;
    const float t = static_cast<float>(c.Tolerance);
    // An offset of t - 1 on both axes is near, although at tolerance 5 the straight-line distance
    // of (4, 4) is about 5.7. The expectations therefore fit a strict check on each axis, not on
    // the distance.
    EXPECT_TRUE(IsNear({0, 0}, {t - 1, t - 1}, c.Zoom)) << c.Zoom;
    EXPECT_FALSE(IsNear({0, 0}, {t, 0}, c.Zoom)) << c.Zoom;
  }
  // Points are rounded to whole units before they are compared.
  EXPECT_TRUE(IsNear({0, 0}, {9.4f, 0}, 1.0));
  // At zoom 1, 9.6 rounds to 10, which reaches the tolerance of 10, while 9.4 rounds to 9.
  EXPECT_FALSE(IsNear({0, 0}, {9.6f, 0}, 1.0));
}

TEST(Geometry, SamePointAndRounding) {
  EXPECT_TRUE(IsSamePoint({0, 0}, {0.9f, -0.9f}));
  EXPECT_FALSE(IsSamePoint({0, 0}, {1, 0}));
  // Ties go to the even neighbour.
  EXPECT_EQ(RoundUnit(0.5), 0);
  EXPECT_EQ(RoundUnit(1.5), 2);
  // -2.5 lies between -3 and -2, and -2 is the even one.
  EXPECT_EQ(RoundUnit(-2.5), -2);
  EXPECT_EQ(RoundUnit(2.6), 3);
}

TEST(Geometry, RoundingMatchesTheLibrary) {
  // 0.49999999999999994 is the largest double below one half, and adding 0.5 to it gives exactly
  // 1.0 in double arithmetic, yet it must still round to 0.
  std::vector<double> values = {0.0,
                                -0.0,
                                0.49999999999999994,
                                -0.49999999999999994,
                                1e-300,
                                MaxRoundedUnit - 0.5,
                                -MaxRoundedUnit + 0.5,
                                MaxRoundedUnit - 1.5,
                                123456789.5};
  // Every half and its neighbours, float steps as stored points have them, and shares of
  // zooms as the mappings make them.
  for (int i = -4000; i <= 4000; ++i) {
    // i + 0.5 is exact for these small i. The nextafter values are the nearest doubles on either
    // side of each tie, and they must round to the lower and the upper whole number.
    const double half = i + 0.5;
    values.insert(values.end(),
                  {half, std::nextafter(half, 0.0), std::nextafter(half, 1e9),
                   std::nextafter(half, -1e9), double(float(i) * 0.1f), i * 0.37 + 12, i / 3.0});
  }
  // With the default rounding mode, nearbyint also breaks ties to the even neighbour, so it serves
  // as the reference.
  for (double v : values)
    ASSERT_EQ(RoundUnit(v), static_cast<int>(std::nearbyint(v))) << std::hexfloat << v;
  // Beyond the limit and for NaN the saturation holds.
  EXPECT_EQ(RoundUnit(double(MaxRoundedUnit)), MaxRoundedUnit);
  // The reference cannot be used for these inputs, because converting nearbyint's result for
  // -1e300 or NaN to int is undefined.
  EXPECT_EQ(RoundUnit(-1e300), -MaxRoundedUnit);
  EXPECT_EQ(RoundUnit(std::nan("")), 0);
}

TEST(Geometry, SegmentIntersection) {
  // The two diagonals of the square from 0 to 100 cross at its middle.
  const auto cross = IntersectSegments({0, 0}, {100, 100}, {0, 100}, {100, 0});
  ASSERT_TRUE(cross);
  EXPECT_FLOAT_EQ(cross->X, 50);
  EXPECT_FLOAT_EQ(cross->Y, 50);
  EXPECT_FALSE(IntersectSegments({0, 0}, {10, 0}, {0, 5}, {10, 5}));     // parallel
  // The lines y = x and y = 20 - x meet at (10, 10), which is outside the second segment, so there
  // is no intersection.
  EXPECT_FALSE(IntersectSegments({0, 0}, {10, 10}, {20, 0}, {30, -10})); // far apart
}

// Two device pixels become 2 / zoom units, and one unit is added: 3 at zoom 1 and 11 at zoom 0.2.
// At zoom 30 the fraction rounds away, leaving 1.
TEST(ViewState, HitToleranceIsTwoPixelsPlusOneUnit) {
  TViewState view;
  view.ZoomX = view.ZoomY = 1.0;
  EXPECT_EQ(view.HitTolerance(false), 3);
  EXPECT_EQ(view.HitTolerance(true), 21);
  view.ZoomX = view.ZoomY = 0.2;
  EXPECT_EQ(view.HitTolerance(false), 11);
  view.ZoomX = view.ZoomY = 30;
  EXPECT_EQ(view.HitTolerance(false), 1);
}

TEST(ViewState, PenWidthsScaleWithTheMeanZoom) {
  TViewState view;
  view.ZoomX = view.ZoomY = 1.0;
  EXPECT_EQ(view.DeviceLength(2), 2);
  view.ZoomX = view.ZoomY = 0.5;
  EXPECT_EQ(view.DeviceLength(2), 1);
  view.OriginX = 10;
  view.OriginY = -20;
  // ToDevice scales first and then adds the origin: (100 x 0.5 + 10, 100 x 0.5 - 20) = (60, 30).
  EXPECT_EQ(view.ToDevice({100, 100}), QPoint(60, 30));
}
} // namespace
