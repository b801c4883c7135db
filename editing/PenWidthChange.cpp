// SPDX-License-Identifier: GPL-3.0-or-later
#include "PenWidthChange.h"

#include "Bauteil.h"
#include "Gruppe.h"

#include <algorithm>
#include <cmath>

namespace {
void Flatten(TElement& element, std::vector<TElement*>& into) {
  // An unselected element is skipped together with everything it holds.
  if (!element.Selected) return;
  if (element.Kind == ekGruppe) {
    for (const TElementPtr& child : static_cast<TGruppe&>(element).Children)
      Flatten(*child, into);
  } else if (element.Kind == ekBauteil) {
    auto& component = static_cast<TBauteil&>(element);
    // The identifier and value texts are taken whatever their own Selected flags, while body
    // children are taken only if selected.
    into.push_back(&component.IdentifierText);
    into.push_back(&component.ValueText);
    for (const TElementPtr& child : component.Body.Children)
      Flatten(*child, into);
  } else {
    // Any other kind is returned as it is; this walk does not check whether it carries an
    // adjustable pen.
    into.push_back(&element);
  }
}
} // namespace

std::vector<TElement*> FlattenSelection(const TElementList& elements) {
  std::vector<TElement*> flat;
  for (const TElementPtr& element : elements)
    Flatten(*element, flat);
  return flat;
}

bool HasAdjustablePen(const TElement& element) {
  switch (element.Kind) {
  case ekKreis:
  case ekRechteck:
  case ekPolyline:
  case ekPolygon:
  case ekBezier:
    return true;
  default:
    return false;
  }
}

int32_t AdjustedPenWidth(int32_t width, const TPenWidthChange& change) {
  // No width beyond what a file may hold, so that the geometry built on it cannot overflow.
  const double wanted =
      change.Percentage ? std::nearbyint(double(change.Percent) * width / 100) : change.FixedWidth;
  // The clamp runs in double before the conversion, so a negative result becomes 0 and a huge one
  // cannot overflow int32_t.
  return static_cast<int32_t>(std::clamp<double>(wanted, 0, MaxStoredPenWidth));
}
