// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CreationPreview.h"
#include "GeneratedShapes.h"
#include "Selector.h"
#include "Tool.h"
#include "ToolPage.h"

// The special-form tool: a frame dragged open from the press point, in which a regular
// polygon, a star, a table or a sine curve is generated with the special-form dialog's
// choices (SpecialFormChoice). Polygons and stars are always drawn in a square frame, tables
// and sine curves with Shift. A form under 0.5 mm wide or high is taken off again and leaves
// no undo step.
class TSpecialFormTool : public TTool {
public:
  // Forms smaller than this on either axis are discarded (0.5 mm).
  static constexpr float MinFormSize = 5;

  explicit TSpecialFormTool(TToolPage& page) : Page(page) {}
  TSpecialFormTool(const TSpecialFormTool&) = delete;
  TSpecialFormTool& operator=(const TSpecialFormTool&) = delete;

  void Press(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Move(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Hover(QPointF, Qt::KeyboardModifiers) override {}
  void Release(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Finish() override;
  bool Creating() const override { return Form != nullptr; }

private:
  void Reshape();

  TToolPage& Page;
  // The choices taken at the press, for the whole drag.
  TSpecialForm Choice;
  TElement* Form = nullptr;
  TFloatPoint First;
  TFloatPoint Corner;
  TSelector Frame;
  TCreationPreview Preview;
};
