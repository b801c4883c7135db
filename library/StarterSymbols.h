// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"
#include "UiText.h"

#include <vector>

// One page of the starter library: its name and its components, in the order the panel
// shows them. Children of a parent follow their parent.
struct TStarterPage {
  const TUiText& Name;
  TElementList Components;
};

// The symbols Velto ships with, drawn in the common styles of circuit diagrams: every one
// an automatically numbered component with its identifier prefix, its pins ending on the
// 1 mm grid, each pin end a connection point and no other point of the symbol one.
std::vector<TStarterPage> BuildStarterPages(int language);
