// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberingTestSupport.h"

#include "ComponentSearch.h"

namespace {
using ComponentSearch = ElementTest;

// Each row becomes one "identifier|value|page" string, so a single comparison checks both the
// content and the order of the rows.
QStringList Found(const std::vector<TSearchRow>& rows) {
  QStringList texts;
  for (const TSearchRow& row : rows)
    texts << row.Identifier + u'|' + row.Value + u'|' + row.Page;
  return texts;
}

// R1, R10 and C21 with their values on page "A", a relay left out of the parts list, and R2
// on page "B".
TDocument SearchDocument() {
  TDocument document;
  // The page name has spaces around it, yet every expected row shows plain "A".
  TPageData& a = document.AddPage(" A ");
  Add(a, Component("R", 10, true, 100, 100, "10k"));
  Add(a, Component("C21", 0, false, 100, 100, "100n"));
  Add(a, Component("R1", 0, false, 100, 100, "10k"));
  // K1 is left out of the parts list, so no filter ever finds it.
  Add(a, Component("K1", 0, false, 100, 100, "Relais")).InPartsList = false;
  TPageData& b = document.AddPage("B");
  // R2 sits inside a group on page B and must still be found.
  auto group = std::make_unique<TGruppe>();
  group->Children.push_back(Component("R", 2, true, 100, 100, "4k7"));
  b.Elements.push_back(std::move(group));
  return document;
}

// A filter matches when it is contained in the field, and both filters must hold. "1" finds C21,
// R10 and R1 but not R2. Lower-case "r" and upper-case "K" find nothing, because matching is
// case-sensitive. Empty filters find every component in the parts list. Without all pages, only
// the current page B is searched.
TEST_F(ComponentSearch, FindsTextsContainedInIdentifierAndValueCaseSensitive) {
  struct Case {
    const char* Identifier;
    const char* Value;
    bool AllPages;
    QStringList Expected;
  };
  const Case cases[] = {
      {"", "", true, {"C21|100n|A", "R10|10k|A", "R1|10k|A", "R2|4k7|B"}},
      {"1", "", true, {"C21|100n|A", "R10|10k|A", "R1|10k|A"}},
      {"r", "", true, {}},
      {"", "k", true, {"R10|10k|A", "R1|10k|A", "R2|4k7|B"}},
      {"", "K", true, {}},
      {"R", "10k", true, {"R10|10k|A", "R1|10k|A"}},
      {"K1", "", true, {}},
      {"", "", false, {"R2|4k7|B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Identifier) + "/" + c.Value);
    TDocument document = SearchDocument();
    // Index 1 is page "B", the one searched when AllPages is false.
    document.CurrentPage = 1;
    EXPECT_EQ(Found(SearchComponents(document, {c.Identifier, c.Value, c.AllPages}, {})),
              c.Expected);
  }
}

// The whole row is compared: after the common "R1" the row of R10 goes on with a digit, which
// comes before the "|" that follows R1.
TEST_F(ComponentSearch, RowsSortByTheirWholeText) {
  TDocument document;
  TPageData& page = document.AddPage("A");
  for (const int n : {2, 10, 1})
    Add(page, Component("R", n, true, 100, 100, "1k"));
  // The callback numbers pages from one, so page 0 shows as "1".
  const auto rows = SearchComponents(document, {}, [](int i) { return QString::number(i + 1); });
  // R10 sorts before R1 because '0' comes before '|' in the text.
  EXPECT_EQ(Found(rows), QStringList({"R10|1k|1", "R1|1k|1", "R2|1k|1"}));
  // The status line takes its language from the second argument: 0 German, 1 English, 2 French.
  EXPECT_EQ(SearchStatus(3, 0), " Gefunden: 3 Bauteile");
  EXPECT_EQ(SearchStatus(3, 1), " Found: 3 components");
  EXPECT_EQ(SearchStatus(3, 2), " Trouvé(s): 3 composant(s)");
}

// LocateRow gives back the page index and the component of a row only while a component with the
// row's ID is still on that page.
TEST_F(ComponentSearch, ARowFindsItsComponentOnlyWhileBothAreThere) {
  TDocument document = SearchDocument();
  const std::vector<TSearchRow> rows = SearchComponents(document, {"R2", "", true}, {});
  ASSERT_EQ(rows.size(), 1u);
  const auto found = LocateRow(document, rows[0]);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->PageIndex, 1);
  EXPECT_EQ(found->Component, rows[0].Component);

  TSearchRow other = rows[0];
  other.ComponentID ^= 1; // a component made where the found one was
  EXPECT_FALSE(LocateRow(document, other));
  // With the page emptied, the component is gone.
  document.Pages[1]->Elements.clear();
  EXPECT_FALSE(LocateRow(document, rows[0]));
  // With the page itself removed, the row's page index no longer exists.
  document.Pages.pop_back();
  EXPECT_FALSE(LocateRow(document, rows[0]));
}

// SetComponentValue changes both the stored and the shown text but leaves the font name and text
// height as they were.
TEST_F(ComponentSearch, ANewValueKeepsTheTextsFontAndHeight) {
  auto component = Component("R", 1, true, 100, 100, "1k");
  component->ValueText.Font.Name = "Courier New";
  const double height = component->ValueText.TextHeight();
  SetComponentValue(*component, "22k");
  EXPECT_EQ(component->ValueText.Text, "22k");
  EXPECT_EQ(component->ValueText.ShownText, "22k");
  EXPECT_EQ(component->ValueText.Font.Name, "Courier New");
  EXPECT_DOUBLE_EQ(component->ValueText.TextHeight(), height);
}
} // namespace
