// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"
#include "Element.h"
#include "PenWidthChange.h"

#include <functional>
#include <qnamespace.h>

class TEditPrompts;
class TToolPage;

// The editing commands on a page's selection, run by the main window's menus, the page's
// context menus and keys. Each records the page for undo first, repaints only the elements
// it changes and keeps the handles and the window's enabling (the change event) up to date,
// all through the page interface, so that they run without a widget. The dialogs some of
// them need are asked through the prompts the page was given.
//
// A new command is a function here, a row in the window's command table and one Bind in its
// command class (see DEVELOPERS.md).
class TSelectionCommands {
public:
  // Without prompts the commands that need a dialog do nothing.
  TSelectionCommands(TToolPage& page, TEditPrompts* prompts) : Page(page), Prompts(prompts) {}
  TSelectionCommands(const TSelectionCommands&) = delete;
  TSelectionCommands& operator=(const TSelectionCommands&) = delete;

  // All but Align, DissolveComponents, the colour, pen-width, dimension and node commands do
  // nothing while the left button is down.
  // Turns the selection clockwise about the middle of its box; repeated turns keep the point.
  void RotateBy(double degrees);
  // Asks for the angle ("Drehen um ... °", -360 to 360, the last angle given).
  void RotateDialog();
  // Scales the selection about the top-left corner of its box.
  void ScaleSelection(double percent);
  // Asks for the percentage ("Skalieren auf ... %", 20 to 500, the last one given).
  void ScaleDialog();
  void MirrorHorizontally();
  void MirrorVertically();
  // 1 tops, 2 bottoms, 3 left edges, 4 right edges, 5 horizontal middles, 6 vertical middles.
  void Align(int kind);
  void BringToFront();
  void SendToBack();
  void GroupSelection();
  void UngroupSelection();
  // Turns every selected component back into the elements of its body.
  void DissolveComponents();
  // Deletes the selected elements but those whose existence is locked, and the picked
  // magnetic lines.
  void DeleteSelection();
  void SelectAll();
  // The next (backwards: the previous) element of the edit layer becomes the only one
  // selected; false when there is none.
  bool SelectNext(bool backwards);
  // Moves the selection one grid step, or one unit with Ctrl or grid snap off, unless it
  // would leave the page; without a selection the picked magnetic lines. `direction` is
  // one of Qt::Key_Left, _Right, _Up, _Down.
  void MoveSelectionByKey(int direction, Qt::KeyboardModifiers modifiers = {});
  // Asks for a colour and gives it to the selection.
  void RecolorSelection();
  void RecolorSelection(TColor color);
  void AdjustPenWidth(const TPenWidthChange& change);
  void FixDimensions();
  void UnfixDimensions();
  // The node commands act on a node of an element of the page, as the node menu found it;
  // nothing when the element or the node has gone meanwhile.
  void RemoveNode(TElement* element, int node);
  void CutAtNode(TElement* element, int node);
  void SnapNodesToGrid(TElement* element, int node);

  bool HasSelection() const;

private:
  // An editing command on the selection: records the page, hides the handles, repaints the
  // selected elements before and after `change` and shows the handles again.
  enum TEditFlags { efNone = 0, efKeepCentre = 1, efSizeHandlesOnly = 2, efNoChange = 4 };
  void EditSelection(const std::function<void()>& change, int flags = efNone);
  void InvalidateSelection();
  // Invalidates the element and, for a component of the parent-child view, its family.
  void InvalidateWithRelations(const TElement& element);
  // The centre of rotating and mirroring.
  TFloatPoint TurnCentre();
  bool OnPage(const TElement* element) const;
  // The element when it is still on the page and has the node.
  TElement* NodeTarget(TElement* element, int node) const;

  TToolPage& Page;
  TEditPrompts* Prompts;
};
