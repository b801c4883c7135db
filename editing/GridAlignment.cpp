// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridAlignment.h"

#include "Bauteil.h"
#include "Gruppe.h"

#include <cmath>

namespace {
// Group members are searched recursively, but components are not entered. A component offers its
// insertion point only in components mode; any other element offers its origin only when not in
// that mode.
void Offer(TElement& element, bool components, std::vector<TFloatPoint>& points) {
  if (element.Kind == ekGruppe) {
    for (const TElementPtr& child : static_cast<TGruppe&>(element).Children)
      Offer(*child, components, points);
  } else if (element.Kind == ekBauteil) {
    if (components) points.push_back(static_cast<TBauteil&>(element).InsertionPoint());
  } else if (!components) {
    points.push_back(element.GetOrigin());
  }
}

bool HasComponent(TElement& element) {
  if (element.Kind == ekBauteil) return true;
  if (element.Kind != ekGruppe) return false;
  // Searches nested groups to any depth.
  for (const TElementPtr& child : static_cast<TGruppe&>(element).Children)
    if (HasComponent(*child)) return true;
  return false;
}
} // namespace

std::optional<TGridReference> GridReference(const std::vector<TElement*>& elements,
                                            const std::function<TFloatPoint(TFloatPoint)>& snap) {
  bool components = false;
  for (TElement* element : elements)
    components = components || HasComponent(*element);
  std::vector<TFloatPoint> points;
  for (TElement* element : elements)
    Offer(*element, components, points);
  std::optional<TGridReference> reference;
  for (TFloatPoint point : points) {
    // Each point is snapped in order. The loop stops at the first point that lies less than a unit
    // from its snapped place, otherwise the last point offered is kept. With no points it stays
    // empty.
    reference = TGridReference{point, snap(point)};
    if (std::fabs(reference->Snapped.X - point.X) < 1 &&
        std::fabs(reference->Snapped.Y - point.Y) < 1)
      break;
  }
  return reference;
}
