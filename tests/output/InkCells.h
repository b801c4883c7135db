// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QStringList>
#include <algorithm>
#include <vector>

// Which square cells of a picture hold ink: pixels clearly darker than the white page, so
// that the faint edges of smoothed shapes do not count on their own. Two pictures of the same
// drawing by different renderers are compared cell by cell, each inked cell of one needing
// ink in or next to the same cell of the other.
struct TInkCells {
  int Cell = 10;
  int Columns = 0, Rows = 0;
  std::vector<bool> Inked;

  TInkCells(const QImage& image, int cell)
      : Cell(cell), Columns((image.width() + cell - 1) / cell),
        Rows((image.height() + cell - 1) / cell),
        Inked(static_cast<size_t>(Columns * Rows), false) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
      for (int x = 0; x < rgb.width(); ++x) {
        const QRgb p = rgb.pixel(x, y);
        if (std::min({qRed(p), qGreen(p), qBlue(p)}) < 200)
          Inked[static_cast<size_t>(y / cell * Columns + x / cell)] = true;
      }
  }
  bool At(int column, int row) const {
    return column >= 0 && row >= 0 && column < Columns && row < Rows &&
           Inked[static_cast<size_t>(row * Columns + column)];
  }
  bool Near(int column, int row) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (At(column + dx, row + dy)) return true;
    return false;
  }
  int Count() const { return static_cast<int>(std::count(Inked.begin(), Inked.end(), true)); }
  // Inked cells of this picture with no ink in or next to the same cell of the other one.
  QStringList Unmatched(const TInkCells& other) const {
    QStringList cells;
    for (int row = 0; row < Rows; ++row)
      for (int column = 0; column < Columns; ++column)
        if (At(column, row) && !other.Near(column, row))
          cells << QStringLiteral("(%1, %2)").arg(column * Cell).arg(row * Cell);
    return cells;
  }
};
