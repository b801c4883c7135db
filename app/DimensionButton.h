// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>
#include <functional>

class QMenu;

// The dimension tool's button: a small triangle in its bottom-right corner opens the menu
// of dimension kinds, a click anywhere else chooses the tool.
class TDimensionButton : public QToolButton {
public:
  // Clicks this close to the bottom-right corner, the horizontal and the vertical distance
  // counted together, open the menu: a generous target for a triangle a few pixels wide.
  static constexpr int MenuZone = 15;

  TDimensionButton(QMenu& kinds, QWidget* parent = nullptr);

  bool InMenuZone(QPoint point) const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  QMenu& Kinds;
  bool Hot = false;
};
