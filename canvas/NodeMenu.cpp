// SPDX-License-Identifier: GPL-3.0-or-later
#include "NodeMenu.h"

#include "EditTexts.h"
#include "Editor.h"
#include "ElementSettings.h"
#include "NodeEdit.h"

// The actions' handlers read Element and Node when triggered, not when connected, so Prepare must
// run for the clicked node before the menu shows; before that Element is null.
TNodeMenu::TNodeMenu(TEditor& page) : QMenu(&page) {
  const int language = ElementSettings().Language;
  RemoveNode = addAction(UiText(txNodeRemove, language));
  CutLine = addAction(UiText(txNodeCutLine, language));
  SnapToGrid = addAction(UiText(txNodesToGrid, language));
  connect(RemoveNode, &QAction::triggered, this,
          [this, &page] { page.Commands().RemoveNode(Element, Node); });
  connect(CutLine, &QAction::triggered, this,
          [this, &page] { page.Commands().CutAtNode(Element, Node); });
  connect(SnapToGrid, &QAction::triggered, this,
          [this, &page] { page.Commands().SnapNodesToGrid(Element, Node); });
}

void TNodeMenu::Prepare(TElement& element, int node) {
  Element = &element;
  Node = node;
  // Removal is offered only while the element has more nodes than its minimum, so removing one
  // never drops it below that count.
  RemoveNode->setEnabled(NodeCount(element) > MinimumNodes(element));
  // Cutting is shown only on polylines; CanCutAt alone decides whether it is enabled.
  CutLine->setVisible(element.Kind == ekPolyline);
  CutLine->setEnabled(CanCutAt(element, node));
}
