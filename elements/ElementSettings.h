// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DimensionStyle.h"
#include "TextFont.h"

#include <functional>

// The program settings and main-window options that element code reads while it creates,
// transforms and draws elements. The settings file fills them at start-up; until then they
// hold the program's start-up values.
struct TElementSettings {
  // 0 German, 1 English, 2 French: chooses the text of new text labels and text rectangles.
  int Language = 0;
  // Anti-aliased text on screen.
  bool TextAntiAliasing = true;
  // Fonts of new text labels, contacts, component values and component identifiers.
  TTextFont TextFont{QStringLiteral("Arial"), 40};
  TTextFont ContactFont{QStringLiteral("Arial"), 18};
  TTextFont ValueFont{QStringLiteral("Arial"), 24};
  TTextFont IdentifierFont{QStringLiteral("Arial"), 24};
  // The font of new text rectangles.
  TTextFont TextRectFont{QStringLiteral("Arial"), 40};
  // The look of new dimensions.
  TDimensionStyle DimensionStyle;
  // The main window's view options: crosses at the connection points of components, and
  // the tints of parents and children.
  bool ShowConnectionPoints = false;
  bool ShowParentChild = false;
  // The main window's option to show dimensions: hidden ones are neither drawn nor hit.
  bool ShowDimensions = true;
  // While the component editor is open contacts show their names.
  bool ComponentEditorOpen = false;
  // Set by the page editor while the user drags the handle of a standard dimension: the
  // dimension line then follows the handle instead of keeping its distance.
  bool DimensionHandleDrag = false;
  // Whether the Shift key is held while the user transforms elements; texts then keep
  // their orientation. Unset means the keyboard's state.
  std::function<bool()> ShiftHeld;
};

TElementSettings& ElementSettings();

// The Shift key state that text transforms follow.
bool ShiftKeyHeld();
