// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComponentLinks.h"

void RebuildParentChildLinks(TDocument& /*document*/, std::vector<TElement*>& loaded) {
  // Components are the only elements that carry links; until they can be read the list
  // holds none.
  loaded.clear();
}
