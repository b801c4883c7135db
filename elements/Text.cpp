// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text.h"

#include "DefaultStyles.h"
#include "ElementSettings.h"
#include "FileVersion.h"
#include "PointTransforms.h"
#include "ReferenceFont.h"
#include "SVG.h"
#include "Stream.h"
#include "ViewState.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {
// Texts larger than this on screen are filled without smoothing.
constexpr int MaxSmoothPixels = 800;
// Below this size a text dragged with the inverting pen is only outlined.
constexpr int MinDragPixels = 8;
// Fixed length of the font-name field in records older than version 60; ReadOldRecord passes it to
// ReadShortString.
constexpr int FontNameCapacity = 20;

// Keeps a font height within MinTextHeight to MaxTextHeight. A negative or too-small height gives
// the minimum, and so does NaN. A height above the maximum gives the maximum. Any height in range
// is rounded by RoundUnit.
int32_t ClampHeight(double height) {
  if (!(height >= MinTextHeight)) return MinTextHeight; // also for NaN
  if (height > MaxTextHeight) return MaxTextHeight;
  return RoundUnit(height);
}

// Maps each page-unit point through View().ToDevice. The coordinates are narrowed to float first,
// so the result is only as precise as a float.
QPolygon ToDevicePolygon(const QPolygonF& units) {
  QPolygon device;
  device.reserve(units.size());
  for (QPointF p : units)
    device << View().ToDevice({static_cast<float>(p.x()), static_cast<float>(p.y())});
  return device;
}

QPointF ToF(TFloatPoint p) {
  return {p.X, p.Y};
}
} // namespace

// Default caption of a new text: language 1 and 2 have their own words, and any other index falls
// back to "Text".
QString NewTextCaption(int language) {
  switch (language) {
  case 1:
    return QStringLiteral("Label");
  case 2:
    return QStringLiteral("Texte");
  default:
    return QStringLiteral("Text");
  }
}

// Uses the settings' text font and a caption in the settings' language. The chain ends in the
// placing constructor, so the box is measured at (0, 0).
TText::TText()
    : TText(ekText, ElementSettings().TextFont, NewTextCaption(ElementSettings().Language)) {}

TText::TText(const TTextFont& font, const QString& text) : TText(ekText, font, text) {}

// Measures the text and lays an upright box at the origin. The TForReading constructors skip this
// step, because the stream fills Box afterwards.
TText::TText(TElementKind kind, const TTextFont& font, const QString& text)
    : TText(kind, font, text, TForReading()) {
  PlaceAt({0, 0});
}

TText::TText(TForReading)
    : TText(ekText, ElementSettings().TextFont, NewTextCaption(ElementSettings().Language),
            TForReading()) {}

TText::TText(const TTextFont& font, const QString& text, TForReading)
    : TText(ekText, font, text, TForReading()) {}

// Every constructor ends here. The font height is clamped, the text is cut to MaxChars, and
// ShownText starts out equal to Text.
TText::TText(TElementKind kind, const TTextFont& font, const QString& text, TForReading)
    : TElement(kind) {
  Font = font;
  Font.Height = ClampHeight(font.Height);
  Text = text.left(MaxChars);
  ShownText = Text;
}

// ShownText is reset to Text before OnTextChanged runs, and the callback receives the element.
// Outlines are marked dirty only when the shown text ends up different from what it was, so
// setting the same text again keeps the cached outlines.
void TText::SetText(const QString& text) {
  const QString before = ShownText;
  Text = text.left(MaxChars);
  ShownText = Text;
  if (OnTextChanged) OnTextChanged(*this);
  if (ShownText != before) OutlinesDirty = true;
}

// Only truncates and stores the text. It does not re-measure the box and does not touch
// OutlinesDirty.
void TText::SetShownText(const QString& shown) {
  ShownText = shown.left(MaxChars);
}

// True when the text contains both '<' and '>' anywhere and in any order. For example "a > b < c"
// counts.
bool TText::HasVariables() const {
  return Text.contains(u'<') && Text.contains(u'>');
}

bool TText::IsWebAddress() const {
  const QString prefix = ShownText.left(4).toLower();
  return prefix == u"www." || prefix == u"http";
}

// Although it is const, this method refreshes FirstCharA and FirstCharC from the reference font.
// Sizes are scaled by Font.Height / CellHeight, so with a height of half the cell a reference
// width of 600 gives 300. Each dimension is at least 1, which keeps later width ratios from
// dividing by zero.
TText::TMeasure TText::Measure() const {
  const TReferenceMeasure reference = TReferenceFont::For(Font).Measure(ShownText);
  FirstCharA = reference.FirstCharA;
  FirstCharC = reference.FirstCharC;
  const double k = Font.Height / TReferenceFont::CellHeight;
  return {std::max(1.0, reference.Width * k), std::max(1.0, reference.Height * k)};
}

// Builds an upright box with its corners clockwise from p. C[0] to C[1] runs along the reading
// direction, and C[3] is the bottom-left corner. GetOrigin, the link shapes and WriteSvgText rely
// on this order.
void TText::PlaceAt(TFloatPoint p) {
  const TMeasure m = Measure();
  const auto w = static_cast<float>(m.Width), h = static_cast<float>(m.Height);
  Box.C = {p, TFloatPoint{p.X + w, p.Y}, TFloatPoint{p.X + w, p.Y + h}, TFloatPoint{p.X, p.Y + h}};
  OutlinesDirty = true;
}

// Fits the box to new text, font and height in four steps. First the whole box is scaled to the
// requested height. Then the old width is measured, still with the old shown text but at the new
// height, so the later ratio reflects only the change of text and font. Finally the box is
// stretched by newWidth / oldWidth, anchored by the alignment. For example, 200 units growing to
// 300 stretches the box by 1.5.
void TText::Relayout(const QString& text, const TTextFont& font, int alignment, double height) {
  const TTextBox boxBefore = Box;
  const TTextFont fontBefore = Font;
  const double current = std::abs(TextHeight());
  // A zero-height box or a non-finite height leaves the box unscaled, which avoids dividing by
  // zero.
  if (current > 0 && std::isfinite(height)) Box.ScaleUniform(height / current);
  Font.Height = ClampHeight(height);
  const double oldWidth = Measure().Width;
  SetText(text);
  const int32_t fontHeight = Font.Height;
  Font = font;
  // The new font's own height is discarded. The clamped value derived from the height argument is
  // kept instead.
  Font.Height = fontHeight;
  Alignment = alignment;
  const double newWidth = Measure().Width;
  Box.StretchWidth(newWidth / oldWidth, alignment);
  // Marks outlines dirty only when a corner or the font actually changed, so re-laying out
  // unchanged variables keeps the cache.
  if (Box.C != boxBefore.C || Font != fontBefore) OutlinesDirty = true;
}

// Texts without variables are left untouched.
void TText::FollowVariables() const {
  // Drawing and writing show the variables' current values: the text is laid out anew, which
  // changes the element even though its owner only asked to see or save it.
  if (HasVariables()) const_cast<TText*>(this)->Relayout(Text, Font, Alignment, TextHeight());
}

// Derives the font height from the box. A box taller than MaxTextHeight is first shrunk uniformly
// so that box and font agree; for example, a box twice the maximum is scaled by 0.5.
void TText::FontHeightFromBox() {
  double height = std::abs(TextHeight());
  if (height > MaxTextHeight) {
    Box.ScaleUniform(MaxTextHeight / height);
    height = MaxTextHeight;
  }
  Font.Height = ClampHeight(height);
}

// A selected text is drawn in the selection outline colour, and otherwise in its font colour.
TColor TText::DrawFontColor() const {
  return Selected ? SelectionColors().Outline : Font.Color;
}

// Shifts every corner. Font, text and OutlinesDirty are left as they are.
void TText::MoveBy(TFloatPoint offset) {
  for (TFloatPoint& p : Box.C)
    p = {p.X + offset.X, p.Y + offset.Y};
}

// A text offers no editable points, so nothing is added.
void TText::GetEditPoints(std::vector<TFloatPoint*>& /*points*/) {}

void TText::ScaleAbout(TFloatPoint centre, double fx, double fy) {
  for (TFloatPoint& p : Box.C)
    p = ScaledAbout(p, centre, fx, fy);
  // A text scaled flat keeps a sliver of a box, so that it can still be seen and selected.
  const TFloatRect b = Box.Bounds();
  // For example, scaling with fy = 0 collapses the height to zero. Then 0.1 is added to both the
  // right and the bottom corners, which restores a 0.1-unit height, and FontHeightFromBox clamps
  // the font to the minimum.
  if (b.Right - b.Left < 0.01f || b.Bottom - b.Top < 0.01f) {
    Box.C[1].X += 0.1f;
    Box.C[2].X += 0.1f;
    Box.C[2].Y += 0.1f;
    Box.C[3].Y += 0.1f;
  }
  FontHeightFromBox();
  OutlinesDirty = true;
}

// Unlike ScaleAbout, a skewed box taller than MaxTextHeight keeps its size here; only the font
// height is clamped.
void TText::SkewAbout(TFloatPoint centre, double fx, double fy) {
  for (TFloatPoint& p : Box.C)
    p = SkewedAbout(p, centre, fx, fy);
  Font.Height = ClampHeight(std::abs(TextHeight()));
  OutlinesDirty = true;
}

// RotatePoint takes degrees, so the radians are converted first; for example, π/2 becomes 90.
void TText::RotateBox(TFloatPoint centre, double radians) {
  const double degrees = radians * 180 / std::numbers::pi;
  for (TFloatPoint& p : Box.C)
    p = RotatePoint(p, centre, degrees);
  OutlinesDirty = true;
}

void TText::RotateAbout(TFloatPoint centre, double radians) {
  // With Shift held the box does not turn, yet the outlines are still marked dirty.
  if (!ShiftKeyHeld()) RotateBox(centre, radians);
  OutlinesDirty = true;
}

void TText::MirrorHorizontal(TFloatPoint centre) {
  for (TFloatPoint& p : Box.C)
    p = MirroredHorizontally(p, centre);
  // Exchanging the sides keeps the text readable; the side that stays put changes with them.
  if (!ShiftKeyHeld()) {
    std::swap(Box.C[0], Box.C[1]);
    std::swap(Box.C[3], Box.C[2]);
  }
  // Left (0) and right (2) alignment exchange places, even with Shift held; centred (1) stays as
  // it is.
  if (Alignment == 0)
    Alignment = 2;
  else if (Alignment == 2)
    Alignment = 0;
  OutlinesDirty = true;
}

void TText::MirrorVertical(TFloatPoint centre) {
  for (TFloatPoint& p : Box.C)
    p = MirroredVertically(p, centre);
  // Exchanging top and bottom keeps the text upright. Alignment is horizontal only, so it stays as
  // it is.
  if (!ShiftKeyHeld()) {
    std::swap(Box.C[0], Box.C[3]);
    std::swap(Box.C[1], Box.C[2]);
  }
  OutlinesDirty = true;
}

// The anchor that alignment keeps fixed: 0 and unknown values use the top-left corner, 1 the
// middle of the top edge, and 2 the top-right corner.
TFloatPoint TText::GetOrigin() const {
  switch (Alignment) {
  case 1:
    return MidPoint(Box.C[0], Box.C[1]);
  case 2:
    return Box.C[1];
  default:
    return Box.C[0];
  }
}

// Keeps the element colour and the font colour equal, since drawing and SVG output read
// Font.Color.
void TText::SetColor(TColor color) {
  TElement::SetColor(color);
  Font.Color = color;
}

// Adds link tags to the box. A link target pushes both left corners back by half the text height
// along Box.Forward(). An internal link adds a point that far beyond the middle of the right side.
// Region and bounds use this shape, so tags can be hit and are counted in the bounds.
QPolygonF TText::TaggedOutline() const {
  const QPointF f = Box.Forward();
  const double half = std::abs(TextHeight()) / 2;
  const QPointF c0 = ToF(Box.C[0]), c1 = ToF(Box.C[1]), c2 = ToF(Box.C[2]), c3 = ToF(Box.C[3]);
  QPolygonF outline;
  outline << (LinkTarget ? c0 - half * f : c0) << c1;
  if (!InternalLink.isEmpty()) outline << (c1 + c2) / 2 + half * f;
  outline << c2 << (LinkTarget ? c3 - half * f : c3);
  return outline;
}

QPolygonF TText::LinkPartPolygon(TLinkPart part) const {
  const QPointF f = Box.Forward();
  const double half = std::abs(TextHeight()) / 2;
  const QPointF c0 = ToF(Box.C[0]), c1 = ToF(Box.C[1]), c2 = ToF(Box.C[2]), c3 = ToF(Box.C[3]);
  switch (part) {
  case lpTargetTag:
    // A notch on the left side, reaching half the text height backward at the corners and meeting
    // at the side's midpoint.
    return QPolygonF({c0, c0 - half * f, (c0 + c3) / 2, c3 - half * f, c3});
  case lpLinkTag:
    return QPolygonF({c1, (c1 + c2) / 2 + half * f, c2});
  case lpExternalBand:
    // The bottom fifth of the box, measured along its sides; for example, a 50-unit-high box gives
    // a band 10 units high.
    return QPolygonF({c3, c2, c2 + (c1 - c2) / 5, c3 + (c0 - c3) / 5});
  default:
    return {};
  }
}

TDeviceRegion TText::GetAnchorRegion() const {
  const QPoint p = View().ToDevice(Box.C[0]);
  TDeviceRegion region;
  // QRect built from two corner points includes both of them, so this is a 5 × 5-pixel square
  // around the top-left corner.
  region.AddRect(QRect(QPoint(p.x() - 2, p.y() - 2), QPoint(p.x() + 2, p.y() + 2)));
  return region;
}

// The wide flag has no effect. The region is the anchor square joined with the tagged outline in
// device pixels.
TDeviceRegion TText::GetRegion(bool /*wide*/) const {
  TDeviceRegion region = GetAnchorRegion();
  region.AddPolygon(ToDevicePolygon(TaggedOutline()));
  return region;
}

TFloatRect TText::GetBounds() const {
  const QRectF r = TaggedOutline().boundingRect();
  return {static_cast<float>(r.left()), static_cast<float>(r.top()), static_cast<float>(r.right()),
          static_cast<float>(r.bottom())};
}

// Rounds the bounds to whole units and grows each side by HitTolerance(true) in page units. Only
// then does it map the rectangle to the device.
QRect TText::GetScreenRect() const {
  const TFloatRect b = GetBounds();
  const int grow = View().HitTolerance(true);
  const TFloatRect grown{static_cast<float>(RoundUnit(b.Left) - grow),
                         static_cast<float>(RoundUnit(b.Top) - grow),
                         static_cast<float>(RoundUnit(b.Right) + grow),
                         static_cast<float>(RoundUnit(b.Bottom) + grow)};
  return View().ToDeviceRect(grown);
}

// Parts are tested only when the text has them. The order decides overlaps: a point in both the
// band and the link tag near the bottom-right corner reports the band.
TLinkPart TText::LinkPartAt(QPoint device) const {
  auto hits = [&](TLinkPart part) {
    return ToDevicePolygon(LinkPartPolygon(part)).containsPoint(device, Qt::WindingFill);
  };
  if ((IsWebAddress() || !ExternalLink.isEmpty()) && hits(lpExternalBand)) return lpExternalBand;
  if (!InternalLink.isEmpty() && hits(lpLinkTag)) return lpLinkTag;
  if (LinkTarget && hits(lpTargetTag)) return lpTargetTag;
  return lpNone;
}

void TText::DrawDottedBox(QPainter& canvas, TColor color) const {
  // Width 0 gives a one-pixel cosmetic pen, so the dotted box stays thin at any zoom.
  QPen pen(ToQColor(color), 0, Qt::DotLine);
  canvas.setPen(pen);
  canvas.setBrush(Qt::NoBrush);
  QPolygon device;
  for (const TFloatPoint& p : Box.C)
    device << View().ToDevice(p);
  canvas.drawPolygon(device);
}

// Rebuilds the cached outlines only when they are marked dirty. Although the method is const, it
// writes Outlines and OutlinesDirty.
void TText::UpdateOutlines() const {
  if (!OutlinesDirty) return;
  // Measure also refreshes FirstCharA, which Build reads, so it must run before Build.
  const TMeasure m = Measure();
  Outlines = TTextOutlines::Build(ShownText, Font, Box, m.Width, m.Height, FirstCharA);
  OutlinesDirty = false;
}

bool TText::PrepareToDraw() const {
  // Texts with variables report false and build nothing here, because Draw re-lays them out first
  // through FollowVariables.
  if (HasVariables()) return false;
  UpdateOutlines();
  return true;
}

void TText::DrawGlyphs(QPainter& canvas, TColor color) const {
  UpdateOutlines();
  const TViewState& view = View();
  const QRect deviceBox =
      ToDevicePolygon(QPolygonF({ToF(Box.C[0]), ToF(Box.C[1]), ToF(Box.C[2]), ToF(Box.C[3])}))
          .boundingRect();
  // Smoothing is turned off in several cases: for output, when anti-aliasing is switched off in
  // the settings, on an inverting canvas, and for texts wider or taller than 800 pixels on screen.
  const bool smooth = !view.OutputMode && ElementSettings().TextAntiAliasing &&
                      !IsInvertingCanvas(canvas) && deviceBox.width() <= MaxSmoothPixels &&
                      deviceBox.height() <= MaxSmoothPixels;
  // Glyph points are scaled by Font.Height / CellHeight and placed in the box, then mapped with
  // the view's zoom and origin by hand. This keeps fractional device positions when smoothing.
  const TOutlinePlacement placement(Box, Font.Height / TReferenceFont::CellHeight,
                                    Outlines.DescentOffset);
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  // Room for every point and each contour's closing line at once: adding contour by contour
  // would move the path's points to a new block of memory for each.
  path.reserve(static_cast<int>(Outlines.Points.size() + Outlines.ContourCount()));
  QPolygonF device;
  for (size_t c = 0; c < Outlines.ContourCount(); ++c) {
    const std::span<const QPointF> contour = Outlines.Contour(c);
    device.clear();
    device.reserve(static_cast<qsizetype>(contour.size()));
    for (QPointF glyphPoint : contour) {
      const QPointF page = placement.Place(glyphPoint);
      const QPointF d(page.x() * view.ZoomX + view.OriginX, page.y() * view.ZoomY + view.OriginY);
      // A single non-finite point stops the whole text, and nothing is drawn.
      if (!std::isfinite(d.x()) || !std::isfinite(d.y())) return;
      // Without smoothing the outlines land on whole pixels, as the page's mapping rounds.
      device << (smooth ? d : QPointF(RoundUnit(d.x()), RoundUnit(d.y())));
    }
    path.addPolygon(device);
    path.closeSubpath();
  }
  canvas.setRenderHint(QPainter::Antialiasing, smooth);
  canvas.setPen(Qt::NoPen);
  canvas.setBrush(ToQColor(color));
  canvas.drawPath(path);
  // Anti-aliasing is left off afterwards; Draw's save and restore bring back the painter's earlier
  // state.
  canvas.setRenderHint(QPainter::Antialiasing, false);
}

void TText::DrawLinkMarks(QPainter& canvas, TColor color) const {
  const TViewState& view = View();
  canvas.setBrush(Qt::NoBrush);
  // Unlike TaggedOutline, the drawn target tag is a notch back to the left side's midpoint. The
  // pen is one unit wide, RoundUnit(ZoomX) pixels.
  if (LinkTarget || !InternalLink.isEmpty()) {
    const QPointF f = Box.Forward();
    const double half = std::abs(TextHeight()) / 2;
    const QPointF c0 = ToF(Box.C[0]), c1 = ToF(Box.C[1]), c2 = ToF(Box.C[2]), c3 = ToF(Box.C[3]);
    QPolygonF outline;
    outline << c0 << c1;
    if (!InternalLink.isEmpty()) outline << (c1 + c2) / 2 + half * f;
    outline << c2 << c3;
    if (LinkTarget) outline << c3 - half * f << (c0 + c3) / 2 << c0 - half * f;
    canvas.setPen(QPen(ToQColor(color), RoundUnit(view.ZoomX)));
    canvas.drawPolygon(ToDevicePolygon(outline));
  }
  if (IsWebAddress() || !ExternalLink.isEmpty()) {
    // The underline of a web or external link is Font.Height / 20 units wide, but at least 2. For
    // example, a height of 100 gives 5 units, which is 10 pixels at ZoomX 2.
    const int units = std::max(2, Font.Height / 20);
    QPen pen(ToQColor(color), RoundUnit(units * view.ZoomX));
    pen.setCapStyle(Qt::RoundCap);
    canvas.setPen(pen);
    canvas.drawLine(view.ToDevice(Box.C[3]), view.ToDevice(Box.C[2]));
  }
}

void TText::Draw(QPainter& canvas) const {
  if (!Visible) return;
  FollowVariables();
  const TColor color = DrawFontColor();
  canvas.save();
  // Everything below is drawn in device pixels. RestoreMapping puts the page mapping back after
  // restore.
  canvas.resetTransform();
  const QRect deviceBox =
      ToDevicePolygon(QPolygonF({ToF(Box.C[0]), ToF(Box.C[1]), ToF(Box.C[2]), ToF(Box.C[3])}))
          .boundingRect();
  const bool tooSmallToDrag = IsInvertingCanvas(canvas) && (deviceBox.width() < MinDragPixels ||
                                                            deviceBox.height() < MinDragPixels);
  // An empty label would be lost on screen; identifiers, values and contacts may be empty.
  const bool emptyLabel = !View().OutputMode && ShownText.trimmed().isEmpty() && !IsIdentifier &&
                          !IsValue && !IsTextRectLine && Kind != ekKontakt;
  if (tooSmallToDrag || emptyLabel) {
    DrawDottedBox(canvas, color);
  } else {
    DrawGlyphs(canvas, color);
    DrawLinkMarks(canvas, color);
  }
  // Unless the view keeps them, outlines are dropped after each draw, and the next draw rebuilds
  // them.
  if (!View().KeepTextOutlines) {
    Outlines = {};
    OutlinesDirty = true;
  }
  canvas.restore();
  RestoreMapping(canvas);
}

void TText::DrawLinkHover(QPainter& canvas, TLinkPart part) const {
  // Fills the hovered link part in the text's drawing colour; lpNone draws nothing.
  if (part == lpNone) return;
  canvas.save();
  canvas.resetTransform();
  canvas.setPen(Qt::NoPen);
  canvas.setBrush(ToQColor(DrawFontColor()));
  canvas.drawPolygon(ToDevicePolygon(LinkPartPolygon(part)), Qt::WindingFill);
  canvas.restore();
  RestoreMapping(canvas);
}

void TText::WriteSvg(TSVG& svg) const {
  if (!Visible) return;
  FollowVariables();
  // Coordinates are written in hundredths of a unit, matching InHundredths below.
  svg.SetDivisor(100);
  // Other programs draw a text element in their own fonts and can turn and stretch it but not
  // shear it; a sheared text keeps its look as outlines.
  if (std::abs(Box.Shear()) < 0.1)
    WriteSvgText(svg);
  else
    WriteSvgOutlines(svg);
}

void TText::WriteSvgText(TSVG& svg) const {
  // A mirrored box reads against its baseline: it is the box turned half round and stretched
  // by a negative width.
  const bool mirrored = Box.IsMirrored();
  // The angle is wrapped once into 0 to 360 degrees. The SVG angle is its negation, since the
  // transform turns the other way.
  double degrees =
      (Box.BaselineAngle() + (mirrored ? std::numbers::pi : 0)) * 180 / std::numbers::pi;
  if (degrees >= 360) degrees -= 360;
  // The top edge's length divided by the measured width. For example, an edge of 300 against a
  // width of 200 gives 1.5.
  double hscale = Distance(Box.C[0], Box.C[1]) / Measure().Width;
  if (mirrored) hscale = -hscale;
  // The baseline lies the font's descent above the box's bottom side. The text element is
  // placed in the turned and stretched frame of its transform: turn the point back and undo
  // the stretch.
  const int descent =
      RoundUnit(TReferenceFont::For(Font).Descent() * Font.Height / TReferenceFont::CellHeight);
  const TFloatPoint anchor{Box.C[3].X, Box.C[3].Y - descent};
  const TFloatPoint turned = RotatePoint(anchor, {0, static_cast<float>(-descent)}, degrees);
  // A zero stretch leaves x unscaled, which avoids dividing by zero.
  const double x = hscale != 0 ? turned.X / hscale : turned.X;
  // The size in points counts a unit as a pixel of a 96 pixels-per-inch screen; the division
  // by 1.08 belongs to the file's text as other programs read it.
  const double points = Font.Height * 72.0 / 96.0;
  svg.Text({.At = InHundredths(x, turned.Y),
            .Angle = -degrees,
            .HScale = hscale,
            .VScale = 1.0,
            .Color = Font.Color,
            .Italic = Font.Italic(),
            .Bold = Font.Bold(),
            .Size = RoundUnit(std::abs(points) / 1.08),
            .Font = Font.Name,
            .Text = ShownText});
}

// Writes the cached glyph contours as one path, filled and stroked one unit wide in the font
// colour. Each non-empty contour is a move, lines through the rest, and a close; empty contours
// are skipped.
void TText::WriteSvgOutlines(TSVG& svg) const {
  UpdateOutlines();
  const TOutlinePlacement placement(Box, Font.Height / TReferenceFont::CellHeight,
                                    Outlines.DescentOffset);
  auto placed = [&](QPointF glyphPoint) {
    const QPointF page = placement.Place(glyphPoint);
    return InHundredths(page.x(), page.y());
  };
  svg.PathBegin({.Width = 1,
                 .Dash = 0,
                 .Stroke = true,
                 .Fill = true,
                 .StrokeColor = Font.Color,
                 .FillColor = Font.Color});
  for (size_t c = 0; c < Outlines.ContourCount(); ++c) {
    const std::span<const QPointF> contour = Outlines.Contour(c);
    if (contour.empty()) continue;
    svg.MoveTo(placed(contour.front()));
    std::vector<QPoint> rest;
    rest.reserve(contour.size());
    for (size_t i = 1; i < contour.size(); ++i)
      rest.push_back(placed(contour[i]));
    svg.LineTo(rest);
    svg.ClosePath();
  }
  svg.PathEnd();
}

void TText::WriteToStream(TStreamWriter& stream) const {
  // Variables are laid out first, so the saved box matches the values being shown.
  FollowVariables();
  WriteTextRecord(stream);
}

// Fields must stay in the order ReadCurrentRecord reads them: corners, text, font name, style,
// colour, height, alignment, link target, internal link, external link. The shown text is written
// only under the same condition the reader tests.
void TText::WriteTextRecord(TStreamWriter& stream) const {
  WriteCommonRecord(stream);
  for (const TFloatPoint& p : Box.C)
    stream.WritePoint(p);
  stream.WriteSizedString(Text);
  stream.WriteSizedString(Font.Name);
  stream.WriteU8(Font.Style);
  stream.WriteI32(Font.Color);
  stream.WriteI32(Font.Height);
  stream.WriteI32(Alignment);
  stream.WriteBool(LinkTarget);
  stream.WriteSizedString(InternalLink);
  stream.WriteSizedString(ExternalLink);
  // Readers re-measure against the shown text when it differs from the text or may do so.
  if (HasVariables() || IsIdentifier) stream.WriteSizedString(ShownText);
}

void TText::ReadFromStream(TStreamReader& stream) {
  ReadTextRecord(stream);
}

void TText::ReadTextRecord(TStreamReader& stream) {
  // Records from version 60 on have four corners and links. Older ones have only a start point and
  // quarter turns.
  if (FileVersion >= 60)
    ReadCurrentRecord(stream);
  else
    ReadOldRecord(stream);
  OutlinesDirty = true;
}

void TText::SetFontName(const QString& name) {
  // The name is kept even when this system lacks the font: drawing substitutes the standard
  // face (FontFamilyFor), and saving the document must not lose the author's font.
  Font.Name = name;
}

void TText::ReadCurrentRecord(TStreamReader& stream) {
  ReadCommonRecord(stream);
  for (TFloatPoint& p : Box.C)
    p = stream.ReadPoint();
  // SetText runs OnTextChanged just as an edit would.
  SetText(stream.ReadSizedString());
  SetFontName(stream.ReadSizedString());
  Font.Style = stream.ReadU8();
  Font.Color = stream.ReadI32();
  Font.Height = ClampHeight(stream.ReadI32());
  // Before version 70, alignment was a single byte meaning right-aligned or not, and there was no
  // external link.
  if (FileVersion >= 70)
    Alignment = stream.ReadI32();
  else
    Alignment = stream.ReadU8() != 0 ? 2 : 0;
  LinkTarget = stream.ReadBool();
  InternalLink = stream.ReadSizedString();
  ExternalLink = FileVersion >= 70 ? stream.ReadSizedString() : QString();
  // The box is restretched by current width divided by the old-style width. For example, a ratio
  // of 0.95 narrows it by 5%, anchored on the right for right alignment and otherwise on the left.
  if (FileVersion < 63) {
    // Earlier releases measured the first character's overhangs into the width.
    const TReferenceFont& reference = TReferenceFont::For(Font);
    const double ratio = reference.Measure(ShownText).Width / reference.OldStyleWidth(ShownText);
    Box.StretchWidth(ratio, Alignment == 2 ? 2 : 0);
  }
  if (FileVersion >= 62 && (HasVariables() || IsIdentifier)) {
    // The stored shown text is in place before Relayout, so the old width is measured against it.
    ShownText = stream.ReadSizedString();
    Relayout(Text, Font, Alignment, TextHeight());
  }
}

void TText::ReadOldRecord(TStreamReader& stream) {
  ReadCommonRecord(stream);
  TFloatPoint p = RoundedPoint(stream.ReadPoint());
  SetText(stream.ReadSizedString());
  // Normalises any stored count to 0 to 3; for example, -1 becomes 3.
  const int quarterTurns = ((stream.ReadI32() % 4) + 4) % 4;
  SetFontName(stream.ReadShortString(FontNameCapacity));
  Font.Style = stream.ReadU8();
  Font.Color = stream.ReadI32();
  Font.Height = ClampHeight(stream.ReadI32());
  // Files before version 50 carry no right-alignment byte, so their texts read as left-aligned.
  const bool right = FileVersion >= 50 && stream.ReadU8() != 0;
  Alignment = right ? 2 : 0;
  LinkTarget = false;
  InternalLink.clear();
  ExternalLink.clear();
  const TMeasure m = Measure();
  const auto w = static_cast<float>(m.Width), h = static_cast<float>(m.Height);
  if (right) {
    // The stored point was the end of the text: go back along the reading direction.
    switch (quarterTurns) {
    case 0:
      p.X -= w;
      break;
    case 1:
      // With one quarter turn the reading direction runs toward smaller Y, so the start lies w
      // below the stored end.
      p.Y += w;
      break;
    case 2:
      p.X += w;
      break;
    default:
      p.Y -= w;
      break;
    }
  }
  Box.C = {p, TFloatPoint{p.X + w, p.Y}, TFloatPoint{p.X + w, p.Y + h}, TFloatPoint{p.X, p.Y + h}};
  // The box is built upright and then turned about p by 360 − 90 × quarterTurns degrees. The loop
  // starts at corner 1 because corner 0 is the centre of the turn.
  if (quarterTurns != 0)
    for (int i = 1; i < 4; ++i)
      Box.C[i] = RotatePoint(Box.C[i], p, 360 - 90 * quarterTurns);
}
