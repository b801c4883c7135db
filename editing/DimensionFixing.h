// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

class TBemassung;

// The dimensions the fixing commands change: the selected ones of the list and all those in
// selected groups, at any depth.
std::vector<TBemassung*> SelectedDimensions(const TElementList& elements);
// The selected dimensions at the top level of the list, which decide whether the page's
// menu offers fixing at all.
std::vector<TBemassung*> TopLevelSelectedDimensions(const TElementList& elements);

// A fixed dimension keeps the value it showed when it was last measured; a free one is
// measured anew whenever it is drawn.
void FixDimension(TBemassung& dimension);
void UnfixDimension(TBemassung& dimension);
