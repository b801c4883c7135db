// SPDX-License-Identifier: GPL-3.0-or-later
#include "NodeEdit.h"

#include "Polygon.h"
#include "Polyline.h"

namespace {
std::vector<TFloatPoint>* Nodes(TElement& element) {
  // Elements of other kinds give none. The cast relies on polylines and polygons being
  // TPointListElement.
  if (!HasEditableNodes(element)) return nullptr;
  return &static_cast<TPointListElement&>(element).Points;
}
} // namespace

bool HasEditableNodes(const TElement& element) {
  return element.Kind == ekPolyline || element.Kind == ekPolygon;
}

int MinimumNodes(const TElement& element) {
  return element.Kind == ekPolygon ? 3 : 2;
}

int NodeCount(const TElement& element) {
  if (!HasEditableNodes(element)) return 0;
  return static_cast<int>(static_cast<const TPointListElement&>(element).Points.size());
}

bool RemoveNode(TElement& element, int index) {
  std::vector<TFloatPoint>* nodes = Nodes(element);
  // An index out of range, or an element already at its minimum, leaves it unchanged. For example,
  // a polygon of 3 nodes or a polyline of 2 loses nothing.
  if (!nodes || index < 0 || index >= static_cast<int>(nodes->size())) return false;
  if (static_cast<int>(nodes->size()) <= MinimumNodes(element)) return false;
  nodes->erase(nodes->begin() + index);
  element.PointsChanged();
  return true;
}

bool CanCutAt(const TElement& element, int index) {
  // Only inner nodes qualify, so both pieces keep at least two nodes.
  return element.Kind == ekPolyline && NodeCount(element) > 2 && index > 0 &&
         index < NodeCount(element) - 1;
}

std::unique_ptr<TPolyline> CutAtNode(TPolyline& polyline, int index) {
  if (!CanCutAt(polyline, index)) return nullptr;
  auto rest = std::make_unique<TPolyline>();
  rest->PenWidth = polyline.PenWidth;
  rest->PenColor = polyline.PenColor;
  rest->LineStyle = polyline.LineStyle;
  rest->FillColor = polyline.FillColor;
  rest->FillStyle = polyline.FillStyle;
  rest->TwoColored = polyline.TwoColored;
  rest->SecondColor = polyline.SecondColor;
  // The new piece takes the end mark and gets no start mark. The original loses its end mark
  // below, so each mark stays at an outer end.
  rest->EndEnd = polyline.EndEnd;
  rest->EndSize = polyline.EndSize;
  rest->StartEnd = 0;
  // The new piece belongs to the layer of the one it was cut from, or it would vanish from
  // the form sheet being edited.
  rest->SetFormSheet(polyline.FormSheet);
  std::vector<TFloatPoint>& nodes = polyline.Points;
  // The node at `index` goes to both pieces. With 5 nodes and index 2, the original keeps 0 to 2
  // and the new piece gets 2 to 4.
  rest->Points.assign(nodes.begin() + index, nodes.end());
  nodes.erase(nodes.begin() + index + 1, nodes.end());
  polyline.EndEnd = 0;
  return rest;
}

int InsertNodeInSegment(TElement& element, int segment) {
  // The caller must pass an element with editable nodes and a segment from 0 to count - 1, since
  // the pointer is dereferenced unchecked.
  std::vector<TFloatPoint>& nodes = *Nodes(element);
  const int count = static_cast<int>(nodes.size());
  const TFloatPoint from = nodes[segment];
  // The modulo wraps the closing segment of a polygon. With count 4 and segment 3 the midpoint
  // lies between nodes 3 and 0 and is inserted at index 4, after the last node.
  const TFloatPoint to = nodes[(segment + 1) % count];
  nodes.insert(nodes.begin() + segment + 1, MidPoint(from, to));
  return segment + 1;
}

void SnapNodes(TElement& element, const std::function<TFloatPoint(TFloatPoint)>& snap) {
  std::vector<TFloatPoint*> points;
  // The element hands out pointers to its own points. They are written in place, then
  // PointsChanged lets it react to the new positions.
  element.GetEditPoints(points);
  for (TFloatPoint* point : points)
    *point = snap(*point);
  element.PointsChanged();
}
