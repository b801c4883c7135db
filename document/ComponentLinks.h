// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Document.h"

// Rebuilds the parent-child links of components just read against the document's
// components, then empties the list of components read.
void RebuildParentChildLinks(TDocument& document, std::vector<TElement*>& loaded);
