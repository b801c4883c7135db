// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextBox.h"
#include "TextFont.h"

#include <QPolygonF>
#include <QString>
#include <vector>

// The glyph polygons of a text: every contour of every glyph at the reference height under
// the box's glyph transform (y up), curves sampled in fifths. TOutlinePlacement puts them on
// the page with the descent offset.
struct TTextOutlines {
  std::vector<QPolygonF> Polygons;
  double DescentOffset = 0;

  // `width` and `height` are the text's measurements at its font height; `firstCharA` the
  // first character's A width at the reference height.
  static TTextOutlines Build(const QString& shown, const TTextFont& font, const TTextBox& box,
                             double width, double height, int32_t firstCharA);
};
