// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"
#include "ElementListStream.h"
#include "FileVersion.h"
#include "Stream.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

// Reads one record of the given kind as a file of `version` holds it, expecting the record to
// be read to its last byte.
template <typename T>
std::unique_ptr<T> ReadRecord(const QByteArray& record, uint8_t kind, int version) {
  TFileVersionScope scope(version);
  QByteArray bytes(1, char(kind));
  bytes.append(record);
  TStreamReader stream(bytes);
  TElementPtr element = ReadElement(stream, {});
  EXPECT_TRUE(stream.AtEnd()) << "record of version " << version << " not read to its end";
  if (!dynamic_cast<T*>(element.get())) {
    ADD_FAILURE() << "kind " << int(kind) << " read as another element";
    return nullptr;
  }
  return std::unique_ptr<T>(static_cast<T*>(element.release()));
}

// The element's kind byte and record as written now.
inline QByteArray WrittenRecord(const TElement& element) {
  TStreamWriter out;
  WriteElement(out, element);
  return out.Data();
}

// Reads a written element back and writes it again.
inline QByteArray Rewritten(const QByteArray& written) {
  TStreamReader in(written);
  const TElementPtr element = ReadElement(in, {});
  EXPECT_TRUE(in.AtEnd());
  return WrittenRecord(*element);
}

// Pixels in the area that are not white.
inline int Ink(const QImage& image, QRect area) {
  area &= image.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      n += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
  return n;
}

// Some ink within `radius` pixels of the point.
inline bool InkNear(const QImage& image, QPoint p, int radius) {
  return Ink(image, QRect(p.x() - radius, p.y() - radius, 2 * radius + 1, 2 * radius + 1)) > 0;
}

// The element drawn on white, as the page draws it or, with `inverting`, as a drag preview.
inline QImage Rendered(const TElement& element, QSize size, bool inverting = false) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  if (inverting) painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  element.Draw(painter);
  return image;
}
