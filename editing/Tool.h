// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QString>
#include <qnamespace.h>

class TConnectionMarkers;

// A tool of the page canvas: what the mouse and the keys do on a page while it is chosen.
//
// The canvas holds one tool per tool mode, made from the mode's row of the tool table
// (ToolTable.h) when the mode is first used, and passes the current tool the pointer in the
// page's device pixels. A tool speaks to the page only through TToolPage, so that it runs
// and is tested without a widget. What all tools share stays with the canvas: panning with
// the middle button, auto-scrolling, the crosshair of the rows that ask for it, the status
// texts, the view keys.
class TTool {
public:
  virtual ~TTool() = default;

  // The left button went down.
  virtual void Press(QPointF pointer, Qt::KeyboardModifiers modifiers) = 0;
  // The pointer moved with the left button down, after a press that started a drag.
  virtual void Move(QPointF pointer, Qt::KeyboardModifiers modifiers) { Hover(pointer, modifiers); }
  // The left button came up after a press that started a drag.
  virtual void Release(QPointF /*pointer*/, Qt::KeyboardModifiers /*modifiers*/) {}
  // The pointer moved with no button down.
  virtual void Hover(QPointF /*pointer*/, Qt::KeyboardModifiers /*modifiers*/) {}
  // The right button went down; by default it ends what the tool does.
  virtual void RightPress(QPointF /*pointer*/, Qt::KeyboardModifiers /*modifiers*/) { Finish(); }
  // A double click; false leaves it to count as a second press.
  virtual bool DoubleClick(QPointF /*pointer*/, Qt::MouseButton /*button*/,
                           Qt::KeyboardModifiers /*modifiers*/) {
    return false;
  }
  // A key while the tool is chosen; false leaves it to the page.
  virtual bool Key(int /*key*/, Qt::KeyboardModifiers /*modifiers*/) { return false; }
  // Esc, or the right button: ends what is under way, or else the tool itself, when it asks
  // the page for the standard tool (TToolPage::ToolFinished).
  virtual void Finish() = 0;

  // The tool was chosen.
  virtual void Chosen() {}
  // The page's selection or content changed under the tool; `chosen` when it is the page's
  // current tool, whose read-outs in the status bar follow the change at once.
  virtual void PageChanged(bool /*chosen*/) {}

  // The third and fourth status texts of a drag or a building under way; false leaves the
  // page's own: the offset from the press point.
  virtual bool Readout(QString& /*third*/, QString& /*fourth*/) const { return false; }
  // A multi-click element is being built: the main window locks its controls meanwhile.
  virtual bool Building() const { return false; }
  // The page's last element is being created and a preview stands for it: painting and
  // connection snapping leave it out.
  virtual bool Creating() const { return Building(); }
  // A drag under way holds on to elements of the page: commands that would take them away
  // wait.
  virtual bool Holding() const { return false; }
  // A press starts a drag that lasts until the release; placing is done with its press.
  virtual bool PressStartsDrag() const { return true; }
  // The connection markers the tool shows, if any.
  virtual const TConnectionMarkers* Markers() const { return nullptr; }
};
