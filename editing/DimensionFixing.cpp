// SPDX-License-Identifier: GPL-3.0-or-later
#include "DimensionFixing.h"

#include "Gruppe.h"

namespace {
void Collect(TElement& element, std::vector<TElement*>& into) {
  if (element.Kind == ekBemassung) into.push_back(&element);
  if (element.Kind == ekGruppe)
    for (const TElementPtr& child : static_cast<TGruppe&>(element).Children)
      Collect(*child, into);
}
} // namespace

TDimensionFixing& DimensionFixing() {
  static TDimensionFixing fixing;
  return fixing;
}

std::vector<TElement*> SelectedDimensions(const TElementList& elements) {
  std::vector<TElement*> dimensions;
  for (const TElementPtr& element : elements)
    if (element->Selected) Collect(*element, dimensions);
  return dimensions;
}

std::vector<TElement*> TopLevelSelectedDimensions(const TElementList& elements) {
  std::vector<TElement*> dimensions;
  for (const TElementPtr& element : elements)
    if (element->Selected && element->Kind == ekBemassung) dimensions.push_back(element.get());
  return dimensions;
}
