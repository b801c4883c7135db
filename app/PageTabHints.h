// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QTabBar;

// Shows a page's extended description in a hint balloon while the pointer is on its tab:
// once per entry into a tab, anchored 16 pixels left of the tab's top right corner.
class TPageTabHints : public QObject {
public:
  // `description` gives the description of the page at a tab index.
  TPageTabHints(QTabBar& tabs, std::function<QString(int)> description);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void PointerAt(int index);
  void Hide();

  QTabBar& Tabs;
  std::function<QString(int)> Description;
  int Shown = -1; // the tab the pointer entered last, -1 outside the tabs
};
