// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeButtons.h"

#include "ToolTexts.h"

#include <algorithm>

namespace {
const TModeButton Buttons[] = {
    {0, tmStandard, ":/icons/tool_standard.svg", txToolStandard, txHelpStandard, &txKeysStandard},
    {2, tmRectangle, ":/icons/tool_rectangle.svg", txToolRectangle, txHelpRectangle,
     &txKeysRectangle},
    {3, tmCircle, ":/icons/tool_circle.svg", txToolCircle, txHelpCircle, &txKeysCircle},
    {11, tmSpecialForm, ":/icons/tool_sonderform.svg", txToolSpecialForm, txHelpSpecialForm,
     &txKeysSpaceOnly},
    {4, tmPolygon, ":/icons/tool_polygon.svg", txToolPolygon, txHelpPolygon, &txKeysLines},
    {5, tmLines, ":/icons/tool_line.svg", txToolLine, txHelpLine, &txKeysLines},
    {12, tmBezier, ":/icons/tool_bezier.svg", txToolBezier, txHelpBezier, &txKeysGridOnly},
    {13, tmDimension, ":/icons/tool_dimension.svg", txToolDimension, txHelpDimension,
     &txKeysGridOnly},
    {8, tmConnectionDot, ":/icons/tool_connectiondot.svg", txToolConnectionDot, txHelpConnectionDot,
     &txKeysSpaceOnly},
    {6, tmText, ":/icons/tool_text.svg", txToolText, txHelpText, &txKeysSpaceOnly},
    {10, tmTextRect, ":/icons/tool_textrect.svg", txToolTextRect, txHelpTextRect, &txKeysSpaceOnly},
    {9, tmBitmap, ":/icons/tool_bitmap.svg", txToolBitmap, txHelpBitmap, &txKeysSpaceOnly},
    {7, tmZoom, ":/icons/tool_zoom.svg", txToolZoom, txHelpZoom, nullptr},
    {14, tmMeasure, ":/icons/tool_measure.svg", txToolMeasure, txHelpMeasure, &txKeysGridOnly},
};

const TDimensionKind Kinds[] = {
    {0, ":/icons/tool_dimension.svg", txDimensionStandard},
    {1, ":/icons/tool_dimension_radial.svg", txDimensionRadial},
    {2, ":/icons/tool_dimension_diameter.svg", txDimensionDiameter},
    {3, ":/icons/tool_dimension_angle.svg", txDimensionAngle},
};
} // namespace

std::span<const TModeButton> ModeButtons() {
  return Buttons;
}

const TModeButton* ModeButtonOf(TToolMode tool) {
  const auto found =
      std::find_if(std::begin(Buttons), std::end(Buttons),
                   [tool](const TModeButton& button) { return button.Tool == tool; });
  return found == std::end(Buttons) ? nullptr : &*found;
}

std::span<const TDimensionKind> DimensionKinds() {
  return Kinds;
}
