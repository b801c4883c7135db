// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DimensionStyle.h"
#include "DimensionValue.h"
#include "Text.h"

#include <QPainterPath>
#include <utility>

// A dimension: the distance between two points, a radius, a diameter or the angle between two
// legs, measured from its points and the page's scale and shown by extension lines, a
// dimension line or arc with arrow heads, and a value text that reads along the line. Two
// smaller texts carry the tolerances. Everything but the points, the distance of the line
// and the style is laid out anew from them before the dimension is drawn or measured.
class TBemassung : public TElement {
public:
  // A standard dimension in the settings' dimension style.
  TBemassung();
  explicit TBemassung(TForReading);

  // Prefix, fixed value, suffix and the last value hold at most this many characters.
  static constexpr int MaxValueChars = 20;

  // Distance of the dimension line from the measured points, across P1->P2.
  double Offset = 0;
  // The measured points (for a radius P1 is the centre) and the vertex of an angle.
  TFloatPoint P1, P2, P3;
  // Where the user grabs the line of a standard dimension to move it.
  TFloatPoint TextHandle;
  TText ValueText;
  TText UpperTolText;
  TText LowerTolText;
  uint8_t DimType = dtStandard;
  int32_t ArrowAngle = 15;
  int32_t ArrowLength = 28;
  TColor ExtensionColor = 0x808080;
  TColor LineColor = 0x808080;
  bool DecimalPoint = true;
  int32_t Factor = 10;
  // "Ø" in front of the value.
  bool Diameter = false;
  // The value is measured; otherwise FixedValue is shown.
  bool Automatic = true;
  QString Prefix;
  QString FixedValue;
  QString Suffix;
  // The value part of the text last composed; fixing a dimension keeps it.
  QString LastValue;

  // What Layout derives from the points and the texts.
  struct TDimensionGeometry {
    TFloatPoint A1, A2; // ends of the dimension line at the measured points
    TFloatPoint E1, E2; // outer ends of the extension lines
    TFloatPoint D1, D2; // ends of the drawn dimension line
    double ValueWidth = 0, ValueHeight = 0;
    double UpperWidth = 0, UpperHeight = 0;
    double LowerWidth = 0, LowerHeight = 0;
    double TolWidth = 0;
    bool ArrowsOutside = false;
    bool TextOutside = false;
    // The arc of an angle dimension about P3: radius, start and counter-clockwise sweep.
    double Radius = 0;
    double ArcStart = 0;
    double ArcSweep = 0;
  };
  const TDimensionGeometry& Geometry() const { return Laid; }

  // Copies the style block: the arrows, colours and number format, and the value font to
  // the value text and, at half its height, to the tolerance texts.
  void ApplyStyle(const TDimensionStyle& style);
  // The value part of the text: the measured number or the fixed value.
  QString ValuePart() const;
  // "Ø", prefix, value and suffix.
  QString ComposedText() const;
  // Composes the value text and places the line, the arrows and the texts.
  void Layout();
  // Passes the dimension's references on to its texts.
  void PassReferencesToParts();

  bool HitTest(int x, int y) const override;
  TDeviceRegion GetRegion(bool wide) const override;
  void Draw(QPainter& canvas) const override;
  void MoveBy(TFloatPoint offset) override;
  TFloatRect GetBounds() const override;
  QRect GetScreenRect() const override;
  void GetEditPoints(std::vector<TFloatPoint*>& points) override;
  void ScaleAbout(TFloatPoint centre, double fx, double fy) override;
  void SkewAbout(TFloatPoint centre, double fx, double fy) override;
  void RotateAbout(TFloatPoint centre, double radians) override;
  void MirrorHorizontal(TFloatPoint centre) override;
  void MirrorVertical(TFloatPoint centre) override;
  void WriteToStream(TStreamWriter& stream) const override;
  void ReadFromStream(TStreamReader& stream) override;
  void SetSelected(bool selected) override;
  TFloatPoint GetOrigin() const override { return P1; }
  void SetFormSheet(bool formSheet) override;
  void WriteSvg(TSVG& svg) const override;

private:
  // Drawing and measuring lay the dimension out first, as they always have: the layout
  // follows the points, the page's scale and the texts at that moment.
  void EnsureLayout() const { const_cast<TBemassung*>(this)->Layout(); }
  void LayoutLine();
  void LayoutAngle();
  void PlaceTexts();
  template <typename TTransform> void TransformPoints(TTransform transform);
  // The legs of an angle stay equally long, as the tool draws them: the second one takes the
  // length of the first.
  void MatchLegs();
  // The head directions of the arrows at A1 and A2, counter-clockwise radians.
  std::pair<double, double> ArrowDirections() const;
  void DrawArrow(QPainter& canvas, TFloatPoint tip, double direction) const;
  // The arc of an angle dimension in device pixels.
  QPainterPath DeviceArc() const;
  double PageScale() const;
  QString Composed(const QString& value) const;

  TDimensionGeometry Laid;
};
