// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

// What the pen-width dialog asks for: a fixed width, or a percentage of each width.
struct TPenWidthChange {
  bool Percentage = false;
  int FixedWidth = 2; // drawing units
  int Percent = 100;  // 5 .. 1000
  static constexpr int MinPercent = 5;
  static constexpr int MaxPercent = 1000;
};

// The selection taken apart down to what carries a pen: a selected group stands for its
// selected children, a selected component for its identifier, its value and the selected
// elements of its body, at any depth.
std::vector<TElement*> FlattenSelection(const TElementList& elements);

// Whether the kind draws outlines whose width the user adjusts: circles, rectangles,
// polylines, polygons and Bezier curves. Texts, dimensions, dots and pictures keep theirs.
bool HasAdjustablePen(const TElement& element);

// The width an element gets; halves of the percentage round to even.
int32_t AdjustedPenWidth(int32_t width, const TPenWidthChange& change);
