// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <functional>

class TBauteil;
class TGruppe;

// Gives a new element the page's references.
using TConnectElement = std::function<void(TElement&)>;

// Moves the selected elements, in list order, into a new group on the given layer and puts
// the group, selected, on top of the list. A group of one element is no group: that element
// then goes on top by itself. Returns the group, or none when it was not kept.
TGruppe* GroupSelected(TElementList& elements, bool formSheet, const TConnectElement& connect);

// Replaces every selected group by its children, in order, on top of the list; they stay
// selected. Returns the children placed.
std::vector<TElement*> UngroupSelected(TElementList& elements);

// Moves the selected elements, in list order, into the body of a new component at the end of
// the list and selects it. Its identifier and value start empty in the presets' fonts, the
// value 6 mm and the identifier 9.5 mm above the body's box. Returns the component, or none
// (and the list is as it was) when nothing was selected.
TBauteil* ComponentFromSelection(TElementList& elements, bool formSheet,
                                 const TConnectElement& connect);

// Replaces the component by the elements of its body, in order, on top of the list; its
// identifier and value go with it. Returns the elements placed; nothing when the component
// is not in the list.
std::vector<TElement*> DissolveComponent(TElementList& elements, TBauteil& component);
