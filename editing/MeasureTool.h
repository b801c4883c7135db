// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Measure.h"
#include "Tool.h"
#include "ToolPage.h"

// The measure tool: while the button is held, the offsets, distance and angle from the
// press point to the pointer are shown, both on the grid in whole units. Nothing is created
// and nothing is recorded.
class TMeasureTool : public TTool {
public:
  explicit TMeasureTool(TToolPage& page) : Page(page) {}
  TMeasureTool(const TMeasureTool&) = delete;
  TMeasureTool& operator=(const TMeasureTool&) = delete;

  void Press(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Move(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Hover(QPointF, Qt::KeyboardModifiers) override {}
  void Release(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Finish() override;

  // What the last move showed.
  const TMeasureOverlay& Shown() const { return Overlay; }

private:
  TFloatPoint Snapped(QPointF pointer, Qt::KeyboardModifiers modifiers) const;
  void Show();

  TToolPage& Page;
  bool Down = false;
  // The quadrant the read-out lay in last, kept from one measurement to the next.
  int Quadrant = 0;
  TMeasureOverlay Overlay;
};
