// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ToolMode.h"

#include <QObject>
#include <optional>

class QKeyEvent;
class QWheelEvent;
class TForm1;

// The keys and the wheel as the main window handles them itself, before its menus and
// controls see them, and the tidying up when the program is idle.
//
// Keys arrive at the window's surface first, whichever control has the focus. While a
// mouse action runs on the page every key is held back, menu shortcuts too, so that
// nothing changes the page under the pointer.
class TWindowInput : public QObject {
public:
  explicit TWindowInput(TForm1& window);
  ~TWindowInput() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // A mouse action runs, or placed elements hang on the pointer.
  bool TakesEveryKey(const QKeyEvent& event) const;
  bool HandleKey(QKeyEvent& event, bool press);
  bool HandleWheel(QObject* watched, QWheelEvent& event);
  void Idle();

  TForm1& Window;
  // The tool to return to when the space bar that chose the zoom tool is released.
  std::optional<TToolMode> SpaceTool;
};

// The left button is down: a drag, a rubber band or a placement is running.
bool MouseActionInProgress();
