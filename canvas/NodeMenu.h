// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

class TEditor;
class TElement;

// The menu a right click on a node of a selected polyline or polygon opens.
class TNodeMenu : public QMenu {
public:
  explicit TNodeMenu(TEditor& page);

  QAction* RemoveNode;
  QAction* CutLine;
  QAction* SnapToGrid;

  // The node the menu acts on; enables and shows the items it allows.
  void Prepare(TElement& element, int node);
  TElement* Element = nullptr;
  int Node = -1;
};
