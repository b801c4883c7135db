// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ToolTable.h"

#include <span>

struct TUiText;

// The buttons of the mode tool bar, from top to bottom: the rows of the tool table that
// have one (tag, tool, picture, hint and the two help lines of the status bar).
using TModeButton = TToolRow;
std::span<const TModeButton> ModeButtons();

// The kinds of dimension the dimension button offers, with their pictures.
struct TDimensionKind {
  int Kind; // 0 standard, 1 radial, 2 diameter, 3 angle
  const char* Icon;
  const TUiText& Caption;
};
std::span<const TDimensionKind> DimensionKinds();
