// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsPreviews.h"

#include "Bemassung.h"
#include "DimensionPresets.h"
#include "PageMapping.h"
#include "Text.h"
#include "ViewState.h"

#include <QPainter>
#include <algorithm>

namespace {
// The preview is not a page: the mapping holds only while the element draws.
QImage Picture(QSize size, QColor background, qreal pixelRatio, double zoom,
               const TElement& element) {
  QImage image((QSizeF(size) * pixelRatio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(background);
  TViewState view;
  TViewStateScope scope(view);
  QPainter canvas(&image);
  canvas.setRenderHint(QPainter::Antialiasing);
  const TPageMapping mapping = TPageMapping::Uniform(zoom);
  mapping.Apply(canvas);
  mapping.Publish();
  element.Draw(canvas);
  return image;
}
} // namespace

QImage TextPresetPreview(QSize size, const TTextPreset& preset, const QString& sample,
                         QColor background, qreal pixelRatio) {
  TTextFont font;
  font.Name = preset.Name;
  font.Height = std::clamp(preset.Height, MinTextHeight, MaxTextHeight);
  font.Style = (preset.Bold ? fsBold : 0) | (preset.Italic ? fsItalic : 0);
  font.Color = preset.Color;
  TText text(font, sample);
  text.PlaceAt({0, 0});
  // Small heights show at their size on a page at zoom 1; large ones are made to fit.
  const TFloatRect box = text.GetBounds();
  const double width = std::max(1.0, double(box.Right - box.Left));
  const double height = std::max(1.0, double(box.Bottom - box.Top));
  const double zoom = std::min({1.0, (size.width() - 8) / width, (size.height() - 8) / height});
  text.MoveBy({float((size.width() / zoom - width) / 2 - box.Left),
               float((size.height() / zoom - height) / 2 - box.Top)});
  return Picture(size, background, pixelRatio, zoom, text);
}

QImage DimensionPreview(QSize size, const TDimensionPresets& presets, QColor background,
                        qreal pixelRatio) {
  // A dimension in true drawing units, its line above the measured points.
  constexpr double Zoom = 1.0;
  const float margin = 30;
  const float y = float(size.height() * 0.85 / Zoom);
  TBemassung dimension;
  dimension.ApplyStyle(DimensionStyleOf(presets));
  dimension.P1 = {margin, y};
  dimension.P2 = {float(size.width() / Zoom) - margin, y};
  dimension.Offset = size.height() * 0.4 / Zoom;
  dimension.Layout();
  return Picture(size, background, pixelRatio, Zoom, dimension);
}
