// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <vector>

class TBauteil;

// The cells of the library view: every entry drawn as a small picture, in 1 to 10 columns
// of equal width, all in whole pixels.
struct TLibraryGridOptions {
  int Width = 190; // the view's width in pixels
  int Columns = 2;
  bool HintMode = false; // captions only as hover hints, none under the pictures
};

struct TLibraryCell {
  int Column = 0;
  QRect Fill;       // the cell's background, from below the cell above to the row bottom
  double Scale = 1; // device pixels per drawing unit for this entry
  QPoint Origin;    // where drawing unit (0, 0) lands, so that the picture sits in the cell
  int PictureBottom = 0;
  int CaptionBottom = 0; // the caption's text ends here
  QFont CaptionFont;     // pixel size 0: no caption under the picture
  bool HasChildren = false;
};

struct TLibraryGrid {
  int CellWidth = 0;
  int Margin = 0;
  int Columns = 1;
  std::vector<TLibraryCell> Cells;
  std::vector<int> RowBottoms;
  int TotalHeight = 0;

  // The entry under the view pixel, -1 for none.
  int EntryAt(QPoint pixel) const;
  // The column's left edge, one pixel further right for all but the first column, which
  // keeps the black column lines clear.
  int ColumnLeft(int column) const;
  // The bottom of the cell above the entry's, or 0 in the first row.
  int PreviousBottom(int index) const;
};

// Pixels per drawing unit that fit a box of the given size into `available` pixels: at most
// 2, at least 0.01, to three decimals. An empty box counts as one unit wide and high.
double LibraryCellScale(double width, double height, int available);

// Lays the entries out; nothing is drawn.
TLibraryGrid LayoutLibraryGrid(const std::vector<TBauteil*>& entries,
                               const TLibraryGridOptions& options);

// Columns stay between these.
constexpr int LibraryColumnsMin = 1;
constexpr int LibraryColumnsMax = 10;
