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
