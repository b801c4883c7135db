// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class TStreamReader;

// Pictures are kept as the BMP files they are stored as, so that a document writes back
// the very bytes it read.
struct TBmpInfo {
  QSize Pixels;
  int DpiX = 72; // resolution from the header; below 2 dots per inch counts as 72
  int DpiY = 72;
};

// Reads one self-delimiting BMP file (its header gives its size) from a record.
QByteArray ReadBmpFile(TStreamReader& stream);

// Checks the headers of BMP bytes; fails for data that is not a BMP or claims a picture far
// larger than any drawing holds.
bool ParseBmpInfo(const QByteArray& bmp, TBmpInfo& info);

// Decodes BMP bytes; a null image when they are not a readable picture.
QImage DecodeBmp(const QByteArray& bmp);

// A 24-bit BMP file of the image at the given resolution.
QByteArray EncodeBmp(const QImage& image, int dpiX = 96, int dpiY = 96);

// Decodes JPEG data with bounds on the picture size; a null image on failure.
QImage DecodeJpeg(const QByteArray& jpeg);

// Decodes a picture file of another kind, told by its first bytes: JPEG, PNG or GIF (its first
// frame), with the same bounds. What is transparent turns white, as on paper. A null image when
// it is none of them or cannot be read.
QImage DecodePictureFile(const QByteArray& bytes);

// The largest picture a bitmap element accepts, in pixels.
constexpr qint64 MaxPicturePixels = 64LL * 1024 * 1024;
