// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <functional>
#include <optional>

// The point by which a moved selection is put onto the grid when the move starts, and where
// it lands. Components offer their insertion points, and only they when any is among the
// elements; otherwise every other element offers its origin, members of groups included.
// The first point already on the grid wins, else the last one offered. None when nothing
// offers a point.
struct TGridReference {
  TFloatPoint Point;
  TFloatPoint Snapped;
};
std::optional<TGridReference> GridReference(const std::vector<TElement*>& elements,
                                            const std::function<TFloatPoint(TFloatPoint)>& snap);
