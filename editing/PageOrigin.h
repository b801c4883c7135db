// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <optional>

struct TPageData;

// The page's origin, which the grid and every coordinate shown to the user are measured
// from. The user drags it with the rulers' origin button or puts it in a corner of the page.

// The page's corners as the origin button's menu offers them.
enum class TPageCorner { TopLeft, BottomLeft, TopRight, BottomRight };
TFloatPoint PageCorner(const TPageData& page, TPageCorner corner);

// Where a dragged origin goes for the pointer already on the grid: never left of or above
// the page, and on each axis only when it moves by more than a twentieth of a unit, then
// to whole units. None when it stays.
std::optional<TFloatPoint> DraggedOrigin(TFloatPoint origin, TFloatPoint pointer);
