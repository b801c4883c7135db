// SPDX-License-Identifier: GPL-3.0-or-later
// The page canvas's pointer and keys: what all tools share (panning, the status texts,
// auto-scrolling, the view keys) is done here, the rest goes to the current tool.
#include "Editor.h"

#include "ArrowKeys.h"
#include "LengthFormat.h"
#include "PageData.h"
#include "ScrollBoxEx.h"
#include "Tool.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

void TEditor::DragReadout(TFloatPoint snapped, QString& third, QString& fourth) {
  if (CurrentTool().Readout(third, fourth)) return;
  third = QStringLiteral("dX: ") + LengthText(snapped.X - PressPoint.X, PageData->Scale);
  fourth = QStringLiteral("dY: ") + LengthText(snapped.Y - PressPoint.Y, PageData->Scale);
}

void TEditor::SendStatus(QPointF pagePixel, Qt::KeyboardModifiers modifiers) {
  if (!Events.OnStatus) return;
  const TFloatPoint snapped = SnapToGrid(ToDrawing(pagePixel), modifiers);
  const QString x =
      QStringLiteral("X: ") + LengthText(snapped.X - PageData->OriginX, PageData->Scale);
  const QString y =
      QStringLiteral("Y: ") + LengthText(snapped.Y - PageData->OriginY, PageData->Scale);
  QString third, fourth;
  if (LeftDown || Building) DragReadout(snapped, third, fourth);
  const QPoint point = ToPagePixels(snapped) - ScrollPosition();
  Events.OnStatus(*this, x, y, third, fourth, point, Zoom());
}

void TEditor::mousePressEvent(QMouseEvent* event) {
  FollowToolMode();
  LastGlobalPointer = event->globalPosition().toPoint();
  LastModifiers = event->modifiers();
  if (event->button() == Qt::MiddleButton) {
    Panning = true;
    PanStartGlobal = LastGlobalPointer;
    PanStartScroll = ScrollPosition();
    return;
  }
  if (event->button() == Qt::RightButton) {
    if (LeftDown) return;
    TTool& tool = CurrentTool();
    // The crosshair would stay behind the element that the right button finishes.
    if (tool.Building()) HideCrosshair();
    tool.RightPress(event->position(), event->modifiers());
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  if (IgnoreNextPress) {
    IgnoreNextPress = false;
    return;
  }
  PressLeft(*event);
}

void TEditor::PressLeft(QMouseEvent& event) {
  TTool& tool = CurrentTool();
  if (tool.PressStartsDrag()) {
    LeftDown = true;
    PressPagePixel = event.position();
    PressPoint = SnapToGrid(ToDrawing(event.position()), event.modifiers());
  }
  // The crosshair would be drawn over by a new element's preview.
  const bool crosshair = ShowsCrosshair();
  if (crosshair) HideCrosshair();
  tool.Press(event.position(), event.modifiers());
  if (crosshair) UpdateCrosshair(event.position(), event.modifiers());
}

void TEditor::mouseMoveEvent(QMouseEvent* event) {
  FollowToolMode();
  LastGlobalPointer = event->globalPosition().toPoint();
  LastModifiers = event->modifiers();
  LeftDown = event->buttons() & Qt::LeftButton;
  if (Panning) {
    // Measured in screen pixels: the canvas itself moves under the pointer while panning.
    ++OwnScrolling;
    SetScrollPosition(PanStartScroll - (LastGlobalPointer - PanStartGlobal));
    --OwnScrolling;
    FireRulersChanged(true, true);
    return;
  }
  TTool& tool = CurrentTool();
  if (ShowsCrosshair()) UpdateCrosshair(event->position(), event->modifiers());
  // A release that went elsewhere (a dialog opened meanwhile) still ends the drag.
  if (tool.Holding() && tool.PressStartsDrag() && !LeftDown)
    tool.Release(event->position(), event->modifiers());
  if (LeftDown)
    tool.Move(event->position(), event->modifiers());
  else
    tool.Hover(event->position(), event->modifiers());
  SendStatus(event->position(), event->modifiers());
  if (KeepsScrolling()) AutoScroll(event->position().toPoint());
}

void TEditor::mouseReleaseEvent(QMouseEvent* event) {
  LastGlobalPointer = event->globalPosition().toPoint();
  if (event->button() == Qt::MiddleButton) Panning = false;
  if (event->button() != Qt::LeftButton) return;
  if (!LeftDown) return;
  LeftDown = false;
  CurrentTool().Release(event->position(), event->modifiers());
}

void TEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  LastGlobalPointer = event->globalPosition().toPoint();
  // Quick clicks of the drawing tools are clicks each: a second point, another dot.
  if (!CurrentTool().DoubleClick(event->position(), event->button(), event->modifiers()))
    mousePressEvent(event);
}

void TEditor::keyPressEvent(QKeyEvent* event) {
  if (!PageKey(*event)) QWidget::keyPressEvent(event);
}

bool TEditor::PageKey(const QKeyEvent& event) {
  // Keys would change what is being dragged under the user's hand.
  if (LeftDown) return true;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (CurrentTool().Key(event.key(), modifiers)) return true;
  const bool keypad = modifiers & Qt::KeypadModifier;
  switch (event.key()) {
  case Qt::Key_Plus:
    if (!keypad) return false;
    ZoomInStep();
    return true;
  case Qt::Key_Minus:
    if (!keypad) return false;
    ZoomOutStep();
    return true;
  case Qt::Key_F5:
    ZoomPage();
    return true;
  case Qt::Key_F6:
    ZoomElements();
    return true;
  case Qt::Key_F7:
    ZoomSelection();
    return true;
  case Qt::Key_Tab:
  case Qt::Key_Backtab: {
    // A Tab that selects nothing is left to the container.
    const bool backwards = event.key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
    return CycleSelection(backwards, modifiers & Qt::ControlModifier);
  }
  case Qt::Key_Delete:
    EditCommands.DeleteSelection();
    return true;
  case Qt::Key_Escape:
    FinishTool();
    return true;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    if (!(modifiers & Qt::AltModifier)) return false;
    ShowProperties(QCursor::pos());
    return true;
  case Qt::Key_Left:
  case Qt::Key_Right:
  case Qt::Key_Up:
  case Qt::Key_Down:
    // With a selection or picked magnetic lines the arrows move them; else the page moves
    // the way the arrow points.
    if (HasSelection() || Magnets.Any(*PageData))
      EditCommands.MoveSelectionByKey(event.key(), modifiers);
    else
      ScrollBy(-ArrowKeyDirection(event.key()) * TScrollBoxEx::ScrollStep);
    return true;
  default:
    return false;
  }
}
