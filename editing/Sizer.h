// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"
#include "HandleDrag.h"
#include "PageMapping.h"

#include <QRegion>

class QPainter;

// The eight size handles round the selection. Normally small black squares that resize;
// in rotate mode symbols that rotate (corners) and shear (edge middles), combined with the
// page by exclusive-or.
class TSizer {
public:
  // The union of the selected elements' bounds, and the same with half the pen widths: the
  // handles sit round the latter, the geometry of a drag uses the former.
  TFloatRect Box;
  TFloatRect OuterBox;

  // Measures both boxes; false when nothing is selected.
  bool Measure(const TElementList& elements);

  // The handle's square in device pixels.
  QRect HandleRect(int index, const TPageMapping& mapping, bool rotateMode) const;
  // The handle under the device point (the last one when they overlap), or -1.
  int HandleAt(QPoint device, const TPageMapping& mapping, bool rotateMode) const;
  // What painting the handles touches, each grown by a pixel.
  QRegion Region(const TPageMapping& mapping, bool rotateMode) const;
  void Paint(QPainter& canvas, const TPageMapping& mapping, bool rotateMode) const;

  // Where the handle sits on the geometric box: corners and edge middles.
  TFloatPoint HandlePoint(int index) const;
  // The point that stays put while the handle is dragged: that of the opposite handle.
  TFloatPoint Anchor(int index) const { return HandlePoint((index + 4) % SizeHandleCount); }
  TFloatPoint Middle() const;
};
