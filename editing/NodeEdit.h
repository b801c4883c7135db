// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <functional>

class TPolyline;

// The fewest nodes an element made of nodes keeps: 2 for an open polyline, 3 for a polygon.
int MinimumNodes(const TElement& element);
// Whether the element is an open polyline or a closed polygon, whose nodes and segments the
// user edits one by one.
bool HasEditableNodes(const TElement& element);
int NodeCount(const TElement& element);

// Removes the node unless the element would keep fewer nodes than it needs. Returns whether
// it was removed.
bool RemoveNode(TElement& element, int index);

// Whether an open polyline can be cut at the node: an inner node of a polyline of three or
// more nodes.
bool CanCutAt(const TElement& element, int index);
// Cuts the open polyline at an inner node: it keeps the nodes up to the node and loses its
// end mark; the new polyline returned runs from the node to the end, in the same style with
// the end mark and without a start mark. None when it cannot be cut there.
std::unique_ptr<TPolyline> CutAtNode(TPolyline& polyline, int index);

// Inserts a node in the middle of the segment from node `segment` to the next one (to the
// first for the closing segment of a polygon); returns the new node's index.
int InsertNodeInSegment(TElement& element, int segment);

// Puts every editable point of the element where `snap` says.
void SnapNodes(TElement& element, const std::function<TFloatPoint(TFloatPoint)>& snap);
