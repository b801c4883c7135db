// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <QPainterPath>
#include <functional>
#include <optional>

// A closed shape with a patterned outline that may run over a solid outline of a second
// colour: the base of rectangles and circles, which paint, hit and store that style alike.
class TClosedShape : public TElement {
public:
  using TElement::TElement;

  bool TwoColored = false;
  TColor SecondColor = clRed;
  int32_t Pattern = 0;

  // The current shape style with its pattern and second colour.
  void ApplyDefaultStyle() override;

protected:
  // Builds the outline in device pixels; `closed` asks an open figure (an arc) to be closed.
  using TOutlineBuilder = std::function<QPainterPath(bool closed)>;

  // Paints the shape: the centre mark of rubber-band previews, the two-coloured under-stroke,
  // the patterned outline and the fill. Draws in device pixels and restores the mapping.
  void DrawShape(QPainter& canvas, std::optional<TFloatPoint> centre, bool roundPen,
                 const TOutlineBuilder& outline) const;
  // The anchor region, the band of the outline widened by the pen and the hit tolerance, and
  // the interior when the shape is filled.
  TDeviceRegion ShapeRegion(bool wide, const QPainterPath& band,
                            const QPainterPath& interior) const;
  // The box of the points, grown by half the pen while selection frames are measured.
  TFloatRect BoundsOf(const std::vector<TFloatPoint>& points) const;

  // The fields after the points: two-colour flag, second colour and pattern, which files
  // before version 70 do not hold.
  void ReadShapeStyle(TStreamReader& stream);
  void WriteShapeStyle(TStreamWriter& stream) const;
};

// The rubber-band mark on a shape's centre: a one-pixel cross of half-size max(3, 4 x zoom).
void DrawCentreMark(QPainter& canvas, QPoint centre);
