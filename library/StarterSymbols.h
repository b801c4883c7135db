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

// The symbols Velto ships with, drawn in the styles of IEC 60617 (with the US forms people
// look for): every one a component with its identifier prefix, a letter code of
// IEC 81346-2, and its pins ending on the 1 mm grid. Each pin end is a connection point; the
// centres and handles of circles connect too, and lie on the grid as well. Coils of relays
// and contactors are parents, their contacts their children.
std::vector<TStarterPage> BuildStarterPages(int language);
