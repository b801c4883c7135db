// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MagnetLines.h"

#include <QPointF>
#include <optional>
#include <qnamespace.h>

class TToolPage;

// A magnetic line pulled out of a ruler: out of the top ruler a horizontal line, out of the
// left one a vertical line. While the pointer is over the page a preview follows it on the
// grid; where the drag ends on the page the line is added and picked. Nothing happens while
// the lines are hidden or fixed.
class TRulerLineDrag {
public:
  explicit TRulerLineDrag(TToolPage& page) : Page(page) {}
  TRulerLineDrag(const TRulerLineDrag&) = delete;
  TRulerLineDrag& operator=(const TRulerLineDrag&) = delete;

  // The pointer, in the page's device pixels, is over the page.
  void Over(TMagnetAxis axis, QPointF pointer, Qt::KeyboardModifiers modifiers);
  // The pointer left the page: the preview goes until it comes back.
  void Left();
  // The drag ended, on the page or elsewhere; true when a line was added.
  bool End(bool onPage);
  // Where the line would land, while the drag is over the page.
  std::optional<float> Position() const;

private:
  TToolPage& Page;
  std::optional<TMagnetAxis> Axis;
  bool OverPage = false;
  TMagnetLinePreview Preview;
};
