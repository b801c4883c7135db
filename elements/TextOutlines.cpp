// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextOutlines.h"

#include "ReferenceFont.h"

#include <cmath>

namespace {
// Curve pieces become straight pieces at t = 0.2, 0.4, ... 1; the start is already there.
constexpr int CurveSteps = 5;

QPointF CubicAt(QPointF p0, QPointF c1, QPointF c2, QPointF p3, double t) {
  const double u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
}

// The contours of a glyph path (y down, as fonts give it) with y turned up, each shifted by
// the pen position and mapped by the box's glyph transform. Quadratic pieces arrive as
// exactly raised cubics, which take the same points at the same t.
void AddGlyph(const QPainterPath& path, double penX, const TGlyphTransform& m,
              TTextOutlines& outlines) {
  std::vector<QPointF>& points = outlines.Points;
  size_t contourStart = points.size();
  QPointF last;
  auto add = [&](QPointF glyphPoint) {
    points.push_back(m.Map(glyphPoint.x() + penX, -glyphPoint.y()));
    last = glyphPoint;
  };
  // Contours of fewer than three points enclose nothing and are dropped.
  auto finish = [&] {
    if (points.size() - contourStart >= 3)
      outlines.ContourEnds.push_back(static_cast<uint32_t>(points.size()));
    else
      points.resize(contourStart);
    contourStart = points.size();
  };
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    switch (e.type) {
    case QPainterPath::MoveToElement:
      finish();
      add(e);
      break;
    case QPainterPath::LineToElement:
      add(e);
      break;
    case QPainterPath::CurveToElement: {
      if (i + 2 >= path.elementCount()) {
        // A damaged glyph keeps only its finished contours.
        points.resize(contourStart);
        return;
      }
      const QPointF p0 = last, c1 = e, c2 = path.elementAt(i + 1), p3 = path.elementAt(i + 2);
      for (int step = 1; step <= CurveSteps; ++step)
        add(CubicAt(p0, c1, c2, p3, double(step) / CurveSteps));
      i += 2;
      break;
    }
    case QPainterPath::CurveToDataElement:
      break;
    }
  }
  finish();
}
} // namespace

TTextOutlines TTextOutlines::Build(const QString& shown, const TTextFont& font, const TTextBox& box,
                                   double width, double height, int32_t firstCharA) {
  const TReferenceFont& reference = TReferenceFont::For(font);
  const TGlyphTransform m = box.GlyphTransform(width, height);
  TTextOutlines outlines;
  double penX = firstCharA < 0 ? -firstCharA : 0;
  for (QChar c : shown) {
    AddGlyph(reference.Outline(c), penX, m, outlines);
    penX += reference.Abc(c).Advance();
  }
  outlines.Points.shrink_to_fit();
  outlines.ContourEnds.shrink_to_fit();
  outlines.DescentOffset = reference.Descent() * std::cos(box.Skew()) *
                           Distance(box.C[0], box.C[3]) / TReferenceFont::CellHeight;
  return outlines;
}
