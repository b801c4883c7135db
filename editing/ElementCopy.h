// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ElementListStream.h"

// Copies of the elements, made by writing and reading their records, selected, with the
// references of the context. Pictures are left out (a preview shows bitmaps as frames). An
// element whose kind cannot be read back is not copied.
TElementList CopyElements(const std::vector<TElement*>& elements,
                          const TElementReadContext& context);
