// SPDX-License-Identifier: GPL-3.0-or-later
#include "RubberBand.h"

#include "ElementHit.h"
#include "PointListElement.h"

#include <QPainter>
#include <algorithm>

namespace {
// The points of an element that may follow a moved connection: every node of a wire, both
// ends of a legacy line, the two ends of a Bezier curve, the centre of a dot.
std::vector<TFloatPoint*> StretchablePoints(TElement& element) {
  // Pointers into the element's own points, moved in place later; other kinds add nothing, so
  // components and closed shapes never stretch.
  std::vector<TFloatPoint*> points;
  switch (element.Kind) {
  case ekPolyline:
  case ekLinie:
    element.GetEditPoints(points);
    break;
  case ekBezier: {
    auto& nodes = static_cast<TPointListElement&>(element).Points;
    // A curve of one node gives that node once, not twice, so it is not shifted twice.
    if (!nodes.empty()) {
      points.push_back(&nodes.front());
      if (nodes.size() > 1) points.push_back(&nodes.back());
    }
    break;
  }
  case ekLoetpunkt:
    element.AddSnapPoints(points);
    break;
  default:
    break;
  }
  return points;
}

void ShiftPoints(const std::vector<TFloatPoint*>& points, TFloatPoint offset) {
  for (TFloatPoint* p : points) {
    p->X += offset.X;
    p->Y += offset.Y;
  }
}

// Drops each node that lies on the node before it.
void MergeCoincidingNodes(std::vector<TFloatPoint>& nodes) {
  // std::unique drops only runs of neighbours: A, B, B, C becomes A, B, C, while A, B, A keeps all
  // three.
  const auto end = std::unique(nodes.begin(), nodes.end(),
                               [](TFloatPoint a, TFloatPoint b) { return IsSamePoint(a, b); });
  nodes.erase(end, nodes.end());
}
} // namespace

void TRubberBand::Prepare(const TElementList& elements, int layer, bool stretch) {
  // Clear first, so pointers from an earlier move never remain.
  Clear();
  for (const TElementPtr& element : elements)
    if (element->Selected) element->AddSnapPoints(MovingConnections);
  // Without stretching only the connections are kept, which connection snapping needs on its own.
  if (!stretch || MovingConnections.empty()) return;
  // Most points of a page lie far from the moved ones; one box test sends them away.
  TFloatRect reach{MovingConnections.front()->X, MovingConnections.front()->Y,
                   MovingConnections.front()->X, MovingConnections.front()->Y};
  for (const TFloatPoint* c : MovingConnections)
    reach = {std::min(reach.Left, c->X - 1), std::min(reach.Top, c->Y - 1),
             std::max(reach.Right, c->X + 1), std::max(reach.Bottom, c->Y + 1)};
  for (const TElementPtr& element : elements) {
    // Selected elements move themselves, and elements outside the edit layer stay put.
    if (element->Selected || !OnEditLayer(*element, layer)) continue;
    bool taken = false;
    for (TFloatPoint* p : StretchablePoints(*element)) {
      if (p->X < reach.Left || p->X > reach.Right || p->Y < reach.Top || p->Y > reach.Bottom)
        continue;
      const bool onConnection =
          std::any_of(MovingConnections.begin(), MovingConnections.end(),
                      [p](const TFloatPoint* c) { return IsSamePoint(*c, *p); });
      if (!onConnection) continue;
      StretchedPoints.push_back(p);
      taken = true;
    }
    // An element is listed once, however many of its points were taken.
    if (taken) StretchedElements.push_back(element.get());
  }
}

void TRubberBand::Clear() {
  MovingConnections.clear();
  StretchedPoints.clear();
  StretchedElements.clear();
}

void TRubberBand::Shift(TFloatPoint offset) {
  ShiftPoints(StretchedPoints, offset);
  // After the points move, each element is told so that whatever it derives from them follows.
  for (TElement* element : StretchedElements)
    element->PointsChanged();
}

void TRubberBand::SetHidden(bool hidden) {
  for (TElement* element : StretchedElements)
    element->Visible = !hidden;
}

void TRubberBand::Finish(TElementList& elements, TFloatPoint offset,
                         const std::function<void(const TElement&)>& changed) {
  // `changed` runs once with the old shape and once more after the shift with the new one, so both
  // areas can be repainted.
  for (TElement* element : StretchedElements)
    changed(*element);
  Shift(offset);
  std::vector<const TElement*> collapsed;
  for (TElement* element : StretchedElements) {
    if (element->Kind == ekPolyline) {
      auto& nodes = static_cast<TPointListElement&>(*element).Points;
      MergeCoincidingNodes(nodes);
      element->PointsChanged();
      // A wire whose nodes all merged into one is not reported again; it is taken off the page
      // below.
      if (nodes.size() < 2) {
        collapsed.push_back(element);
        continue;
      }
    }
    changed(*element);
  }
  // Collapsed elements are removed from the page's own list.
  std::erase_if(elements, [&](const TElementPtr& e) {
    return std::find(collapsed.begin(), collapsed.end(), e.get()) != collapsed.end();
  });
  // The stored pointers are dropped because some pointed into elements just removed.
  Clear();
}

void TRubberBandPreview::SetOffset(TFloatPoint offset) {
  Offset = offset;
  Area = QRect();
  // The offset as a device shift: the difference of two mapped points, so the page's origin
  // cancels out.
  const QPoint shift = Mapping.ToDevice(offset) - Mapping.ToDevice({0, 0});
  for (const TElement* element : Band.Elements()) {
    const QRect rect = element->GetScreenRect();
    // Each wire's area before and after the shift, so that both the old and the new picture are
    // repainted.
    Area |= rect | rect.translated(shift);
  }
  if (!Area.isNull()) Area.adjust(-1, -1, 1, 1);
}

void TRubberBandPreview::Paint(QPainter& canvas) const {
  Mapping.Apply(canvas);
  // The real points are moved for the drawing and moved back afterwards, each time with
  // PointsChanged, so the page is left as it was.
  ShiftPoints(Band.Points(), Offset);
  for (TElement* element : Band.Elements()) {
    element->PointsChanged();
    const bool visible = element->Visible;
    // Drawn even though SetHidden took the element off the page's picture.
    element->Visible = true;
    element->Draw(canvas);
    element->Visible = visible;
  }
  ShiftPoints(Band.Points(), {-Offset.X, -Offset.Y});
  for (TElement* element : Band.Elements())
    element->PointsChanged();
}
