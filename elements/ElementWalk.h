// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <functional>

class TBauteil;

// How deep a walk over an element list goes: into groups only, or also into the bodies of
// components.
enum class TWalkDepth { Groups, GroupsAndBodies };

// Visits every element of the list in list order, each container before what it holds. The
// one walk that numbering, search, lists and parent-child upkeep share.
void ForEachElement(const TElementList& list, TWalkDepth depth,
                    const std::function<void(TElement&)>& visit);

// The components of a list at the top level and inside groups at any depth, in list order.
std::vector<TBauteil*> CollectComponents(const TElementList& list);
