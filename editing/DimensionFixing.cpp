// SPDX-License-Identifier: GPL-3.0-or-later
#include "DimensionFixing.h"

#include "Bemassung.h"
#include "Gruppe.h"

namespace {
// The recursion collects every dimension inside a group at any depth, whether or not the nested
// elements are themselves selected; other kinds add nothing.
void Collect(TElement& element, std::vector<TBemassung*>& into) {
  if (element.Kind == ekBemassung) into.push_back(static_cast<TBemassung*>(&element));
  if (element.Kind == ekGruppe)
    for (const TElementPtr& child : static_cast<TGruppe&>(element).Children)
      Collect(*child, into);
}
} // namespace

std::vector<TBemassung*> SelectedDimensions(const TElementList& elements) {
  std::vector<TBemassung*> dimensions;
  for (const TElementPtr& element : elements)
    if (element->Selected) Collect(*element, dimensions);
  return dimensions;
}

// Unlike SelectedDimensions, a selected group adds nothing here, even when it holds dimensions.
std::vector<TBemassung*> TopLevelSelectedDimensions(const TElementList& elements) {
  std::vector<TBemassung*> dimensions;
  for (const TElementPtr& element : elements)
    if (element->Selected && element->Kind == ekBemassung)
      dimensions.push_back(static_cast<TBemassung*>(element.get()));
  return dimensions;
}

void FixDimension(TBemassung& dimension) {
  dimension.Automatic = false;
  // The value last measured becomes the fixed text, so the shown value stays the same at the
  // moment of fixing.
  dimension.FixedValue = dimension.LastValue;
}

void UnfixDimension(TBemassung& dimension) {
  // FixedValue is left as it was; fixing again overwrites it with the value then last measured.
  dimension.Automatic = true;
}
