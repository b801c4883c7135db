// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// The width a window needs for its title to show whole in a title bar: the caption in the
// bold application font, plus room for the window manager's icon and buttons.
int TitleBarWidth(const QWidget& window);

// Widens every dialog that is about to show to the width its title needs, so that a narrow
// dialog ("Drehen um ... °") does not have its caption cut off by the window manager.
// Installed once on the application.
class TDialogTitleWidth : public QObject {
public:
  static void Install();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  using QObject::QObject;
};
