// SPDX-License-Identifier: GPL-3.0-or-later
#include "RulerLineDrag.h"

#include "MagnetLineCommands.h"
#include "PageData.h"
#include "ToolPage.h"

// Nothing while the lines cannot be edited; the pointer is snapped to the grid, and a horizontal
// line takes the snapped Y, a vertical one X.
void TRulerLineDrag::Over(TMagnetAxis axis, QPointF pointer, Qt::KeyboardModifiers modifiers) {
  if (!TMagnetLineCommands::Editable()) return;
  const TPageMapping mapping = Page.Mapping();
  const TFloatPoint at = Page.SnapToGrid(mapping.ToDrawing(pointer), modifiers);
  const float position = axis == TMagnetAxis::Horizontal ? at.Y : at.X;
  // The same position over the page again needs no repaint.
  if (Axis && OverPage && Preview.Position == position) return;
  Axis = axis;
  OverPage = true;
  const TPageData& page = Page.Page();
  Preview.Axis = axis;
  Preview.Position = position;
  Preview.Mapping = mapping;
  Preview.Page = mapping.PageRect(page.Width, page.Height);
  Page.UpdateOverlay(Preview);
}

void TRulerLineDrag::Left() {
  OverPage = false;
  Page.HideOverlay(Preview);
}

std::optional<float> TRulerLineDrag::Position() const {
  if (!Axis || !OverPage) return std::nullopt;
  return Preview.Position;
}

bool TRulerLineDrag::End(bool onPage) {
  // Read before Left clears it.
  const bool over = OverPage;
  Left();
  const std::optional<TMagnetAxis> axis = Axis;
  // Reset whatever follows, so the next drag starts afresh.
  Axis.reset();
  if (!axis || !onPage || !over || !TMagnetLineCommands::Editable()) return false;
  // A position outside the page adds nothing.
  if (!MagnetLineOnPage(Page.Page(), *axis, Preview.Position)) return false;
  TMagnetLineCommands lines(Page);
  lines.Add(*axis, Preview.Position);
  // The line at the end of the axis's list is highlighted after Add.
  lines.Highlight({*axis, MagnetLines(Page.Page(), *axis).size() - 1});
  return true;
}
