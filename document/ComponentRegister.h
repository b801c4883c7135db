// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Document.h"

class TBauteil;

// The component list of a document: every page's components at the top level and inside
// groups at any depth, pages in order and each page in list order. Numbering, search, the
// reports and parent-child upkeep all take their components from here.
std::vector<TBauteil*> DocumentComponents(const TDocument& document);
