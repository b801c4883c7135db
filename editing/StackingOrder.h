// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

// Puts the selected elements on top of the others, in reversed mutual order: each is moved
// to the top in turn, scanning from the top down. While the form sheet is edited its
// elements lie at the bottom of the list, and the top is that of the form sheet.
void BringToFront(TElementList& elements, bool formSheetEditing);
// Puts the selected elements under the others, in reversed mutual order; under the drawing
// means just above the form sheet, unless the form sheet itself is edited.
void SendToBack(TElementList& elements, bool formSheetEditing);
