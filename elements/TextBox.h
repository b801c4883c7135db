// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <QPointF>
#include <array>

// How a text's glyphs at the reference height map into its box: a 2 x 2 matrix applied to
// glyph coordinates (y up) as a row vector, X = x M11 + y M21 and Y = x M12 + y M22.
struct TGlyphTransform {
  double M11 = 1, M12 = 0, M21 = 0, M22 = 1;
  QPointF Map(double x, double y) const { return {x * M11 + y * M21, x * M12 + y * M22}; }
};

// The four-cornered box of a text: C[0] top left, C[1] top right, C[2] bottom right and C[3]
// bottom left as the text is read. The text runs from the C0-C3 side to the C1-C2 side on
// the baseline side C3-C2. Any affine transform of the page keeps it a parallelogram, so
// rotated, skewed and mirrored texts need no more than these corners.
struct TTextBox {
  std::array<TFloatPoint, 4> C{};

  // The direction of the baseline, counter-clockwise (Y up).
  double BaselineAngle() const { return Angle(C[3], C[2]); }
  // How far the C3-C0 side leans from the perpendicular of the baseline.
  double Skew() const;
  // The shear of the glyphs that the lean gives, at least 0.001 in magnitude so that the
  // glyph transform keeps its rank; 0 for a box that has collapsed onto its baseline.
  double Shear() const;
  // The reading side lies to the right of the box's up side, as a mirror image would have it.
  bool IsMirrored() const;
  // The box's height perpendicular to its baseline; 1 for a flat box.
  double TextHeight() const;
  TFloatRect Bounds() const;

  // The glyph transform of a text measured `width` by `height` at its font height.
  TGlyphTransform GlyphTransform(double width, double height) const;

  // Moves each side's far corners by `ratio` of the box width: alignment 0 keeps the C0-C3
  // side, 2 the C1-C2 side, 1 the middle.
  void StretchWidth(double ratio, int alignment);
  // Scales all four corners about C0.
  void ScaleUniform(double factor);

  // The baseline direction on the page (Y down) and the direction towards the top of the
  // text, perpendicular to it.
  QPointF Forward() const;
  QPointF Up() const;
};

// Places glyph outline points of a text on the page: C3 + k (x, -y) + D u - tan(s) D f, with
// k the font height / 100, D the descent offset, s the skew, f and u the box's directions.
class TOutlinePlacement {
public:
  TOutlinePlacement(const TTextBox& box, double scale, double descentOffset);
  QPointF Place(QPointF glyphPoint) const {
    return {Origin.x() + Scale * glyphPoint.x(), Origin.y() - Scale * glyphPoint.y()};
  }

private:
  QPointF Origin;
  double Scale;
};
