// SPDX-License-Identifier: GPL-3.0-or-later
#include "Geometry.h"

#include <algorithm>
#include <numbers>

double Angle(TFloatPoint a, TFloatPoint b) {
  const double dx = double(b.X) - a.X;
  // Y is taken as A minus B because Y grows down the page; example: B ten units above A gives dx
  // 0, dy 10 and pi/2.
  const double dy = double(a.Y) - b.Y;
  if (dx == 0 && dy == 0) return 0;
  double angle = std::atan2(dy, dx);
  if (angle < 0) angle += 2 * std::numbers::pi;
  // Adding 2pi to a tiny negative angle can round to exactly 2pi; this keeps the result in [0,
  // 2pi).
  if (angle >= 2 * std::numbers::pi) angle = 0;
  return angle;
}

TFloatPoint RotatePoint(TFloatPoint p, TFloatPoint c, double degrees) {
  const double r = Distance(c, p);
  // With pi/2 added, sin and cos give the point at page angle theta minus the turn, a clockwise
  // turn. Example: P one unit right of C turned 90 degrees gives a = 0, so the result is one unit
  // below C.
  double a = Angle(c, p) + std::numbers::pi / 2 - degrees * std::numbers::pi / 180;
  if (a > 2 * std::numbers::pi) a -= 2 * std::numbers::pi;
  return {static_cast<float>(c.X + r * std::sin(a)), static_cast<float>(c.Y + r * std::cos(a))};
}

double Distance(TFloatPoint a, TFloatPoint b) {
  return std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
}

TFloatPoint MidPoint(TFloatPoint a, TFloatPoint b) {
  return {a.X + (b.X - a.X) / 2, a.Y + (b.Y - a.Y) / 2};
}

TFloatRect NormalizeRect(TFloatRect r) {
  if (r.Left > r.Right) std::swap(r.Left, r.Right);
  if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
  return r;
}

QRect NormalizeRect(QRect r) {
  // Compared and swapped with exclusive right and bottom edges, hence right() + 1, then turned
  // back into a QRect by subtracting 1.
  QPoint tl = r.topLeft(), br(r.right() + 1, r.bottom() + 1);
  if (tl.x() > br.x()) std::swap(tl.rx(), br.rx());
  if (tl.y() > br.y()) std::swap(tl.ry(), br.ry());
  return QRect(tl, QPoint(br.x() - 1, br.y() - 1));
}

double NearTolerance(double zoomX) {
  // Example: zoom 0.5 gives 20 units; zoom 4 gives 2.5, raised to 5; zero or negative zoom gives
  // 50.
  const double t = zoomX > 0 ? 10.0 / zoomX : 50.0;
  return std::clamp(t, 5.0, 50.0);
}

bool IsNear(TFloatPoint a, TFloatPoint b, double zoomX) {
  const double t = NearTolerance(zoomX);
  const QPoint ia = ToIntPoint(a), ib = ToIntPoint(b);
  return std::abs(ia.x() - ib.x()) < t && std::abs(ia.y() - ib.y()) < t;
}

bool IsSamePoint(TFloatPoint a, TFloatPoint b) {
  return std::abs(a.X - b.X) < 1 && std::abs(a.Y - b.Y) < 1;
}

namespace {
// Integer box of a segment's rounded end points, grown by the given margin; right/bottom inclusive.
struct TIntBox {
  int l, t, r, b;
};
TIntBox SegmentBox(TFloatPoint a, TFloatPoint b, int grow) {
  const QPoint ia = ToIntPoint(a), ib = ToIntPoint(b);
  return {std::min(ia.x(), ib.x()) - grow, std::min(ia.y(), ib.y()) - grow,
          std::max(ia.x(), ib.x()) + grow, std::max(ia.y(), ib.y()) + grow};
}
} // namespace

std::optional<TFloatPoint> IntersectSegments(TFloatPoint p1, TFloatPoint p2, TFloatPoint q1,
                                             TFloatPoint q2) {
  // Boxes grown by one unit still overlap for horizontal or vertical segments; disjoint boxes rule
  // out a crossing before any division.
  const TIntBox bp = SegmentBox(p1, p2, 1), bq = SegmentBox(q1, q2, 1);
  const TIntBox overlap{std::max(bp.l, bq.l), std::max(bp.t, bq.t), std::min(bp.r, bq.r),
                        std::min(bp.b, bq.b)};
  if (overlap.l > overlap.r || overlap.t > overlap.b) return std::nullopt;
  const double den =
      (double(q2.Y) - q1.Y) * (double(p2.X) - p1.X) - (double(q2.X) - q1.X) * (double(p2.Y) - p1.Y);
  // Parallel or degenerate segments give a zero determinant and no single crossing.
  if (den == 0) return std::nullopt;
  const double t = ((double(q2.Y) - q1.Y) * (double(q1.X) - p1.X) +
                    (double(q2.X) - q1.X) * (double(p1.Y) - q1.Y)) /
                   den;
  // The offset along P1-P2 is rounded to whole units before it is added.
  const TFloatPoint s{p1.X + RoundUnit((double(p2.X) - p1.X) * t),
                      p1.Y + RoundUnit((double(p2.Y) - p1.Y) * t)};
  // The crossing of the infinite lines must also lie within the overlap box widened by one more
  // unit.
  if (s.X < overlap.l - 1 || s.X > overlap.r + 1 || s.Y < overlap.t - 1 || s.Y > overlap.b + 1)
    return std::nullopt;
  return s;
}
