// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComponentSearch.h"

#include "Bauteil.h"
#include "Document.h"
#include "ElementWalk.h"
#include "IdentifierOrder.h"
#include "NumberingTexts.h"

#include <algorithm>

// Only the current page is searched when the query's AllPages is false. Each row keeps a pointer
// to its page and component plus the component's ID, so LocateRow can check the row later.
std::vector<TSearchRow> SearchComponents(TDocument& document, const TSearchQuery& query,
                                         const TPageCaption& caption) {
  std::vector<TSearchRow> rows;
  for (int i = 0; i < int(document.Pages.size()); ++i) {
    if (!query.AllPages && i != document.CurrentPage) continue;
    const TPageData& page = *document.Pages[i];
    for (TBauteil* component : CollectComponents(page.Elements)) {
      // Setting the text to its own content expands ShownText anew, so the comparison below sees
      // current page numbers and variables. This runs for every component, including those not in
      // the parts list.
      component->IdentifierText.SetText(component->IdentifierText.Text);
      if (!component->InPartsList) continue;
      const QString& identifier = component->IdentifierText.ShownText;
      const QString& value = component->ValueText.ShownText;
      // QString::contains returns true for an empty needle, so an empty query field lets every
      // component pass that test.
      if (!identifier.contains(query.Identifier) || !value.contains(query.Value)) continue;
      // A given caption callback decides the page text; without one, the page's trimmed name is
      // used.
      const QString pageCaption = caption ? caption(i) : page.Name.trimmed();
      rows.push_back({identifier, value, pageCaption, &page, component, component->ID});
    }
  }
  const auto rowText = [](const TSearchRow& row) {
    return row.Identifier + u'|' + row.Value + u'|' + row.Page;
  };
  // Rows are ordered by the joined identifier, value and page text. The sort is stable, so rows
  // comparing equal keep their page-then-list order.
  std::stable_sort(rows.begin(), rows.end(), [&](const TSearchRow& a, const TSearchRow& b) {
    return CompareIdentifiers(rowText(a), rowText(b)) < 0;
  });
  return rows;
}

std::optional<TRowLocation> LocateRow(const TDocument& document, const TSearchRow& row) {
  for (int i = 0; i < int(document.Pages.size()); ++i) {
    // Pages are matched by pointer identity, so a page that moved to another index is still found
    // and reported at its new index.
    if (document.Pages[i].get() != row.PageRef) continue;
    for (TBauteil* component : CollectComponents(document.Pages[i]->Elements))
      if (component == row.Component && component->ID == row.ComponentID)
        return TRowLocation{i, component};
    // The row's page was found but its component is not on it, so the component is gone; no other
    // page is searched.
    return std::nullopt;
  }
  return std::nullopt;
}

void SetComponentValue(TBauteil& component, const QString& value) {
  TText& text = component.ValueText;
  // Only the content changes: the current font, alignment and height are passed back unchanged.
  text.Relayout(value, text.Font, text.Alignment, text.TextHeight());
}

QString SearchStatus(int count, int language) {
  // The count is inserted as plain digits into the language's found-text.
  return UiText(txSearchFound, language, QString::number(count));
}
