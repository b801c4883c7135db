// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextBox.h"
#include "TextFont.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

// The glyph polygons of a text: every contour of every glyph at the reference height under
// the box's glyph transform (y up), curves sampled in fifths. TOutlinePlacement puts them on
// the page with the descent offset.
//
// A text keeps its outlines between paints, and a page may hold tens of thousands of texts:
// the contours share one array of exactly the size they need, rather than a list each.
struct TTextOutlines {
  // The points of every contour, one contour after the other.
  std::vector<QPointF> Points;
  // Where each contour ends in Points (one past its last point).
  std::vector<uint32_t> ContourEnds;
  double DescentOffset = 0;

  size_t ContourCount() const { return ContourEnds.size(); }
  std::span<const QPointF> Contour(size_t i) const {
    const uint32_t begin = i == 0 ? 0 : ContourEnds[i - 1];
    return {Points.data() + begin, ContourEnds[i] - begin};
  }

  // `width` and `height` are the text's measurements at its font height; `firstCharA` the
  // first character's A width at the reference height.
  static TTextOutlines Build(const QString& shown, const TTextFont& font, const TTextBox& box,
                             double width, double height, int32_t firstCharA);
};
