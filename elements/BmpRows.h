// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BmpFile.h"

#include <QImage>
#include <vector>

// Decodes the plain pixel rows of a BMP file one by one as they arrive, into the picture
// reduced by 2^shift in each direction: every pixel of it is the mean of the pixels it
// covers. Only the reduced picture and one row of sums are held, whatever the file's size.
class TBmpRowReducer {
public:
  TBmpRowReducer(const TBmpLayout& layout, int shift);

  // The reduced picture could be made (its memory was there).
  bool Valid() const { return !Image.isNull(); }
  // Takes the file's next row (Stride bytes), in the order the file holds them.
  void Row(const uchar* data);
  bool Done() const { return RowsTaken >= Layout.Height; }
  // The picture once every row was taken.
  QImage Take();

  // The reduced size of a picture.
  static QSize ReducedSize(QSize pixels, int shift);

private:
  void Flush();
  QRgb Pixel(const uchar* row, int x) const;

  const TBmpLayout& Layout;
  int Shift;
  QImage Image;
  std::vector<uint64_t> Sums; // red, green, blue per reduced column
  int TargetRow = -1;
  int RowsInSums = 0;
  int RowsTaken = 0;
  int MaskShift[3] = {};
  uint32_t MaskMax[3] = {};
};
