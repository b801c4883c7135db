// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Selector.h"
#include "Tool.h"
#include "ToolPage.h"

// The zoom tool: a click zooms in one step about the clicked point, a frame drawn with the
// left button is zoomed to, the right button zooms out one step. Esc leaves it chosen.
class TZoomTool : public TTool {
public:
  // A frame narrower or lower than this many pixels is a click.
  static constexpr int ClickPixels = 9;

  explicit TZoomTool(TToolPage& page) : Page(page) {}

  void Press(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Move(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Release(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void RightPress(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Finish() override {}

  const TSelector& Frame() const { return ZoomFrame; }

private:
  TToolPage& Page;
  TSelector ZoomFrame;
  bool Framing = false;
};
