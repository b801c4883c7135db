// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SelectTool.h"
#include "Tool.h"

// Placing: pasted, duplicated elements hang on the pointer, selected, as in a move of the
// standard tool, until a press drops them where they are; Esc or the right button throw
// them away. The page decides what comes after (PlacingEnded): another copy, or the
// standard tool.
class TPlacingTool : public TTool {
public:
  explicit TPlacingTool(TToolPage& page) : Page(page), Mover(page) {}

  // Hangs the selected elements on the pointer as if a move had started at `from`.
  void Start(QPointF from) { Mover.StartPlacing(from); }
  bool Placing() const { return Mover.Placing(); }

  void Press(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Hover(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Finish() override;
  bool Holding() const override { return Mover.ButtonDown(); }
  bool PressStartsDrag() const override { return false; }
  const TConnectionMarkers* Markers() const override { return Mover.Markers(); }

private:
  TToolPage& Page;
  TSelectTool Mover;
};
