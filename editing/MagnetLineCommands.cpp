// SPDX-License-Identifier: GPL-3.0-or-later
#include "MagnetLineCommands.h"

#include "ArrowKeys.h"
#include "EditorSettings.h"
#include "PageData.h"
#include "ToolPage.h"

// Reads the global editor settings, so the answer holds for every page alike.
bool TMagnetLineCommands::Editable() {
  const TEditorSettings& settings = EditorSettings();
  return !settings.MagnetLinesHidden && !settings.MagnetLinesFixed;
}

bool TMagnetLineCommands::AnyHighlighted() const {
  return Page.MagnetHighlight().Any(Page.Page());
}

// Repaints only the device strip around the line, not the page.
void TMagnetLineCommands::Invalidate(TMagnetAxis axis, float position) {
  Page.InvalidateRect(MagnetStrip(axis, position, Page.Mapping()));
}

void TMagnetLineCommands::InvalidateAll() {
  const TPageData& page = Page.Page();
  for (const TMagnetAxis axis : {TMagnetAxis::Horizontal, TMagnetAxis::Vertical})
    for (const float position : MagnetLines(page, axis))
      Invalidate(axis, position);
}

void TMagnetLineCommands::InvalidatePage() {
  const TPageData& page = Page.Page();
  Page.InvalidateRect(Page.Mapping().PageRect(page.Width, page.Height));
}

// The line is appended as given: neither its place on the page nor a duplicate position is
// checked.
void TMagnetLineCommands::Add(TMagnetAxis axis, float position) {
  Page.DeselectAll();
  Page.PushUndo();
  MagnetLines(Page.Page(), axis).push_back(position);
  Invalidate(axis, position);
  Page.FireChange();
}

// Clears every other flag before setting this one. Since the old highlight's positions are not
// kept, every line's strip is repainted.
void TMagnetLineCommands::Highlight(TMagnetLineRef line) {
  TMagnetHighlight& highlight = Page.MagnetHighlight();
  const TPageData& page = Page.Page();
  for (const TMagnetLineRef other : highlight.Lines(page))
    highlight.Set(page, other, false);
  highlight.Set(page, line, true);
  InvalidateAll();
  Page.FireChange();
}

// Repaints the highlighted strips before clearing, because after Clear no line reports itself as
// highlighted.
void TMagnetLineCommands::Unhighlight() {
  TMagnetHighlight& highlight = Page.MagnetHighlight();
  const TPageData& page = Page.Page();
  for (const TMagnetLineRef line : highlight.Lines(page))
    Invalidate(line.Axis, MagnetLines(page, line.Axis)[line.Index]);
  highlight.Clear();
}

// With recordUndo false the caller is expected to have recorded the undo step itself.
bool TMagnetLineCommands::DeleteHighlighted(bool recordUndo) {
  if (!AnyHighlighted()) return false;
  if (recordUndo) Page.PushUndo();
  TPageData& page = Page.Page();
  // The callback returns true for each line to remove and repaints it first, while its index still
  // names it.
  Page.MagnetHighlight().Remove(page, [&](TMagnetLineRef line, bool highlighted) {
    if (highlighted) Invalidate(line.Axis, MagnetLines(page, line.Axis)[line.Index]);
    return highlighted;
  });
  Page.FireChange();
  return true;
}

// An empty page returns before recording undo, so no empty undo step is left behind.
void TMagnetLineCommands::DeleteAll() {
  TPageData& page = Page.Page();
  if (page.HorizontalMagnetLines.empty() && page.VerticalMagnetLines.empty()) return;
  Page.PushUndo();
  // Repaints every strip before removal, while the positions still exist.
  InvalidateAll();
  Page.MagnetHighlight().Remove(page, [](TMagnetLineRef, bool) { return true; });
  Page.FireChange();
}

// Undo is recorded once, just before the first line that actually moves. A key with no arrow
// direction still returns true when lines are highlighted.
bool TMagnetLineCommands::MoveHighlighted(int key, Qt::KeyboardModifiers modifiers) {
  TPageData& page = Page.Page();
  const std::vector<TMagnetLineRef> lines = Page.MagnetHighlight().Lines(page);
  if (lines.empty()) return false;
  const bool fine = (modifiers & Qt::ControlModifier) || !EditorSettings().GridSnap;
  const float step = fine ? 1.f : static_cast<float>(page.GridPitch);
  const QPoint direction = ArrowKeyDirection(key);
  if (direction.isNull()) return true;
  // Left and right move the vertical lines, up and down the horizontal ones.
  const TMagnetAxis axis = direction.y() ? TMagnetAxis::Horizontal : TMagnetAxis::Vertical;
  // The sign of the direction's components picks which page bound the lines are checked against.
  const float way = float(direction.x() + direction.y());
  // Page sizes are multiplied by 10 to reach drawing units, as in MagnetLineOnPage.
  const float extent = (axis == TMagnetAxis::Horizontal ? page.Height : page.Width) * 10.f;
  bool recorded = false;
  for (const TMagnetLineRef line : lines) {
    if (line.Axis != axis) continue;
    const float position = MagnetLines(page, axis)[line.Index];
    // A line moves only while it stays a step inside. For example, with step 10 and a width of 10
    // (extent 100), Right moves a line at 50 to 60 but leaves one at 95. Left leaves a line at 5.
    const bool stays = way > 0 ? position < extent - step : position > step;
    if (!stays) continue;
    if (!recorded) Page.PushUndo();
    recorded = true;
    MoveLine(line, position + way * step);
  }
  if (recorded) Page.FireChange();
  return true;
}

void TMagnetLineCommands::MoveLine(TMagnetLineRef line, float position) {
  // A reference into the page's list, so both the old strip and the new strip are repainted.
  float& at = MagnetLines(Page.Page(), line.Axis)[line.Index];
  Invalidate(line.Axis, at);
  at = position;
  Invalidate(line.Axis, at);
}

// The setting is global and applies to every page, but only this page is repainted here.
void TMagnetLineCommands::ToggleHidden() {
  bool& hidden = EditorSettings().MagnetLinesHidden;
  hidden = !hidden;
  Page.DeselectAll();
  InvalidatePage();
}

void TMagnetLineCommands::ToggleFixed() {
  bool& fixed = EditorSettings().MagnetLinesFixed;
  fixed = !fixed;
  Page.DeselectAll();
  InvalidatePage();
}
