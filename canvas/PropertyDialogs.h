// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <array>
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

// Opens a property dialog for the element of the page.
using TOpenProperties = std::function<void(TEditor& page, TElement& element)>;

// How each dialog opens. The dialogs belong to the program, not to a page: the window that
// makes them fills this in and hands it to its page canvases and its library panel
// (TCanvasServices). A dialog not entered is not opened.
struct TPropertyDialogs {
  std::array<TOpenProperties, PropertyDialogCount> Open;

  TOpenProperties& operator[](TPropertyDialog dialog) { return Open[size_t(dialog)]; }
  const TOpenProperties& operator[](TPropertyDialog dialog) const { return Open[size_t(dialog)]; }
};
