// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpFile.h"

#include "Stream.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>

namespace {
constexpr int FileHeaderSize = 14;
constexpr int MinInfoHeaderSize = 12; // the oldest BMP core header

// Reads a little-endian value at a byte offset without checking bounds; callers check the size
// first.
template <typename T> T At(const QByteArray& b, int offset) {
  return qFromLittleEndian<T>(b.constData() + offset);
}

int DpiFromPelsPerMetre(int32_t pels) {
  // Converts pixels per metre to dots per inch: 2835 gives 72.009, rounded to 72, and 3780 gives
  // 96; zero, negative and tiny values become 72.
  const int dpi = static_cast<int>(std::lround(pels * 2.54 / 100));
  return dpi < 2 ? 72 : dpi;
}
} // namespace

QByteArray ReadBmpFile(TStreamReader& stream) {
  // Kept only for the error messages.
  const qsizetype start = stream.Position();
  char header[FileHeaderSize];
  stream.ReadBytes(header, FileHeaderSize);
  if (header[0] != 'B' || header[1] != 'M')
    throw TReadError(QStringLiteral("the picture at offset %1 is not a BMP").arg(start));
  const uint32_t size = qFromLittleEndian<uint32_t>(header + 2);
  // The size must cover the file header and the smallest info header, and the rest must fit in the
  // stream; comparing as uint64 keeps Remaining from being truncated.
  if (size < FileHeaderSize + MinInfoHeaderSize ||
      size - FileHeaderSize > uint64_t(stream.Remaining()))
    throw TReadError(
        QStringLiteral("the picture at offset %1 claims %2 bytes").arg(start).arg(size));
  // The 14 bytes already read start the buffer, and the rest of the file is read in after them.
  QByteArray bmp(header, FileHeaderSize);
  bmp.resize(size);
  stream.ReadBytes(bmp.data() + FileHeaderSize, size - FileHeaderSize);
  return bmp;
}

bool ParseBmpInfo(const QByteArray& bmp, TBmpInfo& info) {
  if (bmp.size() < FileHeaderSize + MinInfoHeaderSize || bmp[0] != 'B' || bmp[1] != 'M')
    return false;
  // The info header's size picks the layout: the 12-byte core header holds 16-bit sizes, and
  // headers of 40 bytes or more hold signed 32-bit ones.
  const uint32_t infoSize = At<uint32_t>(bmp, FileHeaderSize);
  int64_t width = 0, height = 0;
  info.DpiX = info.DpiY = 72;
  if (infoSize == MinInfoHeaderSize) {
    width = At<uint16_t>(bmp, FileHeaderSize + 4);
    height = At<uint16_t>(bmp, FileHeaderSize + 6);
  } else if (infoSize >= 40 && bmp.size() >= FileHeaderSize + 40) {
    width = At<int32_t>(bmp, FileHeaderSize + 4);
    // A negative height marks top-down rows; taking abs in int64 keeps INT32_MIN from overflowing.
    height = std::abs(int64_t(At<int32_t>(bmp, FileHeaderSize + 8)));
    info.DpiX = DpiFromPelsPerMetre(At<int32_t>(bmp, FileHeaderSize + 24));
    info.DpiY = DpiFromPelsPerMetre(At<int32_t>(bmp, FileHeaderSize + 28));
  } else {
    return false;
  }
  // Both factors fit in 32 bits, so the int64 product cannot overflow before it is compared with
  // the pixel limit.
  if (width <= 0 || height <= 0 || width * height > MaxPicturePixels) return false;
  info.Pixels = QSize(static_cast<int>(width), static_cast<int>(height));
  return true;
}

QImage DecodeBmp(const QByteArray& bmp) {
  TBmpInfo info;
  // The headers are checked first, so oversized or malformed data never reaches QImageReader.
  if (!ParseBmpInfo(bmp, info)) return {};
  QBuffer buffer;
  buffer.setData(bmp);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  return reader.read();
}

bool TBmpLayout::Streamable() const {
  switch (BitsPerPixel) {
  case 1:
  case 4:
  case 8:
  case 24:
    // Compression 0 is plain pixels, and 3 (bit fields) is allowed only for 16 and 32 bits.
    return Compression == 0;
  case 16:
  case 32:
    return Compression == 0 || Compression == 3;
  default:
    return false;
  }
}

bool ParseBmpLayout(const char* data, qsizetype size, TBmpLayout& layout) {
  // fromRawData does not copy, and head is used only while data is alive inside this function.
  const QByteArray head = QByteArray::fromRawData(data, size);
  TBmpInfo info;
  if (!ParseBmpInfo(head, info)) return false;
  // Resets the layout, so fields that this header variant does not set keep their defaults.
  layout = {};
  const uint32_t infoSize = At<uint32_t>(head, FileHeaderSize);
  layout.Width = info.Pixels.width();
  layout.Height = info.Pixels.height();
  layout.DataOffset = At<uint32_t>(head, 10);
  int paletteEntry = 4;
  qsizetype colours = 0;
  if (infoSize == MinInfoHeaderSize) {
    layout.BitsPerPixel = At<uint16_t>(head, FileHeaderSize + 10);
    paletteEntry = 3;
    // Core headers have 3-byte palette entries and always a full 2^bits palette.
    colours = layout.BitsPerPixel <= 8 ? 1 << layout.BitsPerPixel : 0;
  } else {
    layout.TopDown = At<int32_t>(head, FileHeaderSize + 8) < 0;
    layout.BitsPerPixel = At<uint16_t>(head, FileHeaderSize + 14);
    layout.Compression = At<uint32_t>(head, FileHeaderSize + 16);
    const uint32_t used = At<uint32_t>(head, FileHeaderSize + 32);
    // A "colours used" value of 0 means the full 2^bits palette.
    if (layout.BitsPerPixel <= 8) colours = used != 0 ? used : 1u << layout.BitsPerPixel;
  }
  if (layout.BitsPerPixel <= 0 || layout.BitsPerPixel > 32) return false;
  // Rows are padded to whole 32-bit words: 10 pixels at 24 bits are 240 bits, giving (240 + 31) /
  // 32 * 4 = 32 bytes.
  layout.Stride = ((qint64(layout.Width) * layout.BitsPerPixel + 31) / 32) * 4;
  const qsizetype paletteAt = FileHeaderSize + infoSize;
  if (layout.BitsPerPixel <= 8) {
    colours = std::min<qsizetype>(colours, 256);
    // At most 256 entries are taken, and the palette must lie within the bytes given.
    if (paletteAt + colours * paletteEntry > size) return false;
    for (qsizetype i = 0; i < colours; ++i) {
      const auto* c = reinterpret_cast<const uchar*>(data + paletteAt + i * paletteEntry);
      // Palette entries are stored blue, green, red.
      layout.Palette << qRgb(c[2], c[1], c[0]);
    }
  } else if (layout.Compression == 3) {
    // The masks follow a 40-byte header, or are part of a longer one.
    if (FileHeaderSize + 40 + 12 > size) return false;
    const qsizetype masksAt = FileHeaderSize + 40;
    for (int i = 0; i < 3; ++i)
      layout.Masks[i] = At<uint32_t>(head, int(masksAt + 4 * i));
  } else if (layout.BitsPerPixel == 16) {
    // Without bit fields, 16-bit pixels are 5-5-5 and 32-bit pixels are 8-8-8.
    layout.Masks[0] = 0x7C00, layout.Masks[1] = 0x03E0, layout.Masks[2] = 0x001F;
  } else if (layout.BitsPerPixel == 32) {
    layout.Masks[0] = 0xFF0000, layout.Masks[1] = 0xFF00, layout.Masks[2] = 0xFF;
  }
  // The pixel data must start past the file header and the smallest info header.
  return layout.DataOffset >= FileHeaderSize + MinInfoHeaderSize;
}

QByteArray EncodeBmp(const QImage& source, int dpiX, int dpiY) {
  // RGB888 gives three bytes per pixel in red, green, blue order, which the loop below swaps.
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  const int w = image.width(), h = image.height();
  // Pads each row to a multiple of four: a width of 5 gives 15 bytes, rounded up to 16.
  const int stride = (w * 3 + 3) & ~3;
  const uint32_t dataSize = uint32_t(stride) * uint32_t(h);
  const uint32_t offset = FileHeaderSize + 40;
  // Zero-filled, so the row padding and the header fields left unset (compression, colour counts)
  // are 0.
  QByteArray bmp(int(offset + dataSize), '\0');
  char* p = bmp.data();
  p[0] = 'B';
  p[1] = 'M';
  qToLittleEndian<uint32_t>(offset + dataSize, p + 2);
  qToLittleEndian<uint32_t>(offset, p + 10);
  qToLittleEndian<uint32_t>(40, p + 14);
  qToLittleEndian<int32_t>(w, p + 18);
  // A positive height marks bottom-up rows.
  qToLittleEndian<int32_t>(h, p + 22);
  qToLittleEndian<uint16_t>(1, p + 26);
  qToLittleEndian<uint16_t>(24, p + 28);
  qToLittleEndian<uint32_t>(dataSize, p + 34);
  // Dots per inch go back to pixels per metre: 96 gives 3780.
  qToLittleEndian<int32_t>(static_cast<int32_t>(std::lround(dpiX * 100 / 2.54)), p + 38);
  qToLittleEndian<int32_t>(static_cast<int32_t>(std::lround(dpiY * 100 / 2.54)), p + 42);
  // Rows go bottom up, pixels as blue, green, red.
  for (int y = 0; y < h; ++y) {
    // Bottom-up: file row y holds image row h - 1 - y.
    const uchar* src = image.constScanLine(h - 1 - y);
    char* dst = p + offset + size_t(y) * stride;
    for (int x = 0; x < w; ++x) {
      dst[3 * x] = static_cast<char>(src[3 * x + 2]);
      dst[3 * x + 1] = static_cast<char>(src[3 * x + 1]);
      dst[3 * x + 2] = static_cast<char>(src[3 * x]);
    }
  }
  return bmp;
}

namespace {
struct TJpegError {
  // Manager is the first member, so the pointer libjpeg keeps to it can be cast back to the whole
  // struct in JpegFail.
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
};

void JpegFail(j_common_ptr info) {
  auto* error = reinterpret_cast<TJpegError*>(info->err);
  // libjpeg's error_exit must not return; the jump lands at the setjmp in StreamJpegRows.
  std::longjmp(error->Jump, 1);
}

// Warnings and messages are dropped rather than printed.
void JpegSilence(j_common_ptr) {}
} // namespace

bool StreamJpegRows(const QByteArray& jpeg, TJpegRowSink& sink) {
  jpeg_decompress_struct info{};
  TJpegError error{};
  info.err = jpeg_std_error(&error.Manager);
  error.Manager.error_exit = JpegFail;
  error.Manager.output_message = JpegSilence;
  // Nothing with a destructor may live between here and a jump back: the row buffer is the
  // sink's to give.
  if (setjmp(error.Jump)) {
    // Reached after JpegFail jumps back; destroying the decompressor frees libjpeg's memory.
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
               static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  // Even a blank picture costs a few bits per 8 x 8 block, so a size far beyond what the data
  // could describe is damage and must not drive the decoder's buffers.
  const int64_t pixels = int64_t(info.image_width) * info.image_height;
  // Allows at most 1024 pixels per byte of data, but never less than 1 Mi pixels: a 2 KiB file may
  // claim up to 2 Mi pixels, and zero pixels are refused.
  if (pixels > MaxPicturePixels || pixels > std::max<int64_t>(1 << 20, jpeg.size() * 1024) ||
      pixels == 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  // Only three-component output reaches the sink; any other output stops before Begin is called.
  uchar* row = info.output_components == 3
                   ? sink.Begin(int(info.output_width), int(info.output_height))
                   : nullptr;
  if (!row) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Each scanline is decoded into the sink's one-row buffer, and Row is called to take it before
  // the next one.
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows = row;
    jpeg_read_scanlines(&info, &rows, 1);
    sink.Row();
  }
  // Finishing completes the decompression; destroying then frees the decompressor.
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

QImage DecodeJpeg(const QByteArray& jpeg) {
  // Each row goes straight into its line of the image.
  class TDirectSink : public TJpegRowSink {
  public:
    uchar* Begin(int width, int height) override {
      // A null image means the memory was not there, so Begin returns null and the decode stops.
      Image = QImage(width, height, QImage::Format_RGB888);
      if (Image.isNull()) return nullptr;
      Buffer.resize(qsizetype(width) * 3);
      return reinterpret_cast<uchar*>(Buffer.data());
    }
    void Row() override {
      // Copies width x 3 bytes into the next line; the RGB888 scan line is at least that long.
      std::memcpy(Image.scanLine(Next++), Buffer.constData(), size_t(Buffer.size()));
    }
    QImage Image;
    QByteArray Buffer;
    int Next = 0;
  };
  TDirectSink sink;
  // On failure the image is null, even if some rows were already copied.
  if (!StreamJpegRows(jpeg, sink)) return {};
  return sink.Image;
}
