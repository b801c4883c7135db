// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <functional>
#include <vector>

class TBemassung;
class TKontakt;
class TPixelBitmap;
class TPropertyPrompts;
class TText;
class TTextRect;
class TToolPage;

// Editing an element through its property dialog. The dialog is filled from the clicked
// element; when more of the dialog's kinds are selected, the user's changes are marked, and
// after OK the marked fields may go to all of them. Each edit the user confirms is one undo
// step; a cancelled one changes nothing. True when the user confirmed.

// The elements a dialog edits together: the selected elements of its kinds, also inside
// selected groups at any depth, but not inside components, whose parts are theirs.
std::vector<TElement*> SelectedOfKinds(const TElementList& elements,
                                       const std::function<bool(TElementKind)>& isKind);

// Open polylines, legacy lines and Bezier curves.
bool EditLineProperties(TToolPage& page, TElement& element, TPropertyPrompts& prompts);
// Circles, rectangles, polygons and every kind without a dialog of its own.
bool EditOutlineFillProperties(TToolPage& page, TElement& element, TPropertyPrompts& prompts);
// Text labels, and the font of contacts. The dialog's font becomes the preset of the text's
// kind.
bool EditTextProperties(TToolPage& page, TText& text, TPropertyPrompts& prompts);
// Text rectangles; the dialog shows its changes on the page while it is open and puts the
// rectangle back when cancelled. A rectangle the tool has just drawn (`justCreated`) is
// already recorded for undo with its creation.
bool EditTextRectProperties(TToolPage& page, TTextRect& rect, TPropertyPrompts& prompts,
                            bool justCreated = false);
// Dimensions.
bool EditDimensionProperties(TToolPage& page, TBemassung& dimension, TPropertyPrompts& prompts);
// The name and text of a contact; its font button edits the contact's font only.
bool EditContactProperties(TToolPage& page, TKontakt& contact, TPropertyPrompts& prompts);
// Loads another picture file into a bitmap, its box kept at the top-left corner and sized for
// the new picture. A file that is no readable picture is told and leaves the bitmap alone.
bool ReplacePicture(TToolPage& page, TPixelBitmap& bitmap, TPropertyPrompts& prompts);

// The presets of new lines and closed shapes, edited in the line and outline-and-fill
// dialogs.
bool EditLinePreset(TPropertyPrompts& prompts);
bool EditFillPreset(TPropertyPrompts& prompts);
