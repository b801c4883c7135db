// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"
#include "Overlay.h"
#include "PageMapping.h"

#include <functional>
#include <vector>

// Wires that stay connected while the selection moves: the ends and nodes of unselected
// wires, Bezier curves and connection dots that lie on a connection point of a moved
// element move along with it.
class TRubberBand {
public:
  // The connection points of the selected elements, and with `stretch` the points of other
  // elements of the layer that lie on them. Components never stretch.
  void Prepare(const TElementList& elements, int layer, bool stretch);
  void Clear();

  // Moves the stretched points at once (grid alignment at the start of a move).
  void Shift(TFloatPoint offset);
  // Applies the final offset: the stretched points move, nodes of a wire that now coincide
  // are merged, and a wire left with fewer than two nodes is taken off the page.
  // `changed` is called before and after each stretched element changes.
  void Finish(TElementList& elements, TFloatPoint offset,
              const std::function<void(const TElement&)>& changed);

  // Hides the stretched elements from the page's picture while a preview stands for them.
  void SetHidden(bool hidden);

  const std::vector<TFloatPoint*>& Connections() const { return MovingConnections; }
  const std::vector<TFloatPoint*>& Points() const { return StretchedPoints; }
  const std::vector<TElement*>& Elements() const { return StretchedElements; }
  bool Empty() const { return StretchedElements.empty(); }

private:
  std::vector<TFloatPoint*> MovingConnections;
  std::vector<TFloatPoint*> StretchedPoints;
  std::vector<TElement*> StretchedElements;
};

// The stretched wires as they will be when the move ends, drawn by shifting their points by
// the offset, drawing them and shifting them back.
class TRubberBandPreview : public TOverlay {
public:
  explicit TRubberBandPreview(TRubberBand& band) : Band(band) {}

  TPageMapping Mapping;
  // Measures the screen area for the offset; the page's mapping must be published.
  void SetOffset(TFloatPoint offset);

  QRect Bounds() const override { return Area; }
  void Paint(QPainter& canvas) const override;

private:
  TRubberBand& Band;
  TFloatPoint Offset;
  QRect Area;
};
