// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParentChild.h"

#include "Bauteil.h"
#include "ComponentRegister.h"
#include "ElementWalk.h"
#include "IdentifierOrder.h"
#include "LinkTexts.h"
#include "PageCaption.h"

#include <algorithm>

namespace {
const QString ParentIdVariable = QStringLiteral("<PARENT_ID>");
const QString ParentValueVariable = QStringLiteral("<PARENT_VALUE>");

// Only the content changes; the font, alignment and current text height are passed back unchanged.
void Relayout(TText& text, const QString& content) {
  text.Relayout(content, text.Font, text.Alignment, text.TextHeight());
}

// A null pointer or one already present is skipped, so the list keeps the order in which
// components were first seen.
void AddOnce(std::vector<TBauteil*>& list, TBauteil* component) {
  if (component && std::find(list.begin(), list.end(), component) == list.end())
    list.push_back(component);
}

// The parent comes before its children, each added once.
void AddFamily(std::vector<TBauteil*>& list, TBauteil* parent) {
  if (!parent) return;
  AddOnce(list, parent);
  for (TBauteil* child : parent->Children)
    AddOnce(list, child);
}

// The components of the list at any depth of groups that pass the test.
bool AnyComponent(const TElementList& elements, bool (*test)(const TBauteil&)) {
  // Groups are flattened first, so the test sees nested components as well as top-level ones.
  const std::vector<TBauteil*> components = CollectComponents(elements);
  return std::any_of(components.begin(), components.end(),
                     [test](const TBauteil* c) { return test(*c); });
}
} // namespace

void AssignParent(TBauteil& component, TBauteil* parent) {
  // The old relation is undone on both sides before any new one is made, so a component never sits
  // in two parents' Children.
  if (component.Parent) {
    std::erase(component.Parent->Children, &component);
    component.SetParent(nullptr);
    component.ParentID = 0;
  }
  // A null parent or the component itself only detaches it; the identifier texts and flags are
  // then left as they were.
  if (!parent || parent == &component) return;
  // The relation comes first: the texts laid out below show the parent's values.
  component.SetParent(parent);
  // Appending makes the new child the last of its siblings.
  parent->Children.push_back(&component);
  component.Identifier = ParentIdVariable;
  Relayout(component.IdentifierText, ParentIdVariable);
  Relayout(component.ValueText, ParentValueVariable);
  component.AutoNumber = false;
  component.InPartsList = false;
}

std::vector<TBauteil*> AssignParentToSelection(const TElementList& elements, TBauteil* parent) {
  std::vector<TBauteil*> changed;
  for (const TElementPtr& element : elements) {
    // Only top-level elements are looked at; selected components inside groups are not assigned.
    if (!element->Selected || element->Kind != ekBauteil) continue;
    auto& component = static_cast<TBauteil&>(*element);
    // The old family is gathered before AssignParent, because component.Parent points at the new
    // parent afterwards. Moving C from P1 (children C, D) to P2 (child E) gives [P1, C, D, P2, E].
    AddFamily(changed, component.Parent);
    AssignParent(component, parent);
    AddOnce(changed, &component);
    AddFamily(changed, component.Parent);
  }
  return changed;
}

std::vector<TBauteil*> ReleaseChildren(const std::vector<TBauteil*>& components,
                                       const TBauteil& parent) {
  std::vector<TBauteil*> released;
  // Only the child's pointer is cleared here; the parent's Children list and the child's ParentID
  // are left untouched.
  for (TBauteil* component : components)
    if (component->Parent == &parent) {
      component->SetParent(nullptr);
      released.push_back(component);
    }
  return released;
}

std::vector<TBauteil*> ReleaseChildrenOfSelected(const std::vector<TBauteil*>& components,
                                                 const TElementList& elements) {
  std::vector<TBauteil*> released;
  // Parents are found at any depth of groups; AddOnce keeps a child from being listed twice.
  for (const TBauteil* parent : CollectComponents(elements))
    if (parent->Selected && parent->AcceptsChildren)
      for (TBauteil* child : ReleaseChildren(components, *parent))
        AddOnce(released, child);
  return released;
}

TBauteil* FirstSelectedComponent(const TElementList& elements) {
  // Only the top level is searched, unlike AnySelectedHasParent and AnySelectedComponent.
  for (const TElementPtr& element : elements)
    if (element->Selected && element->Kind == ekBauteil)
      return static_cast<TBauteil*>(element.get());
  return nullptr;
}

bool AnySelectedHasParent(const TElementList& elements) {
  return AnyComponent(elements, [](const TBauteil& c) { return c.Selected && c.Parent; });
}

bool AnySelectedComponent(const TElementList& elements) {
  return AnyComponent(elements, [](const TBauteil& c) { return c.Selected; });
}

int PageOfComponent(const TDocument& document, const TBauteil& component) {
  // Each page is flattened and searched in turn, so the first page holding the component wins.
  for (int i = 0; i < int(document.Pages.size()); ++i) {
    const std::vector<TBauteil*> components = CollectComponents(document.Pages[i]->Elements);
    if (std::find(components.begin(), components.end(), &component) != components.end()) return i;
  }
  return -1;
}

std::vector<TParentChoicePage> ParentChoices(const TDocument& document) {
  std::vector<TParentChoicePage> choices;
  for (int i = 0; i < int(document.Pages.size()); ++i) {
    TParentChoicePage page{i, {}};
    for (TBauteil* component : CollectComponents(document.Pages[i]->Elements))
      if (component->AcceptsChildren && !component->Parent) page.Components.push_back(component);
    if (page.Components.empty()) continue;
    // Captions are built anew in every comparison; stable_sort keeps the page's order for equal
    // captions.
    std::stable_sort(page.Components.begin(), page.Components.end(),
                     [](const TBauteil* a, const TBauteil* b) {
                       return CompareIdentifiers(ComponentCaption(*a), ComponentCaption(*b)) < 0;
                     });
    choices.push_back(std::move(page));
  }
  return choices;
}

QString ComponentCaption(const TBauteil& component) {
  QString caption = component.IdentifierText.ShownText;
  if (component.ShowValue && !component.ValueText.ShownText.isEmpty())
    caption += QStringLiteral(" = ") + component.ValueText.ShownText;
  return caption;
}

QString ChildCaption(const TDocument& document, const TBauteil& child, int currentPage) {
  QString caption = ComponentCaption(child);
  const int page = PageOfComponent(document, child);
  // A child on the current page, or on no page (-1), gets no page suffix.
  if (page >= 0 && page != currentPage)
    caption += QStringLiteral("  -> [") + PageTabCaption(document, page).trimmed() + u']';
  return caption;
}

QString ChildCountCaption(int count, int language) {
  // Zero and negative counts both give the "no children" text.
  if (count <= 0) return UiText(txNoChilds, language);
  if (count == 1) return UiText(txOneChild, language);
  return UiText(txSomeChilds, language, QString::number(count));
}

bool ShowsHighlightedFamily(const TPageData& page) {
  return AnyComponent(page.Elements, [](const TBauteil& c) {
    // Only components taking part in a relation, as parent or child, count.
    return (c.AcceptsChildren || c.Parent) && c.FamilyHighlighted();
  });
}

std::vector<TBauteil*> ClearHighlights(const TDocument& document, const TPageData& page) {
  std::vector<TBauteil*> shown;
  // The shown components are gathered before the flags are cleared below, so the result reflects
  // the highlight as it was.
  for (TBauteil* component : CollectComponents(page.Elements))
    if (component->FamilyHighlighted()) shown.push_back(component);
  // Flags are cleared on every page of the document, not only on `page`.
  for (TBauteil* component : DocumentComponents(document))
    component->Highlighted = false;
  return shown;
}
