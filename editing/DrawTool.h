// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CreationPreview.h"
#include "Tool.h"
#include "ToolMode.h"
#include "ToolPage.h"

#include <QPointF>

class TPointListElement;

// The second corner of a figure held to a square (Shift): the larger extent decides, and
// the signed difference goes to both axes, so the square grows along the diagonal the
// pointer points to.
TFloatPoint SquareCorner(TFloatPoint first, TFloatPoint corner);

// The tools that create elements with the mouse: rectangles, circles and text rectangles by
// press, drag and release (a text rectangle then opens its dialog); open polylines, polygons and
// Bezier curves by one click per point, ended with the right button or Esc; connection dots by a
// click.
//
// The element being created is the last of the page's list and is shown by a preview while
// the page's picture leaves it out. A figure too small to see, or a line with too few points,
// is taken off again and leaves no undo step.
class TDrawTool : public TTool {
public:
  // Rectangles and circles smaller than this on either axis are discarded (0.5 mm).
  static constexpr float MinFigureSize = 5;
  // Text rectangles smaller than this are discarded (1 mm).
  static constexpr float MinTextRectSize = 10;

  // The tool of one mode: rectangle, circle, text rectangle, lines, polygon, Bezier or
  // connection dot.
  TDrawTool(TToolPage& page, TToolMode mode) : Mode(mode), Page(page) {}
  TDrawTool(const TDrawTool&) = delete;
  TDrawTool& operator=(const TDrawTool&) = delete;

  const TToolMode Mode;

  // The pointer in the page's device pixels. Moves with and without the button are alike:
  // the floating point of a line follows the pointer either way.
  void Press(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Move(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Hover(QPointF pointer, Qt::KeyboardModifiers modifiers) override {
    Move(pointer, modifiers);
  }
  void Release(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  // Right button or Esc: ends the element being built, or else the tool.
  void Finish() override;

  // A multi-click element is being built.
  bool Building() const override { return Path != nullptr; }
  // A rectangle, circle or text rectangle is being dragged open.
  bool Dragging() const { return Figure != nullptr; }
  bool Creating() const override { return Building() || Dragging(); }
  // The status read-out of a figure being dragged: its extent. Otherwise the page's: the
  // offset from the press point.
  bool Readout(QString& third, QString& fourth) const override;

private:
  void PressFigure(TFloatPoint at);
  void MoveFigure(TFloatPoint corner, Qt::KeyboardModifiers modifiers);
  void ReleaseFigure();
  void PressPath(QPointF pointer, Qt::KeyboardModifiers modifiers);
  // Where the floating point of the element being built goes for the pointer.
  TFloatPoint FloatingPoint(QPointF pointer, Qt::KeyboardModifiers modifiers);
  void MovePath(QPointF pointer, Qt::KeyboardModifiers modifiers);
  void PressDot(QPointF pointer, Qt::KeyboardModifiers modifiers);
  void ShowSegmentInfo();
  void ShowPreview();
  void HidePreview();
  // Selects the new element, stores the undo step and shows its handles.
  void Keep(TElement& element);
  void Discard(TElement& element);

  TToolPage& Page;
  TCreationPreview Preview;

  // Rectangle, circle and text rectangle.
  TElement* Figure = nullptr;
  TFloatPoint First;
  TFloatPoint Corner;
  bool Squared = false;
  bool FirstTextRect = true;

  // Lines, polygon, Bezier.
  TPointListElement* Path = nullptr;
};
