// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryGrid.h"

#include "Bauteil.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace {
constexpr double MaxScale = 2.0;
constexpr double MinScale = 0.01;
constexpr int CaptionHeightMax = 24;
constexpr int CaptionHeightMin = 4;
// The caption may fill this share of the cell's width.
constexpr double CaptionWidthShare = 0.94;

// Starts at a sixth of the cell width, capped at 24 px, and shrinks one pixel at a time until the
// caption fits in 94% of the width or the size reaches 4 px. At 4 px a long caption can still
// overflow. Example: a 95 px cell starts at 16 px.
QFont CaptionFontFor(const QString& caption, int cellWidth) {
  QFont font(QStringLiteral("Arial"));
  int height = std::min(static_cast<int>(std::lround(cellWidth / 6.0)), CaptionHeightMax);
  // A cell narrower than 3 px would round to size 0, so the size is kept at least 1.
  font.setPixelSize(std::max(1, height));
  while (height > CaptionHeightMin &&
         QFontMetrics(font).horizontalAdvance(caption) > CaptionWidthShare * cellWidth) {
    --height;
    font.setPixelSize(height);
  }
  return font;
}
} // namespace

double LibraryCellScale(double width, double height, int available) {
  width = std::max(width, 1.0);
  height = std::max(height, 1.0);
  // Example: a 100 by 50 box with 77 pixels available gives min(0.77, 1.54, 2) = 0.77.
  double scale = std::min({available / width, available / height, MaxScale});
  scale = std::round(scale * 1000) / 1000;
  return std::max(scale, MinScale);
}

int TLibraryGrid::ColumnLeft(int column) const {
  // Example: with 95 px cells, column 2 starts at 191 and column 0 at 0.
  return column * CellWidth + (column > 0 ? 1 : 0);
}

int TLibraryGrid::PreviousBottom(int index) const {
  // Reads only cells laid out earlier, so the layout can call it for a cell before that cell's own
  // bottom is stored.
  return index >= Columns ? RowBottoms[index - Columns] : 0;
}

int TLibraryGrid::EntryAt(QPoint pixel) const {
  if (pixel.x() < 0 || CellWidth <= 0) return -1;
  // Pixels right of the last column count as the last column. The loop walks that column top to
  // bottom, and each cell spans from the bottom of the cell above it to its own bottom. A pixel on
  // a shared edge goes to the upper cell.
  const int column = std::min(pixel.x() / CellWidth, Columns - 1);
  for (size_t i = column; i < Cells.size(); i += Columns) {
    const int top = PreviousBottom(static_cast<int>(i));
    if (pixel.y() >= top && pixel.y() <= RowBottoms[i]) return static_cast<int>(i);
  }
  return -1;
}

TLibraryGrid LayoutLibraryGrid(const std::vector<TBauteil*>& entries,
                               const TLibraryGridOptions& options) {
  TLibraryGrid grid;
  // Example: width 190 and 2 columns give w 95, m 9 and available 77.
  grid.Columns = std::clamp(options.Columns, LibraryColumnsMin, LibraryColumnsMax);
  const int w = std::max(1, options.Width / grid.Columns);
  const int m = w / 10;
  const int available = std::max(1, w - 2 * m);
  grid.CellWidth = w;
  grid.Margin = m;
  for (size_t i = 0; i < entries.size(); ++i) {
    const TBauteil& entry = *entries[i];
    TLibraryCell cell;
    cell.Column = static_cast<int>(i) % grid.Columns;
    cell.HasChildren = !entry.Children.empty();
    // Outside hint mode the margin goes above the cell's start. In hint mode it is added to top
    // instead.
    const int y0 = grid.PreviousBottom(static_cast<int>(i)) + (options.HintMode ? 0 : m);
    const TFloatRect box = entry.GetBounds();
    const double width = std::max<double>(box.Right - box.Left, 1);
    const double height = std::max<double>(box.Bottom - box.Top, 1);
    cell.Scale = LibraryCellScale(width, height, available);
    const double s = cell.Scale;
    // The picture's box, centred across the cell and, in a square cell, also down it.
    const double left = cell.Column * w + m + (available - width * s) / 2;
    double top = y0 + (options.HintMode ? m : 0);
    // With one column the picture sits at the top, because the cell's height follows the picture.
    if (grid.Columns >= 2) top += (available - height * s) / 2;
    cell.Origin = QPoint(static_cast<int>(std::lround(left - box.Left * s)),
                         static_cast<int>(std::lround(top - box.Top * s)));
    cell.PictureBottom = static_cast<int>(std::lround(top + height * s));
    const bool caption = !options.HintMode && !entry.LibraryCaption.isEmpty();
    if (caption) cell.CaptionFont = CaptionFontFor(entry.LibraryCaption, w);
    // With two or more columns every cell is w high, so the cells of a row end level. One column
    // sizes the cell to the picture, plus the caption and a margin when there is a caption.
    int bottom = y0 + w;
    if (grid.Columns == 1) {
      bottom = cell.PictureBottom;
      if (caption) bottom += cell.CaptionFont.pixelSize() + m;
    }
    cell.CaptionBottom = bottom + m / 2;
    // In hint mode with several columns no margin is added below, so the cell ends at y0 + w.
    if (!options.HintMode || grid.Columns == 1) bottom += m;
    const int fillTop =
        i >= size_t(grid.Columns) ? grid.PreviousBottom(static_cast<int>(i)) + 1 : 0;
    const int fillLeft = grid.ColumnLeft(cell.Column);
    cell.Fill = QRect(QPoint(fillLeft, fillTop), QPoint((cell.Column + 1) * w - 1, bottom));
    grid.Cells.push_back(cell);
    grid.RowBottoms.push_back(bottom);
    // TotalHeight counts the bottom pixel itself, hence the + 1.
    grid.TotalHeight = std::max(grid.TotalHeight, bottom + 1);
  }
  return grid;
}
