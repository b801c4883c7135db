// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PointListElement.h"

#include <QByteArray>
#include <QImage>

// How bitmap pictures are stored: zlib level 1 when compressed, stored blocks otherwise.
struct TBitmapOptions {
  bool Compress = true;
};
TBitmapOptions& BitmapOptions();

// A raster picture embedded in the document, shown in a four-cornered box: corner 0 top left,
// 1 top right, 2 bottom right, 3 bottom left. The picture is kept as the BMP file it is
// stored as.
class TPixelBitmap : public TPointListElement {
public:
  TPixelBitmap();

  QByteArray Bmp; // the picture as a BMP file; empty in undo snapshots
  QImage Picture; // the decoded picture
  int32_t PictureID = 0;

  // Loads a BMP (by the extension ".BMP") or a JPEG, PNG or GIF file and places its box at
  // `topLeft`, sized by the picture's resolution. False when the file is not a readable picture.
  bool LoadFromFile(const QString& path, TFloatPoint topLeft);
  // Takes a picture from memory (the clipboard): one unit per pixel from (0, 0).
  bool LoadFromImage(const QImage& image);
  // Sets the picture of BMP bytes; false when they are not a readable picture.
  bool SetBmp(const QByteArray& bmp);

  TDeviceRegion GetRegion(bool wide) const override;
  void Draw(QPainter& canvas) const override;
  TFloatRect GetBounds() const override { return PointBounds(); }
  QRect GetScreenRect() const override;
  void GetEditPoints(std::vector<TFloatPoint*>&) override {}
  TDeviceRegion GetAnchorRegion() const override { return {}; }
  void WriteToStream(TStreamWriter& stream) const override;
  void ReadFromStream(TStreamReader& stream) override;
  // The picture as an embedded PNG image in its box.
  void WriteSvg(TSVG& svg) const override;

  // A rotated box, or one whose sides are not at right angles, maps the picture onto a
  // parallelogram.
  bool IsRotatedOrSkewed() const;
  // Mapping such a picture would cost too much: it is shown as a hatched box instead.
  bool IsTooLargeToMap() const;

  static int32_t NewPictureID();
};
