// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>
#include <optional>

// Element coordinates are 32-bit floats in drawing units of 0.1 mm; Y grows down the page.
struct TFloatPoint {
  float X = 0;
  float Y = 0;
  friend bool operator==(const TFloatPoint&, const TFloatPoint&) = default;
};

struct TFloatRect {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
  friend bool operator==(const TFloatRect&, const TFloatRect&) = default;
};

// Float to whole units rounds to nearest with ties to even, as the platform's
// float-to-integer conversion does; every float-to-integer point conversion uses it.
// Damaged files hold any float: values beyond half a billion units (50 km) saturate there,
// so that sums of a few rounded values still fit an int, and NaN gives 0.
constexpr int MaxRoundedUnit = 1 << 29;
inline int RoundUnit(double v) {
  if (!(std::fabs(v) < MaxRoundedUnit))
    return v > 0 ? MaxRoundedUnit : (v < 0 ? -MaxRoundedUnit : 0);
  // What std::nearbyint gives in the default rounding mode, without its library call: adding
  // 1.5 * 2^52 leaves no bits below the units, so the sum is rounded to a whole number, ties
  // to even, and taking the addend off again is exact. Hit tests and painting round millions
  // of coordinates.
  constexpr double WholeUnits = 6755399441055744.0;
  return static_cast<int>((v + WholeUnits) - WholeUnits);
}
inline QPoint ToIntPoint(TFloatPoint p) {
  return {RoundUnit(p.X), RoundUnit(p.Y)};
}
inline TFloatPoint RoundedPoint(TFloatPoint p) {
  return {static_cast<float>(RoundUnit(p.X)), static_cast<float>(RoundUnit(p.Y))};
}

// Counter-clockwise angle from A to B as seen on the page (Y up), in [0, 2pi); A == B gives 0.
double Angle(TFloatPoint a, TFloatPoint b);

// Turns P about C clockwise on the page by the given degrees.
TFloatPoint RotatePoint(TFloatPoint p, TFloatPoint c, double degrees);

double Distance(TFloatPoint a, TFloatPoint b);
TFloatPoint MidPoint(TFloatPoint a, TFloatPoint b);
TFloatRect NormalizeRect(TFloatRect r);
QRect NormalizeRect(QRect r); // keeps Windows semantics: right and bottom are exclusive edges

// Two points whose rounded coordinates differ by less than the snap tolerance on both axes.
bool IsNear(TFloatPoint a, TFloatPoint b, double zoomX);
// The snap tolerance in drawing units: ten device pixels, clamped to 5..50 units.
double NearTolerance(double zoomX);
// Less than one unit apart on both axes.
bool IsSamePoint(TFloatPoint a, TFloatPoint b);

// Intersection of P1-P2 and Q1-Q2 with the tolerance of whole units used for centre marks.
std::optional<TFloatPoint> IntersectSegments(TFloatPoint p1, TFloatPoint p2, TFloatPoint q1,
                                             TFloatPoint q2);
