// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureEncoders.h"

#include "BmpFile.h"

#include <QBuffer>
#include <QtEndian>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <gif_lib.h>
#include <jpeglib.h>
#include <memory>
#include <vector>

namespace {
int DotsPerMetre(int dpi) {
  return static_cast<int>(std::lround(dpi * 100 / 2.54));
}

// Mono pictures as Qt makes them hold two colours in either order.
bool IsWhiteIndex(const QImage& mono, int index) {
  return index < mono.colorCount() && qGray(mono.color(index)) >= 128;
}

QByteArray EncodeMonoBmp(const QImage& mono, int dpi) {
  constexpr int HeadersSize = 14 + 40 + 2 * 4; // file and info header, two palette entries
  const int w = mono.width(), h = mono.height();
  const int stride = ((w + 31) / 32) * 4;
  const qint64 dataSize = qint64(stride) * h;
  QByteArray bmp(HeadersSize + dataSize, '\0');
  char* p = bmp.data();
  p[0] = 'B';
  p[1] = 'M';
  qToLittleEndian<uint32_t>(uint32_t(HeadersSize + dataSize), p + 2);
  qToLittleEndian<uint32_t>(HeadersSize, p + 10);
  qToLittleEndian<uint32_t>(40, p + 14);
  qToLittleEndian<int32_t>(w, p + 18);
  qToLittleEndian<int32_t>(h, p + 22);
  qToLittleEndian<uint16_t>(1, p + 26);
  qToLittleEndian<uint16_t>(1, p + 28);
  qToLittleEndian<uint32_t>(uint32_t(dataSize), p + 34);
  qToLittleEndian<int32_t>(DotsPerMetre(dpi), p + 38);
  qToLittleEndian<int32_t>(DotsPerMetre(dpi), p + 42);
  qToLittleEndian<uint32_t>(2, p + 46);
  // Palette: 0 black, 1 white, each as blue, green, red and a reserved byte.
  for (int i = 0; i < 3; ++i)
    p[58 + i] = char(0xFF);
  // Qt's mono rows are most significant bit first, as a BMP's are; only the meaning of the
  // bits may be the other way round. Rows go bottom up.
  const bool flip = IsWhiteIndex(mono, 0);
  const int rowBytes = (w + 7) / 8;
  for (int y = 0; y < h; ++y) {
    const uchar* src = mono.constScanLine(h - 1 - y);
    char* dst = p + HeadersSize + qint64(y) * stride;
    for (int i = 0; i < rowBytes; ++i)
      dst[i] = char(flip ? ~src[i] : src[i]);
    // Bits beyond the last pixel stay 0.
    if (w % 8) dst[rowBytes - 1] = char(dst[rowBytes - 1] & (0xFF << (8 - w % 8)));
  }
  return bmp;
}

struct TJpegError {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
};

void JpegFail(j_common_ptr info) {
  auto* error = reinterpret_cast<TJpegError*>(info->err);
  std::longjmp(error->Jump, 1);
}

void JpegSilence(j_common_ptr) {}

struct TJpegOutput {
  unsigned char* Data = nullptr;
  unsigned long Size = 0;
};

int WriteGifBytes(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}
} // namespace

QByteArray EncodeBmpPicture(const QImage& picture, int dpi) {
  if (picture.isNull()) return {};
  if (picture.format() == QImage::Format_Mono || picture.format() == QImage::Format_MonoLSB)
    return EncodeMonoBmp(picture.convertToFormat(QImage::Format_Mono), dpi);
  return EncodeBmp(picture, dpi, dpi);
}

QByteArray EncodeJpegPicture(const QImage& picture, int dpi) {
  if (picture.isNull()) return {};
  const QImage image = picture.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info{};
  TJpegError error{};
  info.err = jpeg_std_error(&error.Manager);
  error.Manager.error_exit = JpegFail;
  error.Manager.output_message = JpegSilence;
  // libjpeg allocates the output with malloc, and it must be freed on every path. It lives
  // outside this function's frame, so that a jump back to setjmp finds it as it was left.
  const auto output = std::make_unique<TJpegOutput>();
  if (setjmp(error.Jump)) {
    jpeg_destroy_compress(&info);
    std::free(output->Data);
    return {};
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &output->Data, &output->Size);
  info.image_width = JDIMENSION(image.width());
  info.image_height = JDIMENSION(image.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  info.write_JFIF_header = TRUE;
  info.density_unit = 1; // dots per inch
  info.X_density = UINT16(dpi);
  info.Y_density = UINT16(dpi);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<uchar*>(image.constScanLine(int(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  QByteArray jpeg(reinterpret_cast<const char*>(output->Data), qsizetype(output->Size));
  jpeg_destroy_compress(&info);
  std::free(output->Data);
  return jpeg;
}

QByteArray EncodePngPicture(const QImage& picture, int dpi) {
  if (picture.isNull()) return {};
  QImage image = picture;
  image.setDotsPerMeterX(DotsPerMetre(dpi));
  image.setDotsPerMeterY(DotsPerMetre(dpi));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return png;
}

QByteArray EncodeGifPicture(const QImage& picture) {
  if (picture.isNull() || picture.width() > 65535 || picture.height() > 65535) return {};
  // Drawings hold few colours, which stay exact; a picture with more is reduced to Qt's
  // fixed palette by nearest colour, without dithering noise.
  const QImage indexed =
      picture.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither | Qt::ThresholdDither);
  if (indexed.isNull() || indexed.colorCount() < 1) return {};
  const int bits = GifBitSize(indexed.colorCount());
  std::vector<GifColorType> colors(size_t(1) << bits, GifColorType{0, 0, 0});
  for (int i = 0; i < indexed.colorCount(); ++i) {
    const QRgb c = indexed.color(i);
    colors[size_t(i)] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
  }
  ColorMapObject* map = GifMakeMapObject(int(colors.size()), colors.data());
  if (!map) return {};
  QByteArray gifBytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&gifBytes, WriteGifBytes, &error);
  if (!gif) {
    GifFreeMapObject(map);
    return {};
  }
  // Without extension blocks giflib writes the signature "GIF87a".
  EGifSetGifVersion(gif, false);
  bool ok =
      EGifPutScreenDesc(gif, indexed.width(), indexed.height(), bits, 0, map) == GIF_OK &&
      EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
  std::vector<GifPixelType> row(size_t(indexed.width()));
  for (int y = 0; ok && y < indexed.height(); ++y) {
    const uchar* line = indexed.constScanLine(y);
    std::copy(line, line + indexed.width(), row.begin());
    ok = EGifPutLine(gif, row.data(), indexed.width()) == GIF_OK;
  }
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  GifFreeMapObject(map);
  return ok ? gifBytes : QByteArray();
}
