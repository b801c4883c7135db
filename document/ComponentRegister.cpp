// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComponentRegister.h"

#include "ElementWalk.h"

// Each page's components are appended after those of the page before it, so the result follows the
// order of Pages.
std::vector<TBauteil*> DocumentComponents(const TDocument& document) {
  std::vector<TBauteil*> components;
  for (const auto& page : document.Pages) {
    const std::vector<TBauteil*> onPage = CollectComponents(page->Elements);
    components.insert(components.end(), onPage.begin(), onPage.end());
  }
  return components;
}
