// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComponentLinks.h"

#include "Bauteil.h"
#include "ComponentRegister.h"

#include <algorithm>
#include <unordered_set>

namespace {
bool IdTakenByOther(const std::vector<TBauteil*>& components, const TBauteil& self, int32_t id) {
  return std::any_of(components.begin(), components.end(),
                     [&](const TBauteil* c) { return c != &self && c->ID == id; });
}

// A fresh identity that no component of the set carries.
int32_t UnusedId(const std::vector<TBauteil*>& components) {
  std::unordered_set<int32_t> used;
  for (const TBauteil* c : components)
    used.insert(c->ID);
  int32_t id = TBauteil::NewID();
  while (used.count(id) != 0)
    id = TBauteil::NewID();
  return id;
}

// Makes `parent` the child's parent and lists the child with it. A child moving from another
// parent leaves that parent's list, so that no list names a component whose parent it is not.
void Link(TBauteil& child, TBauteil* parent) {
  if (child.Parent && child.Parent != parent) std::erase(child.Parent->Children, &child);
  child.SetParent(parent);
  if (parent &&
      std::find(parent->Children.begin(), parent->Children.end(), &child) == parent->Children.end())
    parent->Children.push_back(&child);
}
} // namespace

void RebuildParentChildLinks(TDocument& document, std::vector<TElement*>& loaded) {
  RebuildParentChildLinks(DocumentComponents(document), loaded);
}

void RebuildParentChildLinks(const std::vector<TBauteil*>& components,
                             std::vector<TElement*>& loaded) {
  std::vector<TBauteil*> read;
  for (TElement* element : loaded)
    if (element && element->Kind == ekBauteil) read.push_back(static_cast<TBauteil*>(element));

  // A parent read next to one that already carries its identity takes a new one, and the
  // children read with it follow; the children already there keep their parent.
  for (TBauteil* parent : read) {
    if (!parent->AcceptsChildren || !IdTakenByOther(components, *parent, parent->ID)) continue;
    const int32_t old = parent->ID;
    parent->ID = UnusedId(components);
    for (TBauteil* child : read)
      if (child->ParentID == old) child->ParentID = parent->ID;
  }

  for (TBauteil* component : read) {
    if (component->ParentID > 0) {
      TBauteil* parent = nullptr;
      for (TBauteil* candidate : components)
        if (candidate != component && candidate->ID == component->ParentID) {
          parent = candidate;
          break;
        }
      Link(*component, parent);
    }
    if (component->AcceptsChildren) {
      // A component is never its own child, whatever its stored identities say.
      for (TBauteil* child : components)
        if (child != component && child->ParentID == component->ID) {
          child->Repaint();
          Link(*child, component);
        }
    }
  }
  loaded.clear();
}

std::vector<TBauteil*> ReleaseFormerChildren(const std::vector<TBauteil*>& components,
                                             const TBauteil& parent) {
  std::vector<TBauteil*> released;
  for (TBauteil* component : components) {
    if (component == &parent || component->Parent != &parent) continue;
    component->SetParent(nullptr);
    released.push_back(component);
  }
  return released;
}
