// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <cstdint>

class TStreamReader;

// Pictures are kept as the BMP files they are stored as, so that a document writes back
// the very bytes it read.
struct TBmpInfo {
  QSize Pixels;
  int DpiX = 72; // resolution from the header; below 2 dots per inch counts as 72
  int DpiY = 72;
};

// Reads one self-delimiting BMP file (its header gives its size) from a record. Only the
// file header must hold: a picture that cannot be shown is still kept as it is.
QByteArray ReadBmpFile(TStreamReader& stream);

// Checks the headers of BMP bytes; fails for data that is not a BMP or claims a picture far
// larger than any drawing holds.
bool ParseBmpInfo(const QByteArray& bmp, TBmpInfo& info);

// Decodes BMP bytes; a null image when they are not a readable picture.
QImage DecodeBmp(const QByteArray& bmp);

// Where and how a BMP file keeps its pixels, read from its headers.
struct TBmpLayout {
  int Width = 0;
  int Height = 0; // rows, whichever way they run
  bool TopDown = false;
  int BitsPerPixel = 0;
  uint32_t Compression = 0;
  qint64 DataOffset = 0;  // from the start of the file
  qint64 Stride = 0;      // bytes per row, padded to four
  uint32_t Masks[3] = {}; // red, green and blue bits of 16 and 32 bit pixels
  QList<QRgb> Palette;    // the colours of 1, 4 and 8 bit pixels
  // Rows of plain pixels that can be taken one by one as they arrive.
  bool Streamable() const;
  qint64 PixelBytes() const { return Stride * Height; }
};
// Reads the headers from the first bytes of a BMP file (at least the headers and the
// palette); false when they describe no picture or one far larger than any drawing holds.
bool ParseBmpLayout(const char* data, qsizetype size, TBmpLayout& layout);

// A 24-bit BMP file of the image at the given resolution.
QByteArray EncodeBmp(const QImage& image, int dpiX = 96, int dpiY = 96);

// Decodes JPEG data with bounds on the picture size; a null image on failure.
QImage DecodeJpeg(const QByteArray& jpeg);

// Takes a JPEG picture's rows one by one, top to bottom, as red, green and blue bytes.
class TJpegRowSink {
public:
  virtual ~TJpegRowSink() = default;
  // The picture's size is known: returns where each row is to be put (width x 3 bytes), or
  // nothing to stop.
  virtual uchar* Begin(int width, int height) = 0;
  // The row is in place.
  virtual void Row() = 0;
};
// Decodes JPEG data row by row into the sink, with the bounds of DecodeJpeg; false when the
// data is not a readable picture (the sink may have taken some rows by then).
bool StreamJpegRows(const QByteArray& jpeg, TJpegRowSink& sink);

// The largest picture a bitmap element accepts, in pixels.
constexpr qint64 MaxPicturePixels = 64LL * 1024 * 1024;
