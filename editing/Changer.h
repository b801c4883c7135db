// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"
#include "PageMapping.h"

#include <QRegion>

class QPainter;

// The node handles of the one selected element: a square on every point the user may drag,
// and on polylines and polygons a round handle in the middle of every segment that inserts a
// node when it is dragged. Handles 0 .. n-1 are the nodes, n .. 2n-2 the segment middles in
// order, 2n-1 the closing segment of a polygon.
class TChanger {
public:
  static constexpr int NodeHalf = 4;
  static constexpr int HotHalf = 8;

  TElement* Element = nullptr;
  std::vector<TFloatPoint*> Points;
  // The handle under the pointer, drawn large; -1 none.
  int Hot = -1;

  // Takes the element's edit points; false (and empty) when it has none.
  bool Load(TElement* element);
  // Reads the points again after the element's node list changed its length.
  void Reload() { Load(Element); }
  void Clear();

  int NodeCount() const { return static_cast<int>(Points.size()); }
  int HandleCount() const;
  bool IsNode(int handle) const { return handle >= 0 && handle < NodeCount(); }
  // The segment a segment handle stands for: its first node's index.
  int SegmentOf(int handle) const { return handle - NodeCount(); }

  QPoint HandleCentre(int handle, const TPageMapping& mapping) const;
  QRect HandleRect(int handle, const TPageMapping& mapping) const;
  // The node under the device point (the last one when they overlap); only when no node is
  // there, the segment handle under it; -1 for none.
  int HandleAt(QPoint device, const TPageMapping& mapping) const;
  // What painting the handles touches, each grown by a pixel.
  QRegion Region(const TPageMapping& mapping) const;
  void Paint(QPainter& canvas, const TPageMapping& mapping) const;

private:
  bool HasSegments() const;
  int SegmentRadius(const TPageMapping& mapping, bool hot) const;
};
