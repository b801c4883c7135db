// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <functional>

// A status-bar text that turns red under the pointer when it can be clicked.
class THoverLabel : public QLabel {
public:
  explicit THoverLabel(QWidget* parent = nullptr);

  // Set: the text reacts to the pointer and a left click calls it.
  std::function<void()> OnClick;

protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void SetHot(bool hot);
};
