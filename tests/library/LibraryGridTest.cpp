// SPDX-License-Identifier: GPL-3.0-or-later
#include "../elements/ElementTestSupport.h"

#include "Bauteil.h"
#include "LibraryGrid.h"
#include "Rechteck.h"

namespace {
using LibraryGrid = ElementTest;

// A component without texts whose body is a box of the given size.
std::unique_ptr<TBauteil> Box(float width, float height) {
  auto component = std::make_unique<TBauteil>();
  component->ShowIdentifier = component->ShowValue = false;
  auto box = std::make_unique<TRechteck>();
  box->SetFromRect({100, 100, 100 + width, 100 + height});
  component->Body.Children.push_back(std::move(box));
  return component;
}

TEST_F(LibraryGrid, ScaleFitsTheCellWithinItsLimits) {
  struct TCase {
    double Width, Height;
    int Available;
    double Scale;
  } const cases[] = {
      {300, 150, 77, 0.257}, // 95-pixel cell with a 9-pixel margin
      {0, 0, 77, 2.0},       // an empty box counts as one unit and is never drawn above 2
      {10, 10, 77, 2.0},     {100000, 10, 77, 0.01}, {200, 0, 100, 0.5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Width);
    EXPECT_DOUBLE_EQ(LibraryCellScale(c.Width, c.Height, c.Available), c.Scale);
  }
}

TEST_F(LibraryGrid, TwoColumnsMakeSquareCellsAndHitTheirEntries) {
  std::vector<std::unique_ptr<TBauteil>> owned;
  std::vector<TBauteil*> entries;
  for (int i = 0; i < 5; ++i) {
    owned.push_back(Box(300, 150));
    entries.push_back(owned.back().get());
  }
  const TLibraryGrid grid = LayoutLibraryGrid(entries, {190, 2, true});
  EXPECT_EQ(grid.CellWidth, 95);
  EXPECT_EQ(grid.Margin, 9);
  ASSERT_EQ(grid.Cells.size(), 5u);
  EXPECT_DOUBLE_EQ(grid.Cells[0].Scale, 0.257);
  EXPECT_EQ(grid.RowBottoms[0], 95);
  EXPECT_EQ(grid.RowBottoms[2], 190);
  // The picture is centred in its cell.
  const TLibraryCell& second = grid.Cells[1];
  const int left = second.Origin.x() + qRound(100 * second.Scale);
  EXPECT_NEAR(left - 95, 190 - (left + 300 * second.Scale), 2);

  EXPECT_EQ(grid.EntryAt({10, 10}), 0);
  EXPECT_EQ(grid.EntryAt({120, 10}), 1);
  EXPECT_EQ(grid.EntryAt({120, 150}), 3);
  EXPECT_EQ(grid.EntryAt({10, 250}), 4);
  EXPECT_EQ(grid.EntryAt({120, 250}), -1);
  EXPECT_EQ(grid.EntryAt({-1, 10}), -1);
  // Beyond the last column still counts as the last column.
  EXPECT_EQ(grid.EntryAt({400, 10}), 1);
}

TEST_F(LibraryGrid, OneColumnCellsAreAsTallAsTheirPicturesAndCaptions) {
  auto flat = Box(400, 60);
  flat->LibraryCaption = QStringLiteral("Flat");
  auto tall = Box(100, 400);
  const TLibraryGrid grid = LayoutLibraryGrid({flat.get(), tall.get()}, {190, 1, false});
  ASSERT_EQ(grid.Cells.size(), 2u);
  const int m = grid.Margin;
  EXPECT_EQ(grid.Cells[0].CaptionFont.pixelSize(), 24);
  // Margin, picture, caption, margin and the margin below the row.
  const int picture = qRound(60 * grid.Cells[0].Scale);
  EXPECT_EQ(grid.RowBottoms[0], m + picture + 24 + m + m);
  EXPECT_EQ(grid.RowBottoms[1] - grid.RowBottoms[0], m + qRound(400 * grid.Cells[1].Scale) + m);
  // Column counts outside 1 to 10 are kept inside.
  EXPECT_EQ(LayoutLibraryGrid({flat.get()}, {190, 40, false}).Columns, 10);
  EXPECT_EQ(LayoutLibraryGrid({flat.get()}, {190, 0, false}).Columns, 1);
}
} // namespace
