// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConnectionSnap.h"

#include "ElementHit.h"
#include "SelectionBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// How far around each moving connection point targets are looked for, in units: the largest
// nearness tolerance.
constexpr float SearchReach = 50;

bool IsTarget(const TSnapTargets& targets, const TElement& element, bool last) {
  if (!OnEditLayer(element, targets.Layer)) return false;
  if (targets.SkipLast && last) return false;
  if (targets.SkipSelected && element.Selected) return false;
  return &element != targets.Skip;
}

bool OnMovingPoint(const TSnapTargets& targets, TFloatPoint point) {
  if (!targets.Moving) return false;
  return std::any_of(targets.Moving->begin(), targets.Moving->end(),
                     [point](const TFloatPoint* p) { return IsSamePoint(*p, point); });
}

bool SnapAmong(const TSnapTargets& targets, const std::vector<TElement*>& candidates,
               TFloatPoint& point) {
  TFloatPoint current = point;
  for (TElement* element : candidates) {
    if (!element->SnapToPoint(current)) continue;
    // A point that moves along with the drag is no place to connect to; the next target is
    // asked from there.
    if (OnMovingPoint(targets, current)) continue;
    point = current;
    return true;
  }
  return false;
}

std::vector<TElement*> Candidates(const TSnapTargets& targets, const TFloatRect* area) {
  std::vector<TElement*> found;
  if (!targets.Elements) return found;
  const TElementList& elements = *targets.Elements;
  for (size_t i = 0; i < elements.size(); ++i) {
    TElement& element = *elements[i];
    if (!IsTarget(targets, element, i + 1 == elements.size())) continue;
    if (area) {
      const TFloatRect box = element.GetBounds();
      if (box.Right < area->Left || box.Left > area->Right || box.Bottom < area->Top ||
          box.Top > area->Bottom)
        continue;
    }
    found.push_back(&element);
  }
  return found;
}
} // namespace

bool SnapToConnection(const TSnapTargets& targets, TFloatPoint& point) {
  return SnapAmong(targets, Candidates(targets, nullptr), point);
}

void AddMarker(std::vector<TFloatPoint>& markers, TFloatPoint point) {
  if (std::none_of(markers.begin(), markers.end(),
                   [point](TFloatPoint m) { return IsSamePoint(m, point); }))
    markers.push_back(point);
}

bool SnapOffsetToConnections(const TSnapTargets& targets,
                             const std::vector<TFloatPoint*>& connections, TFloatPoint& offset,
                             std::vector<TFloatPoint>& markers) {
  markers.clear();
  if (connections.empty()) return false;
  TFloatRect area{};
  bool first = true;
  for (const TFloatPoint* c : connections) {
    const TFloatRect square{c->X + offset.X - SearchReach, c->Y + offset.Y - SearchReach,
                            c->X + offset.X + SearchReach, c->Y + offset.Y + SearchReach};
    area = first ? square : UniteRects(area, square);
    first = false;
  }
  const std::vector<TElement*> candidates = Candidates(targets, &area);
  if (candidates.empty()) return false;
  bool fixed = false;
  for (const TFloatPoint* c : connections) {
    TFloatPoint p{c->X + offset.X, c->Y + offset.Y};
    const TFloatPoint before = p;
    if (!SnapAmong(targets, candidates, p)) continue;
    if (!fixed) {
      offset = {p.X - c->X, p.Y - c->Y};
      fixed = true;
      AddMarker(markers, p);
    } else if (IsSamePoint(before, p)) {
      AddMarker(markers, p);
    }
  }
  return fixed;
}

TFloatPoint SnapAngle(TFloatPoint pointer, TFloatPoint previous, int tenths) {
  if (tenths <= 0) return pointer;
  const double step = tenths / 10.0;
  const double degrees = Angle(previous, pointer) * 180 / std::numbers::pi;
  const double snapped = std::nearbyint(degrees / step) * step;
  TFloatPoint p = pointer;
  if (std::abs(snapped - 90) < 1e-9 || std::abs(snapped - 270) < 1e-9) {
    p.X = previous.X;
    return p;
  }
  const double slope = std::tan(snapped * std::numbers::pi / 180);
  // Steep angles keep the pointer's y, shallow ones its x, so that the result stays near the
  // pointer; the band below the point reaches to 235 degrees.
  if ((snapped > 45 && snapped < 135) || (snapped > 235 && snapped < 315))
    p.X = static_cast<float>(previous.X - (pointer.Y - previous.Y) / slope);
  else
    p.Y = static_cast<float>(previous.Y - slope * (pointer.X - previous.X));
  return p;
}
