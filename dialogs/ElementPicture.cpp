// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementPicture.h"

#include "Element.h"
#include "PageMapping.h"
#include "ViewState.h"

#include <QPainter>

QImage ElementPicture(QSize size, QColor face, qreal pixelRatio, const TElement& element) {
  // The image holds size times pixelRatio device pixels, and setting the ratio back lets the
  // painter work in the given units: 96x18 at ratio 2 is 192x36 pixels.
  QImage image((QSizeF(size) * pixelRatio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(face);
  TViewState view;
  TViewStateScope scope(view);
  QPainter canvas(&image);
  const TPageMapping mapping = TPageMapping::Uniform(1);
  mapping.Apply(canvas);
  mapping.Publish();
  element.Draw(canvas);
  return image;
}
