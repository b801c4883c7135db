// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <functional>

class TEditor;

// The element property dialogs, one for each family of kinds.
enum class TPropertyDialog {
  Line,        // open polylines, legacy lines, Bezier curves
  Text,        // text labels
  Component,   // components
  Picture,     // bitmaps: the picture is replaced
  TextRect,    // text rectangles
  Contact,     // contacts
  Dimension,   // dimensions
  OutlineFill, // circles, rectangles, polygons, connection dots
};
constexpr int PropertyDialogCount = 8;

TPropertyDialog PropertyDialogFor(TElementKind kind);

// Opens a property dialog for the element of the page. The dialogs belong to the program, not
// to a page: whoever creates them enters how each is opened; a dialog not entered is not
// opened.
using TOpenProperties = std::function<void(TEditor& page, TElement& element)>;
TOpenProperties& PropertyDialog(TPropertyDialog dialog);
