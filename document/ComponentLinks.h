// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Document.h"

class TBauteil;

// Rebuilds the parent-child links of components just read (from a file, the clipboard or a
// drop) against the document's components, then empties the list of components read.
void RebuildParentChildLinks(TDocument& document, std::vector<TElement*>& loaded);

// The same against another set of components, such as a library page's.
void RebuildParentChildLinks(const std::vector<TBauteil*>& components,
                             std::vector<TElement*>& loaded);

// Every component of `components` whose parent is `parent` loses it, as when the parent is
// removed or stops accepting children; its ParentID stays as it was. Gives those released.
std::vector<TBauteil*> ReleaseFormerChildren(const std::vector<TBauteil*>& components,
                                             const TBauteil& parent);
