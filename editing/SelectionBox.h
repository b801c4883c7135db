// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <optional>

TFloatRect UniteRects(const TFloatRect& a, const TFloatRect& b);

// The geometric box of the selection: the union of the selected elements' bounds. None
// without a selection.
std::optional<TFloatRect> SelectionBounds(const TElementList& elements);
// The same box with half of every pen width around it, the way the handles sit round it.
std::optional<TFloatRect> OuterSelectionBounds(const TElementList& elements);

// The selected elements of the list in list order.
std::vector<TElement*> SelectedElements(const TElementList& elements);
int SelectedCount(const TElementList& elements);
