// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MagnetLines.h"

#include <qnamespace.h>

class TToolPage;

// What the user does with a page's magnetic lines, through the page interface: adding,
// picking, moving and deleting them, and hiding or fixing the lines of every page. Each
// change of the lines is recorded for undo first and repaints only the strips of the lines
// it touches.
class TMagnetLineCommands {
public:
  explicit TMagnetLineCommands(TToolPage& page) : Page(page) {}

  // The lines can be picked, moved and added: they are neither hidden nor fixed.
  static bool Editable();

  bool AnyHighlighted() const;
  // Appends a line at the position; the elements are deselected.
  void Add(TMagnetAxis axis, float position);
  // The line becomes the only highlighted one; every line is repainted.
  void Highlight(TMagnetLineRef line);
  void Unhighlight();
  // Deletes the highlighted lines; false, and nothing is recorded, when there are none.
  bool DeleteHighlighted(bool recordUndo = true);
  // Deletes every line of the page.
  void DeleteAll();
  // Moves the highlighted lines one grid step (one unit with Ctrl held or grid snap off)
  // the way the arrow `key` points: Left and Right move the vertical lines, Up and Down the
  // horizontal ones, each only while it stays a step inside the page. False when no line is
  // highlighted.
  bool MoveHighlighted(int key, Qt::KeyboardModifiers modifiers);
  // Puts the line at the position, repainting where it was and where it is.
  void MoveLine(TMagnetLineRef line, float position);
  void Invalidate(TMagnetAxis axis, float position);

  // Hiding or fixing the lines of every page deselects everything and repaints the page.
  void ToggleHidden();
  void ToggleFixed();

private:
  void InvalidateAll();
  void InvalidatePage();

  TToolPage& Page;
};
