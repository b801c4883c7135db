// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

struct TDocument;
struct TPageData;

// The order in which renumbering walks a page.
enum class TRenumberSort { None = 0, Columns = 1, Rows = 2 };

// A page's renumbering choice, remembered by its canvas while the program runs.
struct TRenumberSettings {
  TRenumberSort Sort = TRenumberSort::None;
  int32_t Grid = 100; // units of 0.1 mm
};
// The grid the dialog offers, in mm.
constexpr int RenumberGridMinMm = 5;
constexpr int RenumberGridMaxMm = 50;

// One identifier prefix of a renumbering run and the number its next component receives. The
// run's records are shared by all its pages, so numbering goes on from page to page.
struct TAutoNumRecord {
  QString Prefix;
  int32_t NextNumber = 1;
};
using TAutoNumRecords = std::vector<TAutoNumRecord>;

// The grid of cells renumbering visits on a page: columns from left to right and rows from
// top to bottom, each cell `Grid` units wide and high, starting at the page's top-left
// corner. The counts are rounded and one added, so the last column and row reach beyond the
// page. Without sorting the page is one cell.
struct TRenumberGrid {
  int64_t Columns = 1;
  int64_t Rows = 1;
};
TRenumberGrid RenumberGridOf(const TPageData& page, const TRenumberSettings& settings);

// Gives every automatically numbered component of the page (inside groups too) a new number,
// cell by cell and within a cell in list order, skipping identifiers that components without
// automatic numbering on the page already have. Components whose middle lies outside every
// cell keep their numbers. `progress` gets 0 ... 100 as the walk goes on. Returns how many
// components were numbered.
int RenumberPage(TPageData& page, const TRenumberSettings& settings, TAutoNumRecords& records,
                 const std::function<void(int percent)>& progress = {});

// What happens around each page of a run, for the window: an undo step before a page is
// changed, the progress display.
struct TRenumberHooks {
  std::function<void(int pageIndex)> BeforePage;
  std::function<void(int percent)> Progress;
};

// Renumbers the chosen pages (indices from 0) in page order with one set of records.
// Returns how many components were numbered.
int RenumberDocument(TDocument& document, const std::vector<int>& pages,
                     const TRenumberSettings& settings, const TRenumberHooks& hooks = {});
