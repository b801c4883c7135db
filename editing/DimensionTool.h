// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CreationPreview.h"
#include "Tool.h"
#include "ToolPage.h"

class TBemassung;

// The dimension tool: clicks on the crosshair's point build a dimension of the kind chosen at
// the tool's button. A radius or a diameter takes two clicks (centre, then a point of the
// circle); a standard dimension a third that places its line; an angle its vertex, the end of
// one leg and a point of the other. The right button or Esc while building throws the
// dimension away.
class TDimensionTool : public TTool {
public:
  explicit TDimensionTool(TToolPage& page) : Page(page) {}
  TDimensionTool(const TDimensionTool&) = delete;
  TDimensionTool& operator=(const TDimensionTool&) = delete;

  void Press(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Hover(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Move(QPointF pointer, Qt::KeyboardModifiers modifiers) override {
    Hover(pointer, modifiers);
  }
  void Finish() override;
  void Chosen() override { Clicks = 0; }

  bool Building() const override { return Dimension != nullptr; }
  // Clicks given to the dimension being built.
  int ClickCount() const { return Clicks; }

private:
  // The point the pointer moves after the clicks given so far.
  void Follow(TFloatPoint point);
  void ShowPreview();
  void Complete();

  TToolPage& Page;
  TCreationPreview Preview;
  TBemassung* Dimension = nullptr;
  int Clicks = 0;
};
