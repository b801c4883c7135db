// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <functional>
#include <vector>

// Which elements a connection snap may land on, and which points are no targets.
struct TSnapTargets {
  const TElementList* Elements = nullptr;
  int Layer = 0;
  // The element being built (the last of the list while a multi-click tool draws).
  bool SkipLast = false;
  // The moved selection, or while dropping the dropped elements.
  bool SkipSelected = false;
  // The element whose node or segment is dragged.
  const TElement* Skip = nullptr;
  // Points that move along with the drag (rubber-band points): landing on one is no snap.
  const std::vector<TFloatPoint*>* Moving = nullptr;
};

// Moves the point onto the connection point of the first target (bottom of the list first)
// that is near it. A landing on a point that moves along asks the next target with the
// point as it was moved. The page's mapping must be published: nearness is ten screen pixels.
bool SnapToConnection(const TSnapTargets& targets, TFloatPoint& point);

// Markers of connections about to be made; no two within one unit of each other.
void AddMarker(std::vector<TFloatPoint>& markers, TFloatPoint point);

// Snaps a moving selection: the first of its connection points that lands near a target
// fixes the offset, and every later one that then lies on a target (within a unit) is marked
// too. Only targets whose box meets the searched area are asked. True when a point snapped.
bool SnapOffsetToConnections(const TSnapTargets& targets,
                             const std::vector<TFloatPoint*>& connections, TFloatPoint& offset,
                             std::vector<TFloatPoint>& markers);

// The pointer turned about the previous point to the nearest multiple of the snap angle
// (tenths of a degree); the pointer keeps its x, or its y on steep angles. 0 or less: unchanged.
TFloatPoint SnapAngle(TFloatPoint pointer, TFloatPoint previous, int tenths);
