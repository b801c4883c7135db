// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConnectionSnap.h"

#include "ElementHit.h"
#include "SelectionBox.h"
#include "ViewState.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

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

std::vector<TElement*> Candidates(const TSnapTargets& targets, const TFloatRect* area,
                                  std::vector<TFloatRect>* boxes = nullptr) {
  std::vector<TElement*> found;
  if (!targets.Elements) return found;
  const TElementList& elements = *targets.Elements;
  for (size_t i = 0; i < elements.size(); ++i) {
    TElement& element = *elements[i];
    if (!IsTarget(targets, element, i + 1 == elements.size())) continue;
    const TFloatRect box = area || boxes ? element.GetBounds() : TFloatRect{};
    if (area && (box.Right < area->Left || box.Left > area->Right || box.Bottom < area->Top ||
                 box.Top > area->Bottom))
      continue;
    found.push_back(&element);
    if (boxes) boxes->push_back(box);
  }
  return found;
}

// The targets sorted into square cells by where they could catch a point, so that a moving
// selection of thousands of points asks each point's few neighbours rather than every target.
// A point is caught only within the nearness tolerance of a target's box (rounding adds a
// unit), so a target is filed in every cell its box grown by that much meets. The tolerance
// is the one at the current zoom: the largest would file each target in far more cells and
// hand every point several times the targets to ask.
class TTargetGrid {
public:
  TTargetGrid(const std::vector<TFloatRect>& boxes, const TFloatRect& area, float tolerance)
      : Reach(tolerance + 2) {
    Left = area.Left - Reach;
    Top = area.Top - Reach;
    const float width = area.Right - area.Left + 2 * Reach;
    const float height = area.Bottom - area.Top + 2 * Reach;
    Cell = std::max({2 * Reach, width / MaxCells, height / MaxCells});
    Columns = static_cast<int>(width / Cell) + 1;
    Rows = static_cast<int>(height / Cell) + 1;
    Cells.resize(static_cast<size_t>(Columns) * Rows);
    for (size_t i = 0; i < boxes.size(); ++i) {
      const TFloatRect& b = boxes[i];
      const int c0 = Column(b.Left - Reach), c1 = Column(b.Right + Reach);
      const int r0 = Row(b.Top - Reach), r1 = Row(b.Bottom + Reach);
      const int index = static_cast<int>(i);
      if ((c1 - c0 + 1) * (r1 - r0 + 1) > MaxCellsPerTarget) {
        Everywhere.push_back(index);
        continue;
      }
      for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
          Cells[static_cast<size_t>(r) * Columns + c].push_back(index);
    }
  }

  // The targets that could catch the point, in list order.
  const std::vector<int>& Near(TFloatPoint p) {
    Found.clear();
    const float x = (p.X - Left) / Cell, y = (p.Y - Top) / Cell;
    if (x >= 0 && y >= 0 && x < Columns && y < Rows) {
      const std::vector<int>& cell =
          Cells[static_cast<size_t>(static_cast<int>(y)) * Columns + static_cast<int>(x)];
      std::merge(cell.begin(), cell.end(), Everywhere.begin(), Everywhere.end(),
                 std::back_inserter(Found));
      return Found;
    }
    return Everywhere;
  }

private:
  float Reach;
  static constexpr float MaxCells = 256;
  static constexpr int MaxCellsPerTarget = 64;
  float Left = 0, Top = 0, Cell = 1;
  int Columns = 0, Rows = 0;
  std::vector<std::vector<int>> Cells;
  std::vector<int> Everywhere;
  std::vector<int> Found;

  int Column(float x) const {
    return std::clamp(static_cast<int>((x - Left) / Cell), 0, Columns - 1);
  }
  int Row(float y) const { return std::clamp(static_cast<int>((y - Top) / Cell), 0, Rows - 1); }
};

// SnapAmong over the targets near the point. Once a landing on a moving point sends the
// search on from there, the rest of the list is asked as SnapAmong would.
bool SnapAmongNear(const TSnapTargets& targets, const std::vector<TElement*>& candidates,
                   const std::vector<int>& near, TFloatPoint& point) {
  TFloatPoint current = point;
  for (int index : near) {
    if (!candidates[index]->SnapToPoint(current)) continue;
    if (!OnMovingPoint(targets, current)) {
      point = current;
      return true;
    }
    const std::vector<TElement*> rest(candidates.begin() + index + 1, candidates.end());
    if (!SnapAmong(targets, rest, current)) return false;
    point = current;
    return true;
  }
  return false;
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
  std::vector<TFloatRect> boxes;
  const std::vector<TElement*> candidates = Candidates(targets, &area, &boxes);
  if (candidates.empty()) return false;
  // Few points among few targets are asked directly; the grid pays off for large moves.
  constexpr size_t GridFrom = 4096;
  std::optional<TTargetGrid> grid;
  if (connections.size() * candidates.size() >= GridFrom)
    grid.emplace(boxes, area, static_cast<float>(NearTolerance(View().ZoomX)));
  bool fixed = false;
  for (const TFloatPoint* c : connections) {
    TFloatPoint p{c->X + offset.X, c->Y + offset.Y};
    const TFloatPoint before = p;
    const bool snapped = grid ? SnapAmongNear(targets, candidates, grid->Near(p), p)
                              : SnapAmong(targets, candidates, p);
    if (!snapped) continue;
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
