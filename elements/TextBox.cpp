// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextBox.h"

#include "PointTransforms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double Pi = std::numbers::pi;

// std::fmod keeps the sign of the angle, so a negative remainder is moved up by a full turn: -π/2
// becomes 3π/2, giving a value in [0, 2π).
double IntoFullTurn(double angle) {
  angle = std::fmod(angle, 2 * Pi);
  return angle < 0 ? angle + 2 * Pi : angle;
}
} // namespace

// Zero when the C3-C0 side stands perpendicular to the baseline. It is positive or negative as
// that side leans one way or the other.
double TTextBox::Skew() const {
  return Angle(C[3], C[0]) - BaselineAngle() - Pi / 2;
}

// d is the angle between the up side and the baseline. At d = π/2 the tangent is 0 and is raised
// to 0.001. At d = π/4 the shear is 1. When d nears 0 or π, the tangent passes 1000 and the shear
// becomes 0.
double TTextBox::Shear() const {
  const double d = Angle(C[3], C[0]) - Angle(C[3], C[2]);
  double shear = -std::tan(d - Pi / 2);
  if (std::abs(shear) > 1000) shear = 0;
  if (std::abs(shear) < 0.001) shear = 0.001;
  return shear;
}

// Trace it with Y up. For an upright box, C3→C0 points at π/2 and C0→C1 at 0, a difference of π/2,
// so it is not mirrored. With C0→C1 turned to π, the difference is -π/2, which wraps to 3π/2 > π,
// so it is mirrored.
bool TTextBox::IsMirrored() const {
  return IntoFullTurn(Angle(C[3], C[0]) - Angle(C[0], C[1])) > Pi;
}

// In a mirrored box the up side lies -π/2 from the baseline, so the difference is -π. Adding π
// brings the cosine back to +1 and keeps the height positive.
double TTextBox::TextHeight() const {
  double difference = Angle(C[3], C[0]) - Angle(C[3], C[2]) - Pi / 2;
  if (IsMirrored()) difference += Pi;
  const double height = Distance(C[0], C[3]) * std::cos(difference);
  return height == 0 ? 1 : height;
}

TFloatRect TTextBox::Bounds() const {
  TFloatRect r{C[0].X, C[0].Y, C[0].X, C[0].Y};
  for (const TFloatPoint& p : C) {
    r.Left = std::min(r.Left, p.X);
    r.Top = std::min(r.Top, p.Y);
    r.Right = std::max(r.Right, p.X);
    r.Bottom = std::max(r.Bottom, p.Y);
  }
  return r;
}

// sx is the top side over the measured width: a 200-wide box for a text measured 100 gives 2. sy
// is the up side's component perpendicular to the baseline over the measured height.
TGlyphTransform TTextBox::GlyphTransform(double width, double height) const {
  const double d = Angle(C[3], C[0]) - Angle(C[3], C[2]);
  const double sx = Distance(C[0], C[1]) / width;
  const double sy = Distance(C[0], C[3]) / height * std::sin(d);
  const double shear = Shear();
  const double theta = BaselineAngle();
  const double cosT = std::cos(theta), sinT = std::sin(theta);
  // Scale, then shear the scaled glyph, then turn it onto the baseline.
  TGlyphTransform m{sx * cosT, sx * sinT, sy * (shear * cosT - sinT), sy * (shear * sinT + cosT)};
  // A nearly vanished matrix falls back to the identity, so glyphs keep their reference size
  // instead of collapsing to a point.
  if (std::abs(m.M11) + std::abs(m.M12) + std::abs(m.M21) + std::abs(m.M22) < 0.1) return {};
  return m;
}

// Any alignment other than 1 or 2 keeps the C0-C3 side. Alignment 1 stretches each end about the
// midpoints of the top and bottom sides.
void TTextBox::StretchWidth(double ratio, int alignment) {
  switch (alignment) {
  case 1: {
    const TFloatPoint top = MidPoint(C[0], C[1]), bottom = MidPoint(C[3], C[2]);
    C[0] = StretchPoint(C[0], top, ratio);
    C[1] = StretchPoint(C[1], top, ratio);
    C[3] = StretchPoint(C[3], bottom, ratio);
    C[2] = StretchPoint(C[2], bottom, ratio);
    break;
  }
  case 2:
    C[0] = StretchPoint(C[0], C[1], ratio);
    C[3] = StretchPoint(C[3], C[2], ratio);
    break;
  default:
    C[1] = StretchPoint(C[1], C[0], ratio);
    C[2] = StretchPoint(C[2], C[3], ratio);
    break;
  }
}

// C0 is copied before the loop because the loop overwrites C[0] itself.
void TTextBox::ScaleUniform(double factor) {
  const TFloatPoint anchor = C[0];
  for (TFloatPoint& p : C)
    p = StretchPoint(p, anchor, factor);
}

// The sine is negated to turn the Y-up angle into page coordinates: θ = π/2 gives (0, -1), up the
// page.
QPointF TTextBox::Forward() const {
  const double theta = BaselineAngle();
  return {std::cos(theta), -std::sin(theta)};
}

// Forward turned a quarter turn: θ = 0 gives (0, -1).
QPointF TTextBox::Up() const {
  const double theta = BaselineAngle();
  return {-std::sin(theta), -std::cos(theta)};
}

TOutlinePlacement::TOutlinePlacement(const TTextBox& box, double scale, double descentOffset)
    : Scale(scale) {
  const QPointF f = box.Forward(), u = box.Up();
  // The baseline sits D above C3 along Up. On a leaning box the origin also moves back by
  // tan(skew)·D along the baseline, so it stays on the leaning side.
  const double lean = std::tan(box.Skew()) * descentOffset;
  Origin = QPointF(box.C[3].X, box.C[3].Y) + descentOffset * u - lean * f;
}
