// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageData.h"

#include <functional>
#include <vector>

// One way to make an element of about 12 x 12 units at a place. A new element kind joins
// the mix by adding its maker to ShapeMakers.
using TElementMaker = std::function<TElementPtr(float x, float y)>;

// Wires with and without ends and dashes, filled and hatched polygons.
const std::vector<TElementMaker>& ShapeMakers();
// The shapes and a short label, as a busy diagram mixes them.
const std::vector<TElementMaker>& ShapeAndTextMakers();

// Fills the page evenly, row by row in `columns` columns, with `count` elements of the makers
// in turn.
void FillPage(TPageData& page, int count, int columns, const std::vector<TElementMaker>& makers);
