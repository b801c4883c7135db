// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TBauteil;
struct TDocument;
struct TPageData;

// What the component search looks for: texts contained in the shown identifier and value,
// case-sensitive; an empty text matches everything.
struct TSearchQuery {
  QString Identifier;
  QString Value;
  bool AllPages = true;
};

// A component found. The row outlives the search, so it names its page and component without
// owning them and is checked against the document before either is touched (LocateRow).
struct TSearchRow {
  QString Identifier;
  QString Value;
  QString Page;
  const TPageData* PageRef = nullptr;
  const TBauteil* Component = nullptr;
  int32_t ComponentID = 0;
};

// The caption of the page with the index, as the list shows it.
using TPageCaption = std::function<QString(int pageIndex)>;

// The components of the parts list on all pages, or on the document's current page, whose
// texts contain the query's, sorted by the identifier ordering of identifier, value and page
// caption joined by "|". Each identifier text is expanded anew first, so that page numbers
// and variables are current.
std::vector<TSearchRow> SearchComponents(TDocument& document, const TSearchQuery& query,
                                         const TPageCaption& caption);

// Where a row's component is now: its page's index and the component. None when the page or
// the component is gone; a component destroyed and another made at its address is not taken
// for it, as its identity differs.
struct TRowLocation {
  int PageIndex = 0;
  TBauteil* Component = nullptr;
};
std::optional<TRowLocation> LocateRow(const TDocument& document, const TSearchRow& row);

// Gives the value text a new content in its font, alignment and height.
void SetComponentValue(TBauteil& component, const QString& value);

// The status line after a search.
QString SearchStatus(int count, int language);
