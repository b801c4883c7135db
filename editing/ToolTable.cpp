// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolTable.h"

#include "DimensionTool.h"
#include "DrawTool.h"
#include "GeneratedShapeTool.h"
#include "MeasureTool.h"
#include "PlacingTool.h"
#include "SelectTool.h"
#include "TextTool.h"
#include "ToolTexts.h"
#include "ZoomTool.h"

#include <algorithm>

namespace {
// The tool of a mode whose tool is still to be written: presses do nothing, and Esc or the
// right button go back to the standard tool.
class TUnwrittenTool : public TTool {
public:
  // Made for any mode whose row is missing or has no factory.
  explicit TUnwrittenTool(TToolPage& page) : Page(page) {}
  void Press(QPointF, Qt::KeyboardModifiers) override {}
  void Finish() override { Page.ToolFinished(); }

private:
  TToolPage& Page;
};

// Every mode built this way gets a new T bound to the page.
template <typename T> TToolFactory Making() {
  return [](TToolPage& page) { return std::make_unique<T>(page); };
}

// All drawing modes share TDrawTool; the captured mode tells it which element to draw.
TToolFactory Drawing(TToolMode mode) {
  return [mode](TToolPage& page) { return std::make_unique<TDrawTool>(page, mode); };
}
} // namespace

// Buttons are the leading rows up to the first row with a negative Tag. A row with Tag 0 or more
// that comes after that point is left out, which is why Set keeps rows with buttons together at
// the top.
std::span<const TToolRow> TToolTable::Buttons() const {
  const auto end =
      std::find_if(Table.begin(), Table.end(), [](const TToolRow& row) { return row.Tag < 0; });
  return {Table.data(), static_cast<size_t>(end - Table.begin())};
}

// The first row for the mode, or null when the table has none.
const TToolRow* TToolTable::Find(TToolMode tool) const {
  const auto found = std::find_if(Table.begin(), Table.end(),
                                  [tool](const TToolRow& row) { return row.Tool == tool; });
  return found == Table.end() ? nullptr : &*found;
}

// A row for a mode already in the table replaces that row where it stands. A new row with Tag 0 or
// more goes straight after the last button row; any other new row is appended. With 14 button rows
// followed by the placing row, a new button row lands at index 14, ahead of the placing row.
void TToolTable::Set(TToolRow row) {
  const auto found = std::find_if(Table.begin(), Table.end(),
                                  [&](const TToolRow& each) { return each.Tool == row.Tool; });
  if (found != Table.end()) {
    *found = std::move(row);
    return;
  }
  // Rows with buttons stay together at the top.
  const auto at =
      row.Tag >= 0 ? Table.begin() + static_cast<std::ptrdiff_t>(Buttons().size()) : Table.end();
  Table.insert(at, std::move(row));
}

// A missing row and a row without a factory both give a tool whose presses do nothing and whose
// Finish returns to the standard tool.
std::unique_ptr<TTool> TToolTable::Make(TToolMode tool, TToolPage& page) const {
  const TToolRow* row = Find(tool);
  if (row && row->Make) return row->Make(page);
  return std::make_unique<TUnwrittenTool>(page);
}

// The table is built once, on the first call, and is shared by every later caller. The order of
// the rows is the order Buttons returns, which is not the order of the Tag values: the
// special-form row, with Tag 11, comes between circle (3) and polygon (4). The bitmap and zoom
// rows set no Crosshair, and the zoom row sets no SecondHelp.
const TToolTable& StandardTools() {
  static const TToolTable table({
      {.Tool = tmStandard,
       .Tag = 0,
       .Icon = ":/icons/tool_standard.svg",
       .Hint = &txToolStandard,
       .FirstHelp = &txHelpStandard,
       .SecondHelp = &txKeysStandard,
       .Pointer = TPointer::Arrow,
       .Make = Making<TSelectTool>()},
      {.Tool = tmRectangle,
       .Tag = 2,
       .Icon = ":/icons/tool_rectangle.svg",
       .Hint = &txToolRectangle,
       .FirstHelp = &txHelpRectangle,
       .SecondHelp = &txKeysRectangle,
       .Pointer = TPointer::Rectangle,
       .Crosshair = true,
       .Make = Drawing(tmRectangle)},
      {.Tool = tmCircle,
       .Tag = 3,
       .Icon = ":/icons/tool_circle.svg",
       .Hint = &txToolCircle,
       .FirstHelp = &txHelpCircle,
       .SecondHelp = &txKeysCircle,
       .Pointer = TPointer::Circle,
       .Crosshair = true,
       .Make = Drawing(tmCircle)},
      {.Tool = tmSpecialForm,
       .Tag = 11,
       .Icon = ":/icons/tool_sonderform.svg",
       .Hint = &txToolSpecialForm,
       .FirstHelp = &txHelpSpecialForm,
       .SecondHelp = &txKeysSpaceOnly,
       .Pointer = TPointer::SpecialForm,
       .Crosshair = true,
       .Make = Making<TSpecialFormTool>()},
      {.Tool = tmPolygon,
       .Tag = 4,
       .Icon = ":/icons/tool_polygon.svg",
       .Hint = &txToolPolygon,
       .FirstHelp = &txHelpPolygon,
       .SecondHelp = &txKeysLines,
       .Pointer = TPointer::Polygon,
       .Crosshair = true,
       .Make = Drawing(tmPolygon)},
      {.Tool = tmLines,
       .Tag = 5,
       .Icon = ":/icons/tool_line.svg",
       .Hint = &txToolLine,
       .FirstHelp = &txHelpLine,
       .SecondHelp = &txKeysLines,
       .Pointer = TPointer::None,
       .Crosshair = true,
       .Make = Drawing(tmLines)},
      {.Tool = tmBezier,
       .Tag = 12,
       .Icon = ":/icons/tool_bezier.svg",
       .Hint = &txToolBezier,
       .FirstHelp = &txHelpBezier,
       .SecondHelp = &txKeysGridOnly,
       .Pointer = TPointer::None,
       .Crosshair = true,
       .Make = Drawing(tmBezier)},
      {.Tool = tmDimension,
       .Tag = 13,
       .Icon = ":/icons/tool_dimension.svg",
       .Hint = &txToolDimension,
       .FirstHelp = &txHelpDimension,
       .SecondHelp = &txKeysGridOnly,
       .Pointer = TPointer::None,
       .Crosshair = true,
       .Make = Making<TDimensionTool>()},
      {.Tool = tmConnectionDot,
       .Tag = 8,
       .Icon = ":/icons/tool_connectiondot.svg",
       .Hint = &txToolConnectionDot,
       .FirstHelp = &txHelpConnectionDot,
       .SecondHelp = &txKeysSpaceOnly,
       .Pointer = TPointer::None,
       .Crosshair = true,
       .Make = Drawing(tmConnectionDot)},
      {.Tool = tmText,
       .Tag = 6,
       .Icon = ":/icons/tool_text.svg",
       .Hint = &txToolText,
       .FirstHelp = &txHelpText,
       .SecondHelp = &txKeysSpaceOnly,
       .Pointer = TPointer::Text,
       .Crosshair = true,
       .Make = Making<TTextTool>()},
      {.Tool = tmTextRect,
       .Tag = 10,
       .Icon = ":/icons/tool_textrect.svg",
       .Hint = &txToolTextRect,
       .FirstHelp = &txHelpTextRect,
       .SecondHelp = &txKeysSpaceOnly,
       .Pointer = TPointer::TextRect,
       .Crosshair = true,
       .Make = Drawing(tmTextRect)},
      {.Tool = tmBitmap,
       .Tag = 9,
       .Icon = ":/icons/tool_bitmap.svg",
       .Hint = &txToolBitmap,
       .FirstHelp = &txHelpBitmap,
       .SecondHelp = &txKeysSpaceOnly,
       .Pointer = TPointer::Bitmap,
       .Make = Making<TBitmapTool>()},
      {.Tool = tmZoom,
       .Tag = 7,
       .Icon = ":/icons/tool_zoom.svg",
       .Hint = &txToolZoom,
       .FirstHelp = &txHelpZoom,
       .Pointer = TPointer::Zoom,
       .Make = Making<TZoomTool>()},
      {.Tool = tmMeasure,
       .Tag = 14,
       .Icon = ":/icons/tool_measure.svg",
       .Hint = &txToolMeasure,
       .FirstHelp = &txHelpMeasure,
       .SecondHelp = &txKeysGridOnly,
       .Pointer = TPointer::None,
       .Crosshair = true,
       .Make = Making<TMeasureTool>()},
      // Set by paste and duplicate, never by a button; it keeps whatever pointer there is.
      {.Tool = tmPlacing, .Pointer = std::nullopt, .Make = Making<TPlacingTool>()},
  });
  // Callers get a reference to the one static table.
  return table;
}
