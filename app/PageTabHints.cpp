// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageTabHints.h"

#include <QMouseEvent>
#include <QTabBar>
#include <QToolTip>

// The filter's parent is the tab bar, so both are deleted together; mouse tracking delivers
// MouseMove without a button held.
TPageTabHints::TPageTabHints(QTabBar& tabs, std::function<QString(int)> description)
    : QObject(&tabs), Tabs(tabs), Description(std::move(description)) {
  Tabs.setMouseTracking(true);
  Tabs.installEventFilter(this);
}

bool TPageTabHints::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &Tabs) return false;
  switch (event->type()) {
  case QEvent::MouseMove:
    // tabAt gives -1 between and beyond the tabs, which hides the balloon.
    PointerAt(Tabs.tabAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
    break;
  case QEvent::Leave:
    Hide();
    break;
  case QEvent::MouseButtonPress:
    // Shown stays as it is, so the balloon does not return until the pointer enters another tab.
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) QToolTip::hideText();
    break;
  case QEvent::ToolTip:
    return true; // the balloon above is the tabs' only hint
  default:
    break;
  }
  return false;
}

void TPageTabHints::PointerAt(int index) {
  // Moves within one tab keep the first balloon: one balloon per entry.
  if (index == Shown) return;
  Shown = index;
  const QString text = index >= 0 ? Description(index) : QString();
  if (text.isEmpty()) {
    QToolTip::hideText();
    return;
  }
  const QPoint anchor = Tabs.tabRect(index).topRight() - QPoint(16, 0);
  QToolTip::showText(Tabs.mapToGlobal(anchor), text, &Tabs);
}

void TPageTabHints::Hide() {
  // Resetting Shown lets a return to the same tab show its balloon again.
  Shown = -1;
  QToolTip::hideText();
}
