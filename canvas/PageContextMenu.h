// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

class TEditor;

// The menu a right click opens on a page in the standard tool. The page runs the editing
// and clipboard items itself; parent-child and library items are the program's to connect,
// as are their enabling, which it computes when the menu is about to show.
class TPageContextMenu : public QMenu {
public:
  explicit TPageContextMenu(TEditor& page);

  QAction* Properties;
  QAction* Cut;
  QAction* Copy;
  QAction* Paste;
  QAction* Duplicate;
  QAction* Delete;
  QAction* ToFront;
  QAction* ToBack;
  QAction* Rotate;
  QAction* Scale;
  QAction* MirrorHorizontal;
  QAction* MirrorVertical;
  QAction* Colorize;
  QAction* Group;
  QAction* Ungroup;
  QMenu* AssignParent;
  QMenu* ShowChilds;
  QAction* FixDimension;
  QAction* UnfixDimension;
  QAction* AddToLibrary;

  // Enables the editing items for the page's selection, properties also when an element is
  // under the pointer, and paste when the clipboard holds something to paste.
  void Prepare(bool elementUnderPointer);

  // Where the menu was opened, in screen pixels: the properties item edits what lies there.
  QPoint OpenedAt;

private:
  TEditor& Page;
};
