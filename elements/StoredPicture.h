// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BmpFile.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <memory>

// The picture of a bitmap element as the document stores it: a zlib stream holding a 32-bit
// length and the picture as a BMP file. It is kept packed, exactly as read, and written back
// byte for byte; it is unpacked only to be drawn, and then at the size it is drawn. So what
// a document costs follows what is on screen, not what its pictures would unpack to, and a
// picture too large to show or that cannot be read stays in the document all the same.
//
// Copies share the packed bytes and the picture last drawn.
class TStoredPicture {
public:
  TStoredPicture() = default;

  // A picture as a version 70 record holds it; `unpacked` is the size the stream unpacks to
  // (ScanZlibStream).
  static TStoredPicture FromStream(const QByteArray& zlib, qint64 unpacked);
  // Packs the bytes of a BMP file at the zlib level (1 fast, 0 stored blocks). Bytes that are
  // not a picture that can be shown are kept all the same.
  static TStoredPicture FromBmp(const QByteArray& bmp, int level);
  // Turns a JPEG picture (of older documents) into the stored BMP form row by row; JPEG data
  // that cannot be read is kept as it is, in the frame where the BMP would be.
  static TStoredPicture FromJpeg(const QByteArray& jpeg, int level);
  // The picture of a new bitmap; a null image gives a null picture.
  static TStoredPicture FromImage(const QImage& image, int dpiX, int dpiY, int level);

  bool IsNull() const { return !Data; }
  // The bytes the record holds; a picture without data writes an empty frame.
  QByteArray Stream() const;
  // Whether the picture can be drawn: it is a BMP the program reads, within the limits.
  bool CanShow() const;
  // Leaves the picture unshown, for a document whose pictures together exceed the limit.
  void Withhold();
  QSize Pixels() const;
  int DpiX() const;
  int DpiY() const;
  // The unpacked size of the BMP file.
  qint64 BmpBytes() const;
  // Whether both hold the same bytes.
  bool SameAs(const TStoredPicture& other) const;

  // The picture reduced by the largest power of two that still leaves at least `size`
  // pixels in each direction, or whole for an empty size. Null when it cannot be shown,
  // also when unpacking finds it damaged, after which it is no longer tried.
  QImage Image(QSize size = {}) const;

  struct TData; // shared by the copies of a picture

private:
  std::shared_ptr<TData> Data;
};

// What a single picture may unpack to: the largest picture (MaxPicturePixels) at four bytes
// a pixel, with room for its headers.
constexpr qint64 MaxPictureBytes = MaxPicturePixels * 4 + 65536;
// What the pictures a document shows may unpack to together.
constexpr qint64 MaxDocumentPictureBytes = 512LL * 1024 * 1024;
// BMP forms that cannot be decoded row by row (run-length packed ones) are unpacked whole,
// so only up to this size.
constexpr qint64 MaxWholeDecodeBytes = 64LL * 1024 * 1024;
// What the pictures decoded for drawing may take together; the least recently drawn go first.
constexpr qint64 DecodedPictureBudget = 128LL * 1024 * 1024;
// How much memory the decoded pictures take at the moment.
qint64 DecodedPictureBytes();
