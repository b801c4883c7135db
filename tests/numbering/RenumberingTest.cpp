// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberingTestSupport.h"

#include "Renumbering.h"

namespace {
using Renumbering = ElementTest;

TEST_F(Renumbering, AnA4LandscapePageHasOneCellMoreThanFitsEachWay) {
  TPageData page; // 297 x 210 mm
  EXPECT_EQ(RenumberGridOf(page, {TRenumberSort::Columns, 100}).Columns, 31);
  EXPECT_EQ(RenumberGridOf(page, {TRenumberSort::Columns, 100}).Rows, 22);
  EXPECT_EQ(RenumberGridOf(page, {TRenumberSort::Rows, 500}).Columns, 7);
  EXPECT_EQ(RenumberGridOf(page, {TRenumberSort::None, 100}).Columns, 1);
}

// Four components scattered over the page, listed in an order unlike any walk, and two that
// share a cell; a middle on a cell border belongs to the first cell the walk visits.
TEST_F(Renumbering, TheSortModeDecidesTheOrder) {
  struct Case {
    TRenumberSort Sort;
    QStringList Expected;
  };
  const Case cases[] = {
      {TRenumberSort::None, {"R1", "R2", "R3", "R4", "R5", "R6"}},
      {TRenumberSort::Columns, {"R4", "R3", "R1", "R6", "R5", "R2"}},
      {TRenumberSort::Rows, {"R3", "R5", "R1", "R6", "R4", "R2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.Sort));
    TPageData page;
    Add(page, Component("R", 7, true, 1550, 150));  // right, top
    Add(page, Component("R", 7, true, 150, 1550));  // left, bottom
    Add(page, Component("R", 7, true, 100, 100));   // left, top, on the corner of four cells
    Add(page, Component("R", 7, true, 1550, 1550)); // right, bottom
    Add(page, Component("R", 7, true, 1540, 160));  // in the cell of the first
    Add(page, Component("R", 7, true, 150, 100));   // on the border below the top cell
    TAutoNumRecords records;
    EXPECT_EQ(RenumberPage(page, {c.Sort, 100}, records), 6);
    EXPECT_EQ(Identifiers(page), c.Expected);
  }
}

TEST_F(Renumbering, TypedIdentifiersAreSkippedAndOutsidersKeepTheirNumbers) {
  TPageData page;
  Add(page, Component("R1", 0, false));
  Add(page, Component("R", 1, true));
  Add(page, Component("R", 8, true, -50, 100));  // left of the page
  Add(page, Component("R", 9, true, 100, 2200)); // below the page, unsorted
  auto group = std::make_unique<TGruppe>();
  group->Children.push_back(Component("R", 1, true));
  group->Children.push_back(Component("R3", 0, false));
  page.Elements.push_back(std::move(group));
  TAutoNumRecords records;
  RenumberPage(page, {}, records);
  EXPECT_EQ(Identifiers(page), QStringList({"R1", "R2", "R8", "R9", "R4", "R3"}));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].NextNumber, 5);
}

// Page 2 keeps its numbers, even where page 3 now uses them again; each page is handed to the
// hook before anything on it changes.
TEST_F(Renumbering, ChosenPagesContinueEachPrefixInPageOrder) {
  TDocument document;
  for (const char* name : {"1", "2", "3"}) {
    TPageData& page = document.AddPage(name);
    Add(page, Component("R", 20, true));
    Add(page, Component("C", 20, true));
    Add(page, Component("R", 21, true));
  }
  std::vector<int> before;
  QStringList seen;
  TRenumberHooks hooks;
  hooks.BeforePage = [&](int index) {
    before.push_back(index);
    seen << Identifiers(*document.Pages[index]);
  };
  EXPECT_EQ(RenumberDocument(document, {2, 0}, {}, hooks), 6);
  EXPECT_EQ(before, std::vector<int>({0, 2}));
  EXPECT_EQ(seen, QStringList({"R20", "C20", "R21", "R20", "C20", "R21"}));
  EXPECT_EQ(Identifiers(*document.Pages[0]), QStringList({"R1", "C1", "R2"}));
  EXPECT_EQ(Identifiers(*document.Pages[1]), QStringList({"R20", "C20", "R21"}));
  EXPECT_EQ(Identifiers(*document.Pages[2]), QStringList({"R3", "C2", "R4"}));
}

// A damaged page may be huge: the walk must not visit its cells one by one.
TEST_F(Renumbering, AHugePageIsRenumberedWithoutVisitingEveryCell) {
  TPageData page;
  page.Width = 2000000000;
  page.Height = 2000000000;
  Add(page, Component("R", 5, true, 900, 100));
  Add(page, Component("R", 5, true, 100, 900));
  TAutoNumRecords records;
  RenumberPage(page, {TRenumberSort::Rows, 50}, records);
  EXPECT_EQ(Identifiers(page), QStringList({"R1", "R2"}));
}
} // namespace
