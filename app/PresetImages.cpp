// SPDX-License-Identifier: GPL-3.0-or-later
#include "PresetImages.h"

#include "DefaultStyles.h"
#include "ElementPicture.h"
#include "Polyline.h"
#include "Rechteck.h"

QImage LinePresetImage(QSize size, const TLineStyleDefaults& preset, QColor face,
                       qreal pixelRatio) {
  // The element takes the current style as any new line does; the preset is made current
  // for that moment only.
  const TLineStyleDefaults saved = CurrentLineStyle();
  // The preset is current only while ApplyDefaultStyle runs; restoring the saved style at once
  // keeps later new lines on the user's style.
  CurrentLineStyle() = preset;
  TPolyline line;
  line.ApplyDefaultStyle();
  CurrentLineStyle() = saved;
  // Set after the style is applied, so the preset's own width never shows.
  line.PenWidth = 1;
  // Integer halving: a height of 21 puts the line at y = 10.
  const float y = static_cast<float>(size.height() / 2);
  // A width of 40 draws from x = 4 to x = 36.
  line.Points = {{4, y}, {static_cast<float>(size.width() - 4), y}};
  return ElementPicture(size, face, pixelRatio, line);
}

QImage FillPresetImage(QSize size, const TShapeStyleDefaults& preset, QColor face,
                       qreal pixelRatio) {
  const TShapeStyleDefaults saved = CurrentShapeStyle();
  CurrentShapeStyle() = preset;
  TRechteck rectangle;
  rectangle.ApplyDefaultStyle();
  CurrentShapeStyle() = saved;
  rectangle.PenWidth = 1;
  // For a 24 by 24 button, the corners are (1, 1) and (23, 23).
  rectangle.SetFromRect(
      {1, 1, static_cast<float>(size.width() - 1), static_cast<float>(size.height() - 1)});
  return ElementPicture(size, face, pixelRatio, rectangle);
}
