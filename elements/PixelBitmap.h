// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PointListElement.h"
#include "StoredPicture.h"

#include <QByteArray>
#include <QImage>

// How bitmap pictures are stored: zlib level 1 when compressed, stored blocks otherwise.
struct TBitmapOptions {
  bool Compress = true;
  int Level() const { return Compress ? 1 : 0; }
};
TBitmapOptions& BitmapOptions();

// Picture files larger than this are refused before they are read: a picture of the sizes a
// drawing holds is far smaller, and reading a huge file whole would take the memory of the
// whole program.
constexpr qint64 PictureFileMaxBytes = 256LL * 1024 * 1024;

// A raster picture embedded in the document, shown in a four-cornered box: corner 0 top left,
// 1 top right, 2 bottom right, 3 bottom left. The picture is kept packed as it is stored and
// decoded at the size it is drawn; one that cannot be shown is drawn as a framed placeholder
// and written back as it was read.
class TPixelBitmap : public TPointListElement {
public:
  TPixelBitmap();

  TStoredPicture Picture; // null in undo snapshots
  int32_t PictureID = 0;

  // Loads a BMP (by the extension ".BMP") or a JPEG file and places its box at `topLeft`,
  // sized by the picture's resolution. False when the file is not a readable picture.
  bool LoadFromFile(const QString& path, TFloatPoint topLeft);
  // Takes a picture from memory (the clipboard): one unit per pixel from (0, 0).
  bool LoadFromImage(const QImage& image);
  // Sets the picture of BMP bytes; false when they are not a picture that can be shown.
  bool SetBmp(const QByteArray& bmp);
  // The picture's size in pixels; empty when it cannot be shown.
  QSize PictureSize() const { return Picture.CanShow() ? Picture.Pixels() : QSize(); }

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

private:
  void DrawPlaceholder(QPainter& canvas, const QPolygon& box) const;
};
