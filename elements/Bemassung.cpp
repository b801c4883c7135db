// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bemassung.h"

#include "SVG.h"

#include "DefaultStyles.h"
#include "ElementSettings.h"
#include "PointTransforms.h"
#include "ReadErrorTexts.h"
#include "SegmentRegion.h"
#include "Stream.h"
#include "ViewState.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {
constexpr double Pi = std::numbers::pi;
// How far extension lines reach beyond the dimension line, and how far inside the ends of its
// legs the arc of an angle runs, in drawing units.
constexpr double Overhang = 20;
// The gap between the dimension line and the bottom of its text.
constexpr double TextGap = 2;
// A line shorter than its text and this much room puts the text beside it.
constexpr double TextRoom = 10;
// The gap between a text put beside the line and the arrow next to it.
constexpr double OutsideTextGap = 4;
// The text of an angle sits this far inside the end of the first leg.
constexpr double AngleTextInset = 14;
// Half the width of the arc's hit band in device pixels, as for the other kinds' bands at
// zoom 1, and when the page asks for the wide band.
constexpr double ArcTolerance = 3;
constexpr double WideArcTolerance = 21;
// The arc's hit band is built from points this many degrees apart.
constexpr double ArcBandStep = 2;
// The legs of an angle are kept equally long only when both are longer than this.
constexpr double MinLegLength = 10;

QPointF ToF(TFloatPoint p) {
  return {p.X, p.Y};
}

TFloatPoint ToFloatPoint(QPointF p) {
  return {static_cast<float>(p.x()), static_cast<float>(p.y())};
}

// The direction of an angle on the page (Y down) and the direction across it, to its right.
QPointF Forward(double angle) {
  return {std::cos(angle), -std::sin(angle)};
}
QPointF Across(double angle) {
  return {std::sin(angle), std::cos(angle)};
}

// Damaged records may give arrows of any length; geometry stays within any drawing.
double BoundedLength(int32_t length) {
  return std::clamp<double>(length, -MaxCoordinate, MaxCoordinate);
}

void Include(TFloatRect& r, TFloatPoint p) {
  r.Left = std::min(r.Left, p.X);
  r.Top = std::min(r.Top, p.Y);
  r.Right = std::max(r.Right, p.X);
  r.Bottom = std::max(r.Bottom, p.Y);
}

void Include(TFloatRect& r, TFloatRect other) {
  Include(r, TFloatPoint{other.Left, other.Top});
  Include(r, TFloatPoint{other.Right, other.Bottom});
}

// Gives a text the box of its measured size, its top edge as read starting at `origin` and
// running along `reading`, its height along `down`.
void PlaceBox(TText& text, QPointF origin, QPointF reading, QPointF down, double width,
              double height) {
  const std::array<TFloatPoint, 4> corners{
      ToFloatPoint(origin), ToFloatPoint(origin + width * reading),
      ToFloatPoint(origin + width * reading + height * down), ToFloatPoint(origin + height * down)};
  if (corners == text.Box.C) return;
  text.Box.C = corners;
  text.OutlinesDirty = true;
}

// True if the counter-clockwise arc from `start` over `sweep` passes the angle.
bool ArcPasses(double start, double sweep, double angle) {
  double from = std::fmod(angle - start, 2 * Pi);
  if (from < 0) from += 2 * Pi;
  return from <= sweep;
}
} // namespace

TBemassung::TBemassung()
    : TElement(ekBemassung), ValueText(TTextFont{}, QString()),
      UpperTolText(TTextFont{}, QString()), LowerTolText(TTextFont{}, QString()) {
  ApplyStyle(ElementSettings().DimensionStyle);
}

TBemassung::TBemassung(TForReading)
    : TElement(ekBemassung), ValueText(TTextFont{}, QString(), TForReading()),
      UpperTolText(TTextFont{}, QString(), TForReading()),
      LowerTolText(TTextFont{}, QString(), TForReading()) {
  ApplyStyle(ElementSettings().DimensionStyle);
}

void TBemassung::ApplyStyle(const TDimensionStyle& style) {
  ArrowAngle = style.ArrowAngle;
  ArrowLength = style.ArrowLength;
  ExtensionColor = style.ExtensionColor;
  LineColor = style.LineColor;
  DecimalPoint = style.DecimalPoint;
  Factor = style.Factor;
  TTextFont font = style.Font;
  font.Height = std::clamp(font.Height, MinTextHeight, MaxTextHeight);
  ValueText.Font = font;
  font.Height = std::max(MinTextHeight, RoundUnit(font.Height / 2.0));
  UpperTolText.Font = font;
  LowerTolText.Font = font;
  for (TText* text : {&ValueText, &UpperTolText, &LowerTolText})
    text->OutlinesDirty = true;
}

double TBemassung::PageScale() const {
  return OnGetScale ? OnGetScale() : 1.0;
}

QString TBemassung::ValuePart() const {
  if (!Automatic) return FixedValue;
  return FormatDimensionValue(DimensionValue(DimType, P1, P2, P3, Factor, PageScale()),
                              DecimalPoint);
}

QString TBemassung::ComposedText() const {
  return Composed(ValuePart());
}

QString TBemassung::Composed(const QString& value) const {
  return (Diameter ? QStringLiteral("\u00d8") : QString()) + Prefix + value + Suffix;
}

void TBemassung::PassReferencesToParts() {
  for (TText* text : {&ValueText, &UpperTolText, &LowerTolText})
    CopyHeaderReferences(*this, *text);
}

void TBemassung::Layout() {
  const QString value = ValuePart();
  LastValue = value.left(MaxValueChars);
  ValueText.SetText(Composed(value));
  TDimensionGeometry& g = Laid;
  const TText::TMeasure value0 = ValueText.Measure();
  g.ValueWidth = value0.Width;
  g.ValueHeight = value0.Height;
  auto measure = [](const TText& text, double& width, double& height) {
    if (text.ShownText.isEmpty()) {
      width = height = 0;
      return;
    }
    const TText::TMeasure m = text.Measure();
    width = m.Width;
    height = m.Height;
  };
  measure(UpperTolText, g.UpperWidth, g.UpperHeight);
  measure(LowerTolText, g.LowerWidth, g.LowerHeight);
  // The tolerances follow the value after a gap of half their height.
  g.TolWidth = std::max(g.UpperWidth, g.LowerWidth);
  if (g.TolWidth > 0) g.TolWidth += std::max(g.UpperHeight, g.LowerHeight) / 2;
  if (DimType == dtAngle)
    LayoutAngle();
  else
    LayoutLine();
  PlaceTexts();
}

void TBemassung::LayoutLine() {
  TDimensionGeometry& g = Laid;
  const double theta = Angle(P1, P2);
  const QPointF f = Forward(theta), n = Across(theta);
  const double arrow = BoundedLength(ArrowLength);
  if (DimType == dtStandard && ElementSettings().DimensionHandleDrag)
    Offset = std::cos(theta) * (double(P1.Y) - TextHandle.Y) +
             std::sin(theta) * (double(P1.X) - TextHandle.X);
  const double length = Distance(P1, P2);
  const double text = g.ValueWidth + g.TolWidth;
  // A radius has its arrow at the circle only and its text inside.
  g.ArrowsOutside = DimType != dtRadial && length < text + 2 * arrow;
  g.TextOutside = DimType != dtRadial && length < text + TextRoom;
  const double reach = Offset < 0 ? Offset - Overhang : Offset + Overhang;
  g.A1 = ToFloatPoint(ToF(P1) - Offset * n);
  g.A2 = ToFloatPoint(ToF(P2) - Offset * n);
  g.E1 = ToFloatPoint(ToF(P1) - reach * n);
  g.E2 = ToFloatPoint(ToF(P2) - reach * n);
  g.D1 = g.A1;
  g.D2 = g.A2;
  if (g.ArrowsOutside) {
    // Room for two arrow lengths beyond each arrow, and for the text before the first.
    const double beside = g.TextOutside ? text - arrow + OutsideTextGap : 0;
    g.D1 = ToFloatPoint(ToF(g.A1) - (2 * arrow + beside) * f);
    g.D2 = ToFloatPoint(ToF(g.A2) + 2 * arrow * f);
  }
  g.Radius = g.ArcStart = g.ArcSweep = 0;
}

void TBemassung::LayoutAngle() {
  TDimensionGeometry& g = Laid;
  const double arrow = BoundedLength(ArrowLength);
  g.Radius = Distance(P3, P1) - Overhang;
  auto towardsVertex = [&](TFloatPoint p) {
    const double d = Distance(p, P3);
    return d == 0 ? p : ToFloatPoint(ToF(p) + (ToF(P3) - ToF(p)) * (Overhang / d));
  };
  g.A1 = towardsVertex(P1);
  g.A2 = towardsVertex(P2);
  g.E1 = P1;
  g.E2 = P2;
  const double angle = DimensionAngle(P1, P2, P3);
  g.ArrowsOutside = angle < Pi && Distance(P1, P2) < 3 * arrow;
  g.TextOutside = false;
  g.ArcStart = Angle(P3, P1);
  g.ArcSweep = angle;
  g.D1 = g.A1;
  g.D2 = g.A2;
  if (!g.ArrowsOutside) return;
  // The arc runs on beyond both legs for the arrows that point in from outside.
  const double k = std::min(1.5 * arrow, g.Radius / 1.5);
  if (g.Radius < 1) {
    const QPointF f = Forward(Angle(P1, P2));
    g.D1 = ToFloatPoint(ToF(g.A1) - k * f);
    g.D2 = ToFloatPoint(ToF(g.A2) + k * f);
    return;
  }
  const double extra = k / g.Radius;
  g.ArcStart -= extra;
  g.ArcSweep += 2 * extra;
  g.D1 = ToFloatPoint(ToF(P3) + g.Radius * Forward(g.ArcStart));
  g.D2 = ToFloatPoint(ToF(P3) + g.Radius * Forward(g.ArcStart + g.ArcSweep));
}

void TBemassung::PlaceTexts() {
  const TDimensionGeometry& g = Laid;
  const double theta = Angle(P1, P2);
  const QPointF f = Forward(theta), n = Across(theta);
  // Text along a line that runs leftwards is turned half round, so that it reads upright.
  const double sigma = theta >= Pi / 2 && theta <= 3 * Pi / 2 ? -1 : 1;
  const QPointF reading = sigma * f, down = sigma * n;
  const double w0 = g.ValueWidth, h0 = g.ValueHeight, texts = g.ValueWidth + g.TolWidth;
  const QPointF m = (ToF(g.A1) + ToF(g.A2)) / 2;
  QPointF o;
  if (DimType == dtAngle) {
    const QPointF vertex = ToF(P3);
    const double fromVertex = std::hypot(m.x() - vertex.x(), m.y() - vertex.y());
    if (fromVertex <= 0.1) {
      o = m;
    } else {
      // Just outside the arc, on the side of the angle measured.
      double factor = (Distance(P3, P1) - AngleTextInset) / fromVertex;
      if (DimensionAngle(P1, P2, P3) > Pi) factor = -factor;
      const QPointF centre = vertex + (m - vertex) * factor;
      o = centre - sigma * texts / 2 * f + (TextGap + (1 - sigma) / 2 * h0) * n;
    }
  } else if (g.TextOutside) {
    o = ToF(g.D1) + (1 - sigma) / 2 * texts * f - sigma * (TextGap + h0) * n;
  } else if (DimType == dtRadial) {
    // Centred half an arrow before the middle, clear of the arrow at the circle.
    o = m - (sigma * texts + BoundedLength(ArrowLength)) / 2 * f - sigma * (TextGap + h0) * n;
  } else {
    o = m - sigma * texts / 2 * f - sigma * (TextGap + h0) * n;
  }
  PlaceBox(ValueText, o, reading, down, w0, h0);
  // The upper tolerance aligns a tenth of its height below the value's top, the lower one a
  // tenth above its bottom.
  const QPointF valueEnd = o + w0 * reading;
  PlaceBox(UpperTolText, valueEnd + g.UpperHeight / 2 * reading + g.UpperHeight / 10 * down,
           reading, down, g.UpperWidth, g.UpperHeight);
  PlaceBox(LowerTolText,
           valueEnd + h0 * down + g.LowerHeight / 2 * reading - 1.1 * g.LowerHeight * down, reading,
           down, g.LowerWidth, g.LowerHeight);
}

std::pair<double, double> TBemassung::ArrowDirections() const {
  const TDimensionGeometry& g = Laid;
  if (DimType == dtAngle) {
    const double first = Angle(P3, P1), second = Angle(P3, P2);
    // Turned by half the angle an arrow spans on the arc, so that its base sits on the arc.
    const double turn = g.Radius > 0 ? std::atan(BoundedLength(ArrowLength) / g.Radius) / 2 : 0;
    if (g.ArrowsOutside) return {first + Pi / 2 - turn, second - Pi / 2 + turn};
    return {first - Pi / 2 + turn, second + Pi / 2 - turn};
  }
  const double theta = Angle(P1, P2);
  if (g.ArrowsOutside) return {theta, theta + Pi};
  return {theta + Pi, theta};
}

void TBemassung::DrawArrow(QPainter& canvas, TFloatPoint tip, double direction) const {
  const double half = ArrowAngle * Pi / 360;
  const double length = BoundedLength(ArrowLength);
  auto corner = [&](double angle) {
    return View().ToDevice(ToFloatPoint(ToF(tip) - length * Forward(angle)));
  };
  canvas.drawPolygon(
      QPolygon({View().ToDevice(tip), corner(direction + half), corner(direction - half)}));
}

QPainterPath TBemassung::DeviceArc() const {
  const TViewState& view = View();
  const QPointF centre = view.ToDeviceF(P3);
  const double rx = Laid.Radius * view.ZoomX, ry = Laid.Radius * view.ZoomY;
  const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
  const double start = Laid.ArcStart * 180 / Pi, sweep = Laid.ArcSweep * 180 / Pi;
  QPainterPath path;
  path.arcMoveTo(box, start);
  path.arcTo(box, start, sweep);
  return path;
}

void TBemassung::Draw(QPainter& canvas) const {
  if (!Visible || !ElementSettings().ShowDimensions) return;
  EnsureLayout();
  const TDimensionGeometry& g = Laid;
  const TViewState& view = View();
  const TColor selection = SelectionColors().Outline;
  canvas.save();
  canvas.resetTransform();
  QPen pen(ToQColor(Selected ? selection : ExtensionColor), std::max(0, DevicePenWidth()));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  canvas.setPen(pen);
  canvas.setBrush(Qt::NoBrush);
  if (DimType == dtStandard) {
    canvas.drawLine(view.ToDevice(g.E1), view.ToDevice(P1));
    canvas.drawLine(view.ToDevice(g.E2), view.ToDevice(P2));
  } else if (DimType == dtAngle) {
    canvas.drawPolyline(QPolygon({view.ToDevice(P1), view.ToDevice(P3), view.ToDevice(P2)}));
  }
  pen.setColor(ToQColor(Selected ? selection : LineColor));
  canvas.setPen(pen);
  if (DimType == dtAngle) {
    if (g.Radius > 0) canvas.drawPath(DeviceArc());
  } else {
    canvas.drawLine(view.ToDevice(g.D1), view.ToDevice(g.D2));
  }
  canvas.setBrush(pen.color());
  const auto [first, second] = ArrowDirections();
  if (DimType != dtRadial) DrawArrow(canvas, g.A1, first);
  DrawArrow(canvas, g.A2, second);
  canvas.restore();
  RestoreMapping(canvas);
  ValueText.Draw(canvas);
  for (const TText* tolerance : {&UpperTolText, &LowerTolText})
    if (!tolerance->ShownText.isEmpty()) tolerance->Draw(canvas);
}

bool TBemassung::HitTest(int x, int y) const {
  if (!ElementSettings().ShowDimensions) return false;
  return GetRegion(false).Contains({x, y});
}

TDeviceRegion TBemassung::GetRegion(bool wide) const {
  EnsureLayout();
  const TDimensionGeometry& g = Laid;
  TDeviceRegion region = GetAnchorRegion();
  if (DimType == dtAngle) {
    if (g.Radius > 0) {
      // A band along the arc, sampled finely enough to stay within a pixel of it.
      const TViewState& view = View();
      const QPointF centre = view.ToDeviceF(P3);
      const double half = (wide ? WideArcTolerance : ArcTolerance) + 0.5;
      const double rx = g.Radius * view.ZoomX, ry = g.Radius * view.ZoomY;
      const int steps =
          std::max(1, static_cast<int>(std::ceil(g.ArcSweep * 180 / Pi / ArcBandStep)));
      QPolygon band;
      for (int side : {1, -1})
        for (int i = 0; i <= steps; ++i) {
          const int step = side > 0 ? i : steps - i;
          const double a = g.ArcStart + g.ArcSweep * step / steps;
          const QPointF p(centre.x() + (rx + side * half) * std::cos(a),
                          centre.y() - (ry + side * half) * std::sin(a));
          band << QPoint(RoundUnit(p.x()), RoundUnit(p.y()));
        }
      region.AddPolygon(band);
    }
    region.Unite(SegmentRegion(P1, P3, wide, PenWidth));
    region.Unite(SegmentRegion(P2, P3, wide, PenWidth));
  } else {
    region.Unite(SegmentRegion(g.D1, g.D2, wide, PenWidth));
    if (DimType == dtStandard) {
      region.Unite(SegmentRegion(g.E1, P1, wide, PenWidth));
      region.Unite(SegmentRegion(g.E2, P2, wide, PenWidth));
    }
  }
  region.Unite(ValueText.GetRegion(wide));
  for (const TText* tolerance : {&UpperTolText, &LowerTolText})
    if (!tolerance->ShownText.isEmpty()) region.Unite(tolerance->GetRegion(wide));
  return region;
}

void TBemassung::MoveBy(TFloatPoint offset) {
  for (TFloatPoint* p : {&P1, &P2, &P3, &TextHandle}) {
    p->X += offset.X;
    p->Y += offset.Y;
  }
  for (TText* text : {&ValueText, &UpperTolText, &LowerTolText})
    text->MoveBy(offset);
}

TFloatRect TBemassung::GetBounds() const {
  EnsureLayout();
  const TDimensionGeometry& g = Laid;
  TFloatRect r{P1.X, P1.Y, P1.X, P1.Y};
  for (TFloatPoint p : {P2, g.E1, g.E2, g.D1, g.D2})
    Include(r, p);
  if (DimType == dtAngle) {
    Include(r, P3);
    if (g.Radius > 0)
      for (int quarter = 0; quarter < 4; ++quarter) {
        const double a = quarter * Pi / 2;
        if (ArcPasses(g.ArcStart, g.ArcSweep, a))
          Include(r, ToFloatPoint(ToF(P3) + g.Radius * Forward(a)));
      }
  }
  Include(r, ValueText.GetBounds());
  // The tolerances reach beyond the value text; a repaint of the bounds must cover them.
  for (const TText* tolerance : {&UpperTolText, &LowerTolText})
    if (!tolerance->ShownText.isEmpty()) Include(r, tolerance->GetBounds());
  return r;
}

QRect TBemassung::GetScreenRect() const {
  if (!ElementSettings().ShowDimensions) return {};
  const TFloatRect b = GetBounds();
  const int grow = View().HitTolerance(true);
  return View().ToDeviceRect({static_cast<float>(RoundUnit(b.Left) - grow),
                              static_cast<float>(RoundUnit(b.Top) - grow),
                              static_cast<float>(RoundUnit(b.Right) + grow),
                              static_cast<float>(RoundUnit(b.Bottom) + grow)});
}

void TBemassung::GetEditPoints(std::vector<TFloatPoint*>& points) {
  points.push_back(&P1);
  points.push_back(&P2);
  if (DimType == dtStandard) {
    Layout();
    TextHandle = MidPoint(Laid.A1, Laid.A2);
    points.push_back(&TextHandle);
  } else if (DimType == dtAngle) {
    points.push_back(&P3);
  }
}

template <typename TTransform> void TBemassung::TransformPoints(TTransform transform) {
  for (TFloatPoint* p : {&P1, &P2, &P3, &TextHandle})
    *p = transform(*p);
}

void TBemassung::MatchLegs() {
  if (DimType != dtAngle) return;
  const double first = Distance(P3, P1), second = Distance(P3, P2);
  if (first > MinLegLength && second > MinLegLength) P2 = StretchPoint(P2, P3, first / second);
}

void TBemassung::ScaleAbout(TFloatPoint centre, double fx, double fy) {
  TransformPoints([&](TFloatPoint p) { return ScaledAbout(p, centre, fx, fy); });
  // A dimension scaled to nothing keeps a length to measure and to grab.
  if (P1 == P2) P2 = {P2.X + 1, P2.Y + 1};
  MatchLegs();
}

void TBemassung::SkewAbout(TFloatPoint centre, double fx, double fy) {
  TransformPoints([&](TFloatPoint p) { return SkewedAbout(p, centre, fx, fy); });
  MatchLegs();
}

void TBemassung::RotateAbout(TFloatPoint centre, double radians) {
  TransformPoints([&](TFloatPoint p) { return RotatedAbout(p, centre, radians); });
  MatchLegs();
}

void TBemassung::MirrorHorizontal(TFloatPoint centre) {
  TransformPoints([&](TFloatPoint p) { return MirroredHorizontally(p, centre); });
  MatchLegs();
}

void TBemassung::MirrorVertical(TFloatPoint centre) {
  TransformPoints([&](TFloatPoint p) { return MirroredVertically(p, centre); });
  MatchLegs();
}

void TBemassung::SetSelected(bool selected) {
  // Hidden dimensions cannot be selected.
  if (!ElementSettings().ShowDimensions) return;
  TElement::SetSelected(selected);
  for (TText* text : {&ValueText, &UpperTolText, &LowerTolText})
    text->SetSelected(selected);
}

void TBemassung::SetFormSheet(bool formSheet) {
  TElement::SetFormSheet(formSheet);
  for (TText* text : {&ValueText, &UpperTolText, &LowerTolText})
    text->SetFormSheet(formSheet);
}

void TBemassung::WriteToStream(TStreamWriter& stream) const {
  WriteCommonRecord(stream);
  ValueText.WriteToStream(stream);
  UpperTolText.WriteToStream(stream);
  LowerTolText.WriteToStream(stream);
  stream.WriteU8(DimType);
  for (const TFloatPoint& p : {P1, P2, P3, TextHandle})
    stream.WritePoint(p);
  stream.WriteF64(Offset);
  stream.WriteBool(Diameter);
  stream.WriteBool(Automatic);
  stream.WriteSizedString(FixedValue, MaxValueChars);
  stream.WriteSizedString(Suffix, MaxValueChars);
  stream.WriteSizedString(Prefix, MaxValueChars);
  stream.WriteI32(ArrowAngle);
  stream.WriteI32(ArrowLength);
  stream.WriteI32(ExtensionColor);
  stream.WriteI32(LineColor);
  stream.WriteBool(DecimalPoint);
  stream.WriteI32(Factor);
}

void TBemassung::ReadFromStream(TStreamReader& stream) {
  PassReferencesToParts();
  ReadCommonRecord(stream);
  ValueText.ReadFromStream(stream);
  UpperTolText.ReadFromStream(stream);
  LowerTolText.ReadFromStream(stream);
  const qsizetype typeAt = stream.Position();
  DimType = stream.ReadU8();
  if (DimType > dtAngle) throw TReadError(txReadDimensionType, DimType, typeAt);
  for (TFloatPoint* p : {&P1, &P2, &P3, &TextHandle})
    *p = stream.ReadPoint();
  Offset = stream.ReadF64();
  // A distance no drawing has makes the dimension one that cannot be shown, as a coordinate
  // would.
  if (!(std::fabs(Offset) <= MaxCoordinate)) {
    stream.BadCoordinate = true;
    Offset = 0;
  }
  Diameter = stream.ReadBool();
  Automatic = stream.ReadBool();
  FixedValue = stream.ReadSizedString(MaxValueChars);
  Suffix = stream.ReadSizedString(MaxValueChars);
  Prefix = stream.ReadSizedString(MaxValueChars);
  ArrowAngle = stream.ReadI32();
  ArrowLength = stream.ReadI32();
  ExtensionColor = stream.ReadI32();
  LineColor = stream.ReadI32();
  DecimalPoint = stream.ReadBool();
  Factor = stream.ReadI32();
}

void TBemassung::WriteSvg(TSVG& svg) const {
  if (!Visible || !ElementSettings().ShowDimensions) return;
  EnsureLayout();
  const TDimensionGeometry& g = Laid;
  svg.SetDivisor(100);
  auto line = [&](TFloatPoint a, TFloatPoint b, TColor color) {
    const QPoint from = InHundredths(a), to = InHundredths(b);
    svg.Line(from.x(), from.y(), to.x(), to.y(), color, 1);
  };
  if (DimType == dtStandard) {
    line(g.E1, P1, ExtensionColor);
    line(g.E2, P2, ExtensionColor);
  } else if (DimType == dtAngle) {
    line(P1, P3, ExtensionColor);
    line(P3, P2, ExtensionColor);
    TSvgPaint arc;
    arc.StrokeColor = LineColor;
    svg.PathBegin(arc);
    svg.MoveTo(InHundredths(g.D1));
    const int radius = RoundUnit((Distance(P1, P3) - 20) * 100);
    svg.ArcTo(radius, radius, std::abs(g.ArcSweep) > Pi, InHundredths(g.D2));
    svg.PathEnd();
  }
  if (DimType != dtAngle) line(g.D1, g.D2, LineColor);
  // The heads have the same corners as on the page.
  TSvgPaint head;
  head.StrokeColor = head.FillColor = LineColor;
  head.Fill = true;
  const double half = ArrowAngle * Pi / 360;
  const double length = BoundedLength(ArrowLength);
  auto arrow = [&](TFloatPoint tip, double direction) {
    auto corner = [&](double angle) {
      return InHundredths(ToFloatPoint(ToF(tip) - length * Forward(angle)));
    };
    const QPoint points[] = {InHundredths(tip), corner(direction + half), corner(direction - half)};
    svg.Polygon(points, head);
  };
  const auto [first, second] = ArrowDirections();
  if (DimType != dtAngle || Distance(P1, P3) > 1) {
    if (DimType != dtRadial) arrow(g.A1, first);
    arrow(g.A2, second);
  }
  ValueText.WriteSvg(svg);
}
