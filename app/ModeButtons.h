// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ToolMode.h"

#include <span>

struct TUiText;

// One button of the mode tool bar: its tag, the tool it chooses, its picture, its hint and
// the two help lines of the status bar (the zoom tool has no second line).
struct TModeButton {
  int Tag;
  TToolMode Tool;
  const char* Icon; // resource path
  const TUiText& Hint;
  const TUiText& FirstHelp;
  const TUiText* SecondHelp;
};

// The buttons from top to bottom.
std::span<const TModeButton> ModeButtons();
// The button of a tool, if it has one (the placing tool has none).
const TModeButton* ModeButtonOf(TToolMode tool);

// The kinds of dimension the dimension button offers, with their pictures.
struct TDimensionKind {
  int Kind; // 0 standard, 1 radial, 2 diameter, 3 angle
  const char* Icon;
  const TUiText& Caption;
};
std::span<const TDimensionKind> DimensionKinds();
