// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grouping.h"

#include "Bauteil.h"
#include "Gruppe.h"

#include <algorithm>

namespace {
// Takes the element out of the list; null when it is not there.
TElementPtr TakeOut(TElementList& elements, const TElement* element) {
  const auto it = std::find_if(elements.begin(), elements.end(),
                               [&](const TElementPtr& e) { return e.get() == element; });
  if (it == elements.end()) return nullptr;
  TElementPtr taken = std::move(*it);
  elements.erase(it);
  return taken;
}

// The elements go to the end of the list in their order. `from` is cleared of the moved-from
// pointers, and the raw pointers are returned.
std::vector<TElement*> AppendAll(TElementList& elements, TElementList& from) {
  std::vector<TElement*> placed;
  for (TElementPtr& element : from) {
    placed.push_back(element.get());
    elements.push_back(std::move(element));
  }
  from.clear();
  return placed;
}
} // namespace

TGruppe* GroupSelected(TElementList& elements, bool formSheet, const TConnectElement& connect) {
  auto group = std::make_unique<TGruppe>();
  // connect runs on the group before any children are added.
  if (connect) connect(*group);
  TElementList kept;
  for (TElementPtr& element : elements)
    (element->Selected ? group->Children : kept).push_back(std::move(element));
  elements = std::move(kept);
  // With nothing selected the new group is discarded.
  if (group->Children.empty()) return nullptr;
  if (group->Children.size() == 1) {
    // A single selected element is not grouped; it goes back at the end of the list, so it ends up
    // in a new place.
    AppendAll(elements, group->Children);
    return nullptr;
  }
  group->SetFormSheet(formSheet);
  group->SetSelected(true);
  TGruppe* placed = group.get();
  // The group, selected and on the given layer, goes to the end of the list.
  elements.push_back(std::move(group));
  return placed;
}

TBauteil* ComponentFromSelection(TElementList& elements, bool formSheet,
                                 const TConnectElement& connect) {
  auto component = std::make_unique<TBauteil>();
  TElementList kept;
  for (TElementPtr& element : elements)
    (element->Selected ? component->Body.Children : kept).push_back(std::move(element));
  // With nothing selected the list is rebuilt unchanged in order and no component is made.
  if (component->Body.Children.empty()) {
    elements = std::move(kept);
    return nullptr;
  }
  elements = std::move(kept);
  const TFloatRect box = component->Body.GetBounds();
  // The value and identifier texts are placed 60 and 95 units above the body's top-left.
  component->ValueText.PlaceAt({box.Left, box.Top - 60});
  component->IdentifierText.PlaceAt({box.Left, box.Top - 95});
  // Unlike in GroupSelected, connect runs after the body and texts are in place.
  if (connect) connect(*component);
  component->SetFormSheet(formSheet);
  component->SetSelected(true);
  TBauteil* made = component.get();
  elements.push_back(std::move(component));
  return made;
}

std::vector<TElement*> UngroupSelected(TElementList& elements) {
  std::vector<TGruppe*> groups;
  // The groups are collected first because taking them out and appending their children changes
  // the list. Only top-level selected groups are split; nested groups stay whole.
  for (const TElementPtr& element : elements)
    if (element->Selected && element->Kind == ekGruppe)
      groups.push_back(static_cast<TGruppe*>(element.get()));
  std::vector<TElement*> placed;
  for (TGruppe* group : groups) {
    // owned keeps the group alive until its children have been moved out; it is destroyed at the
    // end of the iteration.
    TElementPtr owned = TakeOut(elements, group);
    for (const TElementPtr& child : group->Children)
      child->SetSelected(true);
    const std::vector<TElement*> children = AppendAll(elements, group->Children);
    placed.insert(placed.end(), children.begin(), children.end());
  }
  return placed;
}

std::vector<TElement*> DissolveComponent(TElementList& elements, TBauteil& component) {
  TElementPtr owned = TakeOut(elements, &component);
  // A component not in the list gives an empty result and is left unchanged.
  if (!owned) return {};
  // The contacts that stay on the page must not name the parent of a component that is gone;
  // the parent forgets the component before it goes.
  if (component.Parent) std::erase(component.Parent->Children, &component);
  component.SetParent(nullptr);
  // The body's members go to the end of the page's list.
  return AppendAll(elements, component.Body.Children);
}
