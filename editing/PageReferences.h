// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ElementListStream.h"

// Gives the element and all it holds, the members of groups, the body and texts of
// components, the lines of text rectangles and the texts of dimensions, the references of a
// page: text changes, the page's scale, its mapping. An empty context takes them away, for
// elements that outlive the page's canvas.
void GiveReferences(TElement& element, const TElementReadContext& context);
