// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberingTestSupport.h"

#include "ComponentNumbers.h"

namespace {
using ComponentNumbers = ElementTest;

// Trailing digits become the number and everything before them the prefix. "X1Y" ends in a letter,
// so all of it is prefix with number 0. "R007" drops its leading zeros to 7. "R99999999999" does
// not fit an int32_t, so it keeps the prefix "R" with number 0.
TEST_F(ComponentNumbers, TypedIdentifiersSplitIntoPrefixAndNumber) {
  struct Case {
    const char* Identifier;
    const char* Prefix;
    int32_t Number;
  };
  const Case cases[] = {
      {"R12", "R", 12},  {"R", "R", 0},    {"2R5", "2R", 5},         {"", "", 0},
      {"X1Y", "X1Y", 0}, {"R007", "R", 7}, {"R99999999999", "R", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Identifier);
    // An empty identifier yields an empty prefix and number 0.
    const TIdentifierParts parts = SplitIdentifier(c.Identifier);
    EXPECT_EQ(parts.Prefix, c.Prefix);
    EXPECT_EQ(parts.Number, c.Number);
  }
}

// The next number is one past the highest number found under exactly the same prefix, compared
// case-sensitively. Numbers below that highest one are never reused.
TEST_F(ComponentNumbers, TheNextNumberFollowsTheHighestOfItsPrefix) {
  struct Case {
    const char* What;
    std::function<void(TPageData&)> Fill;
    const char* Prefix;
    int32_t Next;
  };
  const Case cases[] = {
      {"an empty page", [](TPageData&) {}, "R", 1},
      {"gaps stay gaps",
       [](TPageData& p) {
         // R1 and R5 leave 2, 3 and 4 unused, yet the next number is 6.
         Add(p, Component("R", 1, true));
         Add(p, Component("R", 5, true));
       },
       "R", 6},
      {"other prefixes and letter case do not count",
       [](TPageData& p) {
         Add(p, Component("R", 3, true));
         Add(p, Component("C", 7, true));
         Add(p, Component("RC", 9, true));
         // Only R3 matches "R": C, RC and lower-case r are other prefixes.
         Add(p, Component("r", 8, true));
       },
       "R", 4},
      {"typed identifiers count with their digits",
       [](TPageData& p) {
         Add(p, Component("R", 2, true));
         // A typed "R12" is split into prefix R and number 12, so it outranks the automatic R2 and
         // the next number is 13.
         Add(p, Component("R12", 0, false));
         Add(p, Component("RC30", 0, false));
       },
       "R", 13},
      {"a typed identifier with a page number has its own prefix",
       [](TPageData& p) {
         Add(p, Component("R", 2, true));
         // "2R9" splits into prefix "2R", so only R2 counts for "R".
         Add(p, Component("2R9", 0, false));
       },
       "R", 3},
      {"components inside groups count",
       [](TPageData& p) {
         Add(p, Component("C", 1, true));
         auto group = std::make_unique<TGruppe>();
         // C4 lies inside a group, so the search must descend into groups to return 5.
         group->Children.push_back(Component("C", 4, true));
         p.Elements.push_back(std::move(group));
       },
       "C", 5},
      {"the end of the range is not passed",
       [](TPageData& p) { Add(p, Component("R", INT32_MAX, true)); }, "R", INT32_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TPageData page;
    c.Fill(page);
    // The search covers only the element lists it is handed; here that is the one page.
    EXPECT_EQ(NextFreeNumber({&page.Elements}, c.Prefix), c.Next);
  }
}

// With page numbers in the identifiers R1 on page 1 and R1 on page 2 read 1R1 and 2R1; without
// them a number used on any page is taken.
TEST_F(ComponentNumbers, PageNumbersDecideWhichPagesCount) {
  // With page numbers on, only page 2's own R1 counts, so the new component gets R2. With them
  // off, R1 to R4 on page 1 count too, so it gets R5.
  for (const bool pageNumbers : {true, false}) {
    SCOPED_TRACE(pageNumbers);
    TDocument document;
    document.ComponentPageNumbers = pageNumbers;
    TPageData& first = document.AddPage("1");
    TPageData& second = document.AddPage("2");
    for (int n = 1; n <= 4; ++n)
      Add(first, Component("R", n, true));
    Add(second, Component("R", 1, true));
    // Number 0 marks a component that still needs its number.
    TBauteil& placed = Add(second, Component("R", 0, true));
    // Numbering starts at the last element, so only the newly placed component is changed, and
    // NumberingLists picks which pages take part.
    NumberPlacedComponents(second, second.Elements.size() - 1, NumberingLists(document, second));
    EXPECT_EQ(placed.IdentifierText.Text, pageNumbers ? "R2" : "R5");
  }
}

// The page already holds C1 to C4. Placed copies take consecutive numbers from the next free one
// and ignore the numbers they bring: C9 and C8 become C5 and C6, and a copy of C2 becomes C5. A
// typed C17 keeps its text and raises C's next number to 18, while R starts at 1 because the page
// has no R.
TEST_F(ComponentNumbers, PlacedComponentsAreNumberedOneAfterTheOther) {
  struct Case {
    const char* What;
    std::vector<std::tuple<const char*, int32_t, bool>> Placed;
    QStringList Expected;
  };
  const Case cases[] = {
      {"two library copies", {{"C", 0, true}, {"C", 0, true}}, {"C5", "C6"}},
      {"copies bringing high numbers", {{"C", 9, true}, {"C", 8, true}}, {"C5", "C6"}},
      {"a copy of a number in use", {{"C", 2, true}}, {"C5"}},
      {"mixed prefixes and typed ones",
       {{"R", 0, true}, {"C17", 0, false}, {"C", 0, true}, {"R", 0, true}},
       {"R1", "C17", "C18", "R2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TPageData page;
    for (int n = 1; n <= 4; ++n)
      Add(page, Component("C", n, true));
    // Elements from this index onward are the placed ones.
    const size_t first = page.Elements.size();
    for (const auto& [identifier, number, automatic] : c.Placed)
      Add(page, Component(identifier, number, automatic));
    NumberPlacedComponents(page, first, {&page.Elements});
    // mid(4) skips the four C components that were on the page before.
    EXPECT_EQ(Identifiers(page).mid(4), c.Expected);
  }
}

// The edited R9 is left out of the count, so the highest is R2 and it becomes R3. A typed
// identifier such as K1 stays as typed.
TEST_F(ComponentNumbers, AnEditedComponentDoesNotCountItsOwnNumber) {
  TPageData page;
  Add(page, Component("R", 1, true));
  TBauteil& edited = Add(page, Component("R", 9, true));
  Add(page, Component("R", 2, true));
  NumberEditedComponent(edited, {&page.Elements});
  EXPECT_EQ(edited.IdentifierText.Text, "R3");
  TBauteil& typed = Add(page, Component("K1", 0, false));
  NumberEditedComponent(typed, {&page.Elements});
  EXPECT_EQ(typed.IdentifierText.Text, "K1");
}
} // namespace
