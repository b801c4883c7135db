// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementWalk.h"

#include "Bauteil.h"
#include "Gruppe.h"

void ForEachElement(const TElementList& list, TWalkDepth depth,
                    const std::function<void(TElement&)>& visit) {
  // Pre-order: the visitor sees a container before its contents, and a group's children before the
  // group's next sibling.
  for (const TElementPtr& element : list) {
    visit(*element);
    // Group children are entered at either depth; component bodies only at GroupsAndBodies.
    if (element->Kind == ekGruppe)
      ForEachElement(static_cast<const TGruppe&>(*element).Children, depth, visit);
    else if (element->Kind == ekBauteil && depth == TWalkDepth::GroupsAndBodies)
      ForEachElement(static_cast<const TBauteil&>(*element).Body.Children, depth, visit);
  }
}

std::vector<TBauteil*> CollectComponents(const TElementList& list) {
  std::vector<TBauteil*> components;
  // At Groups depth, components inside another component's body are never collected.
  ForEachElement(list, TWalkDepth::Groups, [&](TElement& element) {
    if (element.Kind == ekBauteil) components.push_back(static_cast<TBauteil*>(&element));
  });
  return components;
}
