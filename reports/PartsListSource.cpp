// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartsListSource.h"

#include "Document.h"
#include "ElementWalk.h"

#include <algorithm>

TPartsListSource CollectPartsList(const TDocument& document, const std::vector<int>& pages) {
  TPartsListSource source;
  source.FileName = document.FileName;
  for (int i = 0; i < int(document.Pages.size()); ++i) {
    // Walks the document's pages, not the list, so pages come in page order, a page named twice is
    // taken once and numbers out of range never match.
    if (std::find(pages.begin(), pages.end(), i) == pages.end()) continue;
    const TPageData& page = *document.Pages[i];
    const std::vector<TBauteil*> components = CollectComponents(page.Elements);
    source.Components.insert(source.Components.end(), components.begin(), components.end());
    // One trimmed caption per page taken, in the same order as its components.
    source.PageCaptions << page.Name.trimmed();
  }
  return source;
}
