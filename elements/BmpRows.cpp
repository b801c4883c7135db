// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpRows.h"

#include <QtEndian>
#include <bit>

TBmpRowReducer::TBmpRowReducer(const TBmpLayout& layout, int shift)
    : Layout(layout), Shift(shift),
      Image(ReducedSize({layout.Width, layout.Height}, shift), QImage::Format_RGB32) {
  Sums.assign(size_t(Image.width()) * 3, 0);
  for (int i = 0; i < 3; ++i) {
    const uint32_t mask = Layout.Masks[i];
    MaskShift[i] = mask ? std::countr_zero(mask) : 0;
    // MaskShift and MaskMax locate and measure each channel's field: 0x03E0 gives a shift of 5 and
    // a maximum of 31.
    MaskMax[i] = mask ? mask >> MaskShift[i] : 0;
  }
}

QSize TBmpRowReducer::ReducedSize(QSize pixels, int shift) {
  const int step = 1 << shift;
  // Rounds up so that partial blocks count: width 1000 with shift 2 gives 250, and 1001 gives 251.
  return {(pixels.width() + step - 1) >> shift, (pixels.height() + step - 1) >> shift};
}

QRgb TBmpRowReducer::Pixel(const uchar* row, int x) const {
  auto indexed = [&](int index) {
    return index < Layout.Palette.size() ? Layout.Palette[index] : qRgb(0, 0, 0);
  };
  auto masked = [&](uint32_t value) {
    int c[3];
    for (int i = 0; i < 3; ++i)
      c[i] = MaskMax[i]
                 ? int(uint64_t((value & Layout.Masks[i]) >> MaskShift[i]) * 255 / MaskMax[i])
                 : 0;
    return qRgb(c[0], c[1], c[2]);
  };
  switch (Layout.BitsPerPixel) {
  case 1:
    // The most significant bit is the leftmost pixel; with 4 bits, the high nibble comes first.
    return indexed((row[x >> 3] >> (7 - (x & 7))) & 1);
  case 4:
    return indexed((row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F);
  case 8:
    return indexed(row[x]);
  case 16:
    return masked(qFromLittleEndian<uint16_t>(row + 2 * x));
  case 24:
    return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
  default:
    // The remaining case reads 32-bit pixels.
    return masked(qFromLittleEndian<uint32_t>(row + 4 * x));
  }
}

void TBmpRowReducer::Row(const uchar* data) {
  // Rows past the height, and rows fed when the image could not be made, are ignored.
  if (Done() || !Valid()) return;
  // Bottom-up files deliver the lowest row first.
  const int fromTop = Layout.TopDown ? RowsTaken : Layout.Height - 1 - RowsTaken;
  ++RowsTaken;
  const int target = fromTop >> Shift;
  // The rows of one reduced row arrive one after another in either order, so a new target means
  // the sums are complete and can be written.
  if (target != TargetRow) {
    Flush();
    TargetRow = target;
  }
  for (int x = 0; x < Layout.Width; ++x) {
    const QRgb pixel = Pixel(data, x);
    // Every 2^Shift source columns add into the same reduced column.
    uint64_t* sum = &Sums[size_t(x >> Shift) * 3];
    sum[0] += uint64_t(qRed(pixel));
    sum[1] += uint64_t(qGreen(pixel));
    sum[2] += uint64_t(qBlue(pixel));
  }
  ++RowsInSums;
}

void TBmpRowReducer::Flush() {
  if (TargetRow < 0 || RowsInSums == 0) return;
  auto* line = reinterpret_cast<QRgb*>(Image.scanLine(TargetRow));
  const int step = 1 << Shift;
  for (int tx = 0; tx < Image.width(); ++tx) {
    // The last reduced column may cover fewer pixels: width 10 with shift 2 gives min(10, 12) - 8
    // = 2 columns for tx = 2.
    const int columns = std::min(Layout.Width, (tx + 1) * step) - tx * step;
    // RowsInSums is smaller than the step for the last, partial band of rows, so the mean divides
    // by what was actually added.
    const uint64_t count = uint64_t(columns) * uint64_t(RowsInSums);
    const uint64_t* sum = &Sums[size_t(tx) * 3];
    line[tx] = qRgb(int(sum[0] / count), int(sum[1] / count), int(sum[2] / count));
  }
  std::fill(Sums.begin(), Sums.end(), 0);
  RowsInSums = 0;
}

QImage TBmpRowReducer::Take() {
  Flush();
  TargetRow = -1;
  // The last band is flushed first, and TargetRow = -1 keeps later Flush calls from writing; an
  // unfinished picture gives a null image.
  return Done() ? std::move(Image) : QImage();
}
