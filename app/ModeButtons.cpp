// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModeButtons.h"

#include "ToolTexts.h"

namespace {
// The four kinds in the order the dimension button's menu lists them; each Kind is the number
// TModeToolBar::SetDimensionKind looks for and then stores in the editor settings.
const TDimensionKind Kinds[] = {
    {0, ":/icons/tool_dimension.svg", txDimensionStandard},
    {1, ":/icons/tool_dimension_radial.svg", txDimensionRadial},
    {2, ":/icons/tool_dimension_diameter.svg", txDimensionDiameter},
    {3, ":/icons/tool_dimension_angle.svg", txDimensionAngle},
};
} // namespace

std::span<const TModeButton> ModeButtons() {
  return StandardTools().Buttons();
}

std::span<const TDimensionKind> DimensionKinds() {
  return Kinds;
}
