// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <qnamespace.h>

// Which way an arrow key points on the page, y down: (-1, 0) for left and so on; (0, 0) for
// any other key. Scrolling, nudging the selection and moving magnetic lines all follow it.
inline QPoint ArrowKeyDirection(int key) {
  switch (key) {
  case Qt::Key_Left:
    return {-1, 0};
  case Qt::Key_Right:
    return {1, 0};
  case Qt::Key_Up:
    return {0, -1};
  case Qt::Key_Down:
    return {0, 1};
  default:
    return {};
  }
}
