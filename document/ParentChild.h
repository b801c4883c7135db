// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Document.h"

#include <QString>
#include <vector>

class TBauteil;

// Parent-child relations between components: a parent (a relay's coil) accepts children (its
// contacts), which show the parent's identifier and value through the variables
// "<PARENT_ID>" and "<PARENT_VALUE>". The relation is kept both ways, in the child's Parent
// and the parent's Children; ParentID keeps it across files, the clipboard and undo.
//
// These functions change the elements only. Whoever calls them on the document reports the
// change to the document model (TDocumentModel::AfterChange with TextsChanged), which
// refreshes the texts that show the parent, and records the page for undo first.

// Makes `parent` the component's parent, or none: the component leaves an old parent (its
// ParentID goes back to 0) and, given a parent other than itself, becomes its last child.
// A new child's identifier becomes "<PARENT_ID>" and its value "<PARENT_VALUE>", each laid
// out in its font, alignment and height; it is no longer numbered nor in the parts list.
void AssignParent(TBauteil& component, TBauteil* parent);

// The same for the selected components at the top level of the list, in list order. Gives
// every component whose look changes: those assigned, their old and new parents and the
// parents' children.
std::vector<TBauteil*> AssignParentToSelection(const TElementList& elements, TBauteil* parent);

// Every component of `components` whose parent is `parent` loses it; its ParentID stays, so
// that the relation comes back when the parent does (undo, paste). Gives the children
// released.
std::vector<TBauteil*> ReleaseChildren(const std::vector<TBauteil*>& components,
                                       const TBauteil& parent);
// The same for every selected parent of the list (at any depth of groups), before the
// selection is removed.
std::vector<TBauteil*> ReleaseChildrenOfSelected(const std::vector<TBauteil*>& components,
                                                 const TElementList& elements);

// The components of the list that "Setze Parent" and "Zeige Childs" look at.
// The first selected component at the top level, if any.
TBauteil* FirstSelectedComponent(const TElementList& elements);
// A selected component at any depth of groups has a parent.
bool AnySelectedHasParent(const TElementList& elements);
// A component is selected at any depth of groups.
bool AnySelectedComponent(const TElementList& elements);

// The position of the page holding the component, -1 when none does.
int PageOfComponent(const TDocument& document, const TBauteil& component);

// The parents a component can be given, by page: every component (at any depth of groups)
// that accepts children and has no parent itself, sorted by their captions in the natural
// order of identifiers. Pages without any are left out.
struct TParentChoicePage {
  int PageIndex = 0;
  std::vector<TBauteil*> Components;
};
std::vector<TParentChoicePage> ParentChoices(const TDocument& document);

// A component in the parent menus: its shown identifier, then " = " and its shown value when
// the value is shown and not empty.
QString ComponentCaption(const TBauteil& component);
// A child in "Zeige Childs": its caption, and for a child on another page than `currentPage`
// "  -> [" with that page's caption and "]".
QString ChildCaption(const TDocument& document, const TBauteil& child, int currentPage);
// The caption of "Zeige Childs" for that many children.
QString ChildCountCaption(int count, int language);

// The highlighted family of the parent-child view (TBauteil::FamilyHighlighted).
// The page holds a parent or child of the highlighted family; its tab says so.
bool ShowsHighlightedFamily(const TPageData& page);
// Clears every component's highlight; gives the components of `page` that showed it.
std::vector<TBauteil*> ClearHighlights(const TDocument& document, const TPageData& page);
