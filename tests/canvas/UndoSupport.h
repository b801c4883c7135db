// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DocumentStream.h"
#include "ElementListStream.h"
#include "PageData.h"
#include "PixelBitmap.h"
#include "Stream.h"

#include <QImage>

// The page as a document file stores it: elements with their pictures and magnetic lines.
// Two pages that give the same bytes are the same drawing.
inline QByteArray PageStream(const TPageData& page) {
  TStreamWriter stream;
  WriteElementList(stream, page.Elements);
  WriteMagnetLines(stream, page.HorizontalMagnetLines);
  WriteMagnetLines(stream, page.VerticalMagnetLines);
  return stream.Data();
}

// A bitmap of a w × h picture in two colours, the colour telling pictures apart.
inline std::unique_ptr<TPixelBitmap> MakeBitmap(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  for (int y = 0; y < h / 2; ++y)
    for (int x = 0; x < w / 3; ++x)
      image.setPixel(x, y, qRgb(0, 0, 0));
  auto bitmap = std::make_unique<TPixelBitmap>();
  bitmap->LoadFromImage(image);
  return bitmap;
}
