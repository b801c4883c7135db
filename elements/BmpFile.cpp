// SPDX-License-Identifier: GPL-3.0-or-later
#include "BmpFile.h"

#include "ReadErrorTexts.h"
#include "Stream.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {
constexpr int FileHeaderSize = 14;
constexpr int MinInfoHeaderSize = 12; // the oldest BMP core header

template <typename T> T At(const QByteArray& b, int offset) {
  return qFromLittleEndian<T>(b.constData() + offset);
}

int DpiFromPelsPerMetre(int32_t pels) {
  const int dpi = static_cast<int>(std::lround(pels * 2.54 / 100));
  return dpi < 2 ? 72 : dpi;
}
} // namespace

QByteArray ReadBmpFile(TStreamReader& stream) {
  const qsizetype start = stream.Position();
  char header[FileHeaderSize];
  stream.ReadBytes(header, FileHeaderSize);
  if (header[0] != 'B' || header[1] != 'M') throw TReadError(txReadNotBmp, start);
  const uint32_t size = qFromLittleEndian<uint32_t>(header + 2);
  if (size < FileHeaderSize + MinInfoHeaderSize ||
      size - FileHeaderSize > uint64_t(stream.Remaining()))
    throw TReadError(txReadBmpClaims, start, size);
  QByteArray bmp(header, FileHeaderSize);
  bmp.resize(size);
  stream.ReadBytes(bmp.data() + FileHeaderSize, size - FileHeaderSize);
  TBmpInfo info;
  if (!ParseBmpInfo(bmp, info)) throw TReadError(txReadBmpUnreadable, start);
  return bmp;
}

bool ParseBmpInfo(const QByteArray& bmp, TBmpInfo& info) {
  if (bmp.size() < FileHeaderSize + MinInfoHeaderSize || bmp[0] != 'B' || bmp[1] != 'M')
    return false;
  const uint32_t infoSize = At<uint32_t>(bmp, FileHeaderSize);
  int64_t width = 0, height = 0;
  info.DpiX = info.DpiY = 72;
  if (infoSize == MinInfoHeaderSize) {
    width = At<uint16_t>(bmp, FileHeaderSize + 4);
    height = At<uint16_t>(bmp, FileHeaderSize + 6);
  } else if (infoSize >= 40 && bmp.size() >= FileHeaderSize + 40) {
    width = At<int32_t>(bmp, FileHeaderSize + 4);
    height = std::abs(int64_t(At<int32_t>(bmp, FileHeaderSize + 8)));
    info.DpiX = DpiFromPelsPerMetre(At<int32_t>(bmp, FileHeaderSize + 24));
    info.DpiY = DpiFromPelsPerMetre(At<int32_t>(bmp, FileHeaderSize + 28));
  } else {
    return false;
  }
  if (width <= 0 || height <= 0 || width * height > MaxPicturePixels) return false;
  info.Pixels = QSize(static_cast<int>(width), static_cast<int>(height));
  return true;
}

QImage DecodeBmp(const QByteArray& bmp) {
  TBmpInfo info;
  if (!ParseBmpInfo(bmp, info)) return {};
  QBuffer buffer;
  buffer.setData(bmp);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  return reader.read();
}

QByteArray EncodeBmp(const QImage& source, int dpiX, int dpiY) {
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  const int w = image.width(), h = image.height();
  const int stride = (w * 3 + 3) & ~3;
  const uint32_t dataSize = uint32_t(stride) * uint32_t(h);
  const uint32_t offset = FileHeaderSize + 40;
  QByteArray bmp(int(offset + dataSize), '\0');
  char* p = bmp.data();
  p[0] = 'B';
  p[1] = 'M';
  qToLittleEndian<uint32_t>(offset + dataSize, p + 2);
  qToLittleEndian<uint32_t>(offset, p + 10);
  qToLittleEndian<uint32_t>(40, p + 14);
  qToLittleEndian<int32_t>(w, p + 18);
  qToLittleEndian<int32_t>(h, p + 22);
  qToLittleEndian<uint16_t>(1, p + 26);
  qToLittleEndian<uint16_t>(24, p + 28);
  qToLittleEndian<uint32_t>(dataSize, p + 34);
  qToLittleEndian<int32_t>(static_cast<int32_t>(std::lround(dpiX * 100 / 2.54)), p + 38);
  qToLittleEndian<int32_t>(static_cast<int32_t>(std::lround(dpiY * 100 / 2.54)), p + 42);
  // Rows go bottom up, pixels as blue, green, red.
  for (int y = 0; y < h; ++y) {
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
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
};

void JpegFail(j_common_ptr info) {
  auto* error = reinterpret_cast<TJpegError*>(info->err);
  std::longjmp(error->Jump, 1);
}

void JpegSilence(j_common_ptr) {}
} // namespace

QImage DecodeJpeg(const QByteArray& jpeg) {
  jpeg_decompress_struct info{};
  TJpegError error{};
  info.err = jpeg_std_error(&error.Manager);
  error.Manager.error_exit = JpegFail;
  error.Manager.output_message = JpegSilence;
  // Everything that must outlive a jump back here lives in `image`, declared before setjmp.
  QImage image;
  if (setjmp(error.Jump)) {
    jpeg_destroy_decompress(&info);
    return {};
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
               static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  // Even a blank picture costs a few bits per 8 x 8 block, so a size far beyond what the data
  // could describe is damage and must not drive the decoder's buffers.
  const int64_t pixels = int64_t(info.image_width) * info.image_height;
  if (pixels > MaxPicturePixels || pixels > std::max<int64_t>(1 << 20, jpeg.size() * 1024) ||
      pixels == 0) {
    jpeg_destroy_decompress(&info);
    return {};
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
  if (image.isNull() || info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    return {};
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.scanLine(int(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return image;
}

namespace {
// PNG and GIF through Qt's readers; their size is known from the header before anything is
// decoded.
QImage DecodeWithQt(const QByteArray& bytes, const char* format) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setDecideFormatFromContent(false);
  const QSize size = reader.size();
  if (size.isEmpty() || qint64(size.width()) * size.height() > MaxPicturePixels) return {};
  const QImage image = reader.read();
  if (image.isNull() || !image.hasAlphaChannel()) return image;
  QImage paper(image.size(), QImage::Format_RGB32);
  paper.fill(Qt::white);
  QPainter(&paper).drawImage(0, 0, image);
  return paper;
}
} // namespace

QImage DecodePictureFile(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return DecodeWithQt(bytes, "png");
  if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return DecodeWithQt(bytes, "gif");
  return DecodeJpeg(bytes);
}
