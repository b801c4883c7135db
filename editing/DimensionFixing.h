// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <functional>

// How a dimension's value is fixed (it keeps the length it showed when last measured) and
// set free again (it is measured anew whenever it is drawn). The dimension kind fills these
// in where the program starts; while they are empty, fixing leaves dimensions alone.
struct TDimensionFixing {
  std::function<bool(const TElement&)> IsAutomatic;
  std::function<void(TElement&)> Fix;
  std::function<void(TElement&)> Unfix;
};

TDimensionFixing& DimensionFixing();

// The dimensions the fixing commands change: the selected ones of the list and all those in
// selected groups, at any depth.
std::vector<TElement*> SelectedDimensions(const TElementList& elements);
// The selected dimensions at the top level of the list, which decide whether the page's
// menu offers fixing at all.
std::vector<TElement*> TopLevelSelectedDimensions(const TElementList& elements);
