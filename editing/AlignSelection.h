// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

// Which edges or centres of the selected elements' boxes are made equal.
enum TAlignKind {
  akTop = 1,
  akBottom = 2,
  akLeft = 3,
  akRight = 4,
  akHorizontalCentre = 5, // the middles between left and right
  akVerticalCentre = 6,   // the middles between top and bottom
};

// Moves every selected element but the lowest in the list, which stays where it is, so that
// its box lines up with the lowest one's. Returns the elements moved.
std::vector<TElement*> AlignSelected(TElementList& elements, TAlignKind kind);
