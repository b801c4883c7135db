// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextRect.h"

#include "SVG.h"

#include "DefaultStyles.h"
#include "ElementSettings.h"
#include "FileVersion.h"
#include "PointTransforms.h"
#include "ReadErrorTexts.h"
#include "ReferenceFont.h"
#include "Stream.h"
#include "ViewState.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The fixed length of font names in records older than version 60, read by ReadShortString.
constexpr int FontNameCapacity = 20;
// A skew this steep leaves no box to stack lines in; the lines are stacked unskewed.
constexpr double MaxSkewTangent = 1000;
// Smallest stored line: its 32-bit length and its length byte.
constexpr qsizetype MinLineBytes = 5;

QPointF ToF(TFloatPoint p) {
  return {p.X, p.Y};
}

// Narrows to float, the precision in which corners are stored.
TFloatPoint ToFloatPoint(QPointF p) {
  return {static_cast<float>(p.x()), static_cast<float>(p.y())};
}

// Keeps stored and configured heights usable: 0 becomes 1 and 9000 becomes 5000.
int32_t ClampHeight(int32_t height) {
  return std::clamp(height, MinTextHeight, MaxTextHeight);
}
} // namespace

// Only 1 and 2 are exchanged. Any other value, including anything above 2, becomes 0, left.
int32_t LabelAlignment(uint8_t alignment) {
  switch (alignment) {
  case 1:
    return 2;
  case 2:
    return 1;
  default:
    return 0;
  }
}

// Only language 2 gets the second caption; every other language gets the first.
QString NewTextRectCaption(int language) {
  return language == 2 ? QStringLiteral("Texte...") : QStringLiteral("Text...");
}

// The reading constructor supplies the clamped font. One caption line is then turned into a label
// and stacked, which still uses the default all-zero Corners.
TTextRect::TTextRect() : TTextRect(TForReading()) {
  Lines = {NewTextRectCaption(ElementSettings().Language)};
  MakeLineTexts();
  LayoutLines();
}

TTextRect::TTextRect(TForReading) : TElement(ekTextRect) {
  Font = ElementSettings().TextRectFont;
  Font.Height = ClampHeight(Font.Height);
}

// The corners are stored in reading order, C0 top left round to C3 bottom left, and the lines are
// re-stacked in the new box.
void TTextRect::SetRect(float left, float top, float right, float bottom) {
  Corners = {TFloatPoint{left, top}, TFloatPoint{right, top}, TFloatPoint{right, bottom},
             TFloatPoint{left, bottom}};
  LayoutLines();
}

// PlaceAt at the origin sizes each label's box to its measured text. The boxes stay at the origin
// until LayoutLines stacks them in the rectangle.
void TTextRect::RebuildLines() {
  MakeLineTexts();
  for (const auto& text : LineTexts)
    text->PlaceAt({0, 0});
}

// Every existing label is discarded. Each line is cut to MaxLineChars, and Selected is copied so
// new labels draw in the selection colour straight away. The alignment is converted to the label
// numbering.
void TTextRect::MakeLineTexts() {
  LineTexts.clear();
  LineTexts.reserve(static_cast<size_t>(Lines.size()));
  for (const QString& line : Lines) {
    auto text = std::make_unique<TText>(Font, QString(), TForReading());
    text->IsTextRectLine = true;
    text->Alignment = LabelAlignment(Alignment);
    text->Selected = Selected;
    CopyHeaderReferences(*this, *text);
    text->SetText(line.left(MaxLineChars));
    LineTexts.push_back(std::move(text));
  }
}

// Each label gets a box d wide and Font.Height high, with d its measured width. Line i starts i·h
// below the top along the down vector. With h = 40, the third line starts 80 below C0.
void TTextRect::LayoutLines() {
  const TTextBox box{Corners};
  const double f = box.BaselineAngle();
  double skew = std::tan(box.Skew());
  // The negated comparison also catches a NaN tangent, not just one beyond the limit.
  if (!(std::abs(skew) <= MaxSkewTangent)) skew = 0;
  const QPointF forward(std::cos(f), -std::sin(f));
  // Down is perpendicular to the baseline plus the skew along it, so the stacked lines follow the
  // lean of the C0-C3 side.
  const QPointF down = QPointF(std::sin(f), std::cos(f)) + skew * forward;
  const double h = Font.Height;
  const double boxWidth = Distance(Corners[0], Corners[1]);
  for (size_t i = 0; i < LineTexts.size(); ++i) {
    TText& line = *LineTexts[i];
    const double d = line.Measure().Width;
    const QPointF below = static_cast<double>(i) * h * down;
    QPointF topLeft;
    switch (Alignment) {
    case 1:
      // Right alignment: the line ends at C1.
      topLeft = ToF(Corners[1]) + below - d * forward;
      break;
    case 2:
      // Centred: a 100-wide line in a 300-wide box starts 100 along from C0.
      topLeft = ToF(Corners[0]) + (boxWidth - d) / 2 * forward + below;
      break;
    default:
      topLeft = ToF(Corners[0]) + below;
      break;
    }
    const std::array<TFloatPoint, 4> corners{
        ToFloatPoint(topLeft), ToFloatPoint(topLeft + d * forward),
        ToFloatPoint(topLeft + d * forward + h * down), ToFloatPoint(topLeft + h * down)};
    line.Alignment = LabelAlignment(Alignment);
    // Unchanged corners leave the label's outlines as they are, so relayout costs nothing for
    // lines that did not move.
    if (corners == line.Box.C) continue;
    line.Box.C = corners;
    line.OutlinesDirty = true;
  }
}

QPolygon TTextRect::DeviceBox() const {
  QPolygon box;
  for (const TFloatPoint& p : Corners)
    box << View().ToDevice(p);
  return box;
}

bool TTextRect::HitTest(int x, int y) const {
  // Once there is text, only the text is hit, so that what lies in the empty part of the
  // box can still be picked.
  bool anyText = false;
  for (const auto& line : LineTexts) {
    if (line->ShownText.isEmpty()) continue;
    anyText = true;
    if (line->HitTest(x, y)) return true;
  }
  return !anyText && GetRegion(false).Contains({x, y});
}

// With no visible text, the anchor square plus the box outline is used instead, so an empty
// rectangle can still be found and picked.
TDeviceRegion TTextRect::GetRegion(bool wide) const {
  TDeviceRegion region;
  for (const auto& line : LineTexts)
    if (!line->ShownText.isEmpty()) region.Unite(line->GetRegion(wide));
  if (!region.IsEmpty()) return region;
  region = GetAnchorRegion();
  region.AddPolygon(DeviceBox());
  return region;
}

TDeviceRegion TTextRect::GetAnchorRegion() const {
  const QPoint p = View().ToDevice(Corners[0]);
  TDeviceRegion region;
  // QRect with two points includes both ends, so the anchor is a 5 × 5 pixel square centred on C0.
  region.AddRect(QRect(QPoint(p.x() - 2, p.y() - 2), QPoint(p.x() + 2, p.y() + 2)));
  return region;
}

void TTextRect::Draw(QPainter& canvas) const {
  if (!Visible) return;
  const TViewState& view = View();
  const TColor color = Selected ? SelectionColors().Outline : Font.Color;
  canvas.save();
  // The box and the lines work in device pixels, so the page mapping is dropped until restore and
  // RestoreMapping.
  canvas.resetTransform();
  const QPolygon box = DeviceBox();
  // The dotted frame shows on an inverting canvas, and on screen while the rectangle is selected
  // or has no lines. It is left out of output.
  if (IsInvertingCanvas(canvas) || (!view.OutputMode && (Selected || Lines.isEmpty()))) {
    canvas.setPen(QPen(ToQColor(color), 0, Qt::DotLine));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawPolygon(box);
  }
  QPainterPath clip;
  clip.addPolygon(box);
  // Clipping to the box cuts off lines that run past its edges.
  clip.closeSubpath();
  // Whatever clip the page or the output already has stays in force.
  canvas.setClipPath(clip, canvas.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  const QRect visible = box.boundingRect();
  for (const auto& line : LineTexts) {
    // Lines wholly below or beside the box would be cut away entirely.
    if (!line->GetScreenRect().intersects(visible)) continue;
    // The dialogs colour the rectangle; its lines follow when drawn.
    line->Font.Color = Font.Color;
    line->Draw(canvas);
  }
  canvas.restore();
  RestoreMapping(canvas);
}

// The line labels hold absolute corners, so they move with the box rather than being re-stacked.
void TTextRect::MoveBy(TFloatPoint offset) {
  for (TFloatPoint& p : Corners)
    p = {p.X + offset.X, p.Y + offset.Y};
  for (const auto& line : LineTexts)
    line->MoveBy(offset);
}

TFloatRect TTextRect::GetBounds() const {
  TFloatRect r{Corners[0].X, Corners[0].Y, Corners[0].X, Corners[0].Y};
  for (const TFloatPoint& p : Corners) {
    r.Left = std::min(r.Left, p.X);
    r.Top = std::min(r.Top, p.Y);
    r.Right = std::max(r.Right, p.X);
    r.Bottom = std::max(r.Bottom, p.Y);
  }
  return r;
}

QRect TTextRect::GetScreenRect() const {
  const TFloatRect b = GetBounds();
  const int grow = View().HitTolerance(true);
  return View().ToDeviceRect({static_cast<float>(RoundUnit(b.Left) - grow),
                              static_cast<float>(RoundUnit(b.Top) - grow),
                              static_cast<float>(RoundUnit(b.Right) + grow),
                              static_cast<float>(RoundUnit(b.Bottom) + grow)});
}

// No point of the box is handed out for editing.
void TTextRect::GetEditPoints(std::vector<TFloatPoint*>& /*points*/) {}

// Only the corners are transformed. The lines are re-stacked in the new box rather than
// transformed themselves.
void TTextRect::ScaleAbout(TFloatPoint centre, double fx, double fy) {
  for (TFloatPoint& p : Corners)
    p = ScaledAbout(p, centre, fx, fy);
  LayoutLines();
}

void TTextRect::SkewAbout(TFloatPoint centre, double fx, double fy) {
  for (TFloatPoint& p : Corners)
    p = SkewedAbout(p, centre, fx, fy);
  LayoutLines();
}

void TTextRect::RotateAbout(TFloatPoint centre, double radians) {
  // With Shift held, the corners stay put, but the lines are still re-stacked.
  if (!ShiftKeyHeld())
    for (TFloatPoint& p : Corners)
      p = RotatedAbout(p, centre, radians);
  LayoutLines();
  // LayoutLines marks only labels whose corners changed, so this forces every label to rebuild its
  // outlines after a turn.
  for (const auto& line : LineTexts)
    line->OutlinesDirty = true;
}

// Mirroring reverses the reading order of the corners; the swaps below restore it.
void TTextRect::MirrorHorizontal(TFloatPoint centre) {
  for (TFloatPoint& p : Corners)
    p = MirroredHorizontally(p, centre);
  // Exchanging the sides keeps the lines readable.
  std::swap(Corners[0], Corners[1]);
  std::swap(Corners[3], Corners[2]);
  LayoutLines();
}

void TTextRect::MirrorVertical(TFloatPoint centre) {
  for (TFloatPoint& p : Corners)
    p = MirroredVertically(p, centre);
  // Top and bottom are exchanged, so C0 stays top left as the lines read.
  std::swap(Corners[0], Corners[3]);
  std::swap(Corners[1], Corners[2]);
  LayoutLines();
}

void TTextRect::SetSelected(bool selected) {
  TElement::SetSelected(selected);
  // The lines draw in the selection colour with the rectangle.
  for (const auto& line : LineTexts)
    line->Selected = selected;
}

// The colour goes to both the rectangle's font and each label's font.
void TTextRect::SetColor(TColor color) {
  TElement::SetColor(color);
  Font.Color = color;
  for (const auto& line : LineTexts)
    line->Font.Color = color;
}

void TTextRect::SetFontName(const QString& name) {
  // The name is kept even when this system lacks the font: drawing substitutes the standard
  // face (FontFamilyFor), and saving the document must not lose the author's font.
  Font.Name = name;
}

// The field order must match the version-60 branch of ReadFromStream: corners, alignment, font
// name, style, colour, height, then line count and lines.
void TTextRect::WriteToStream(TStreamWriter& stream) const {
  WriteCommonRecord(stream);
  for (const TFloatPoint& p : Corners)
    stream.WritePoint(p);
  stream.WriteU8(Alignment);
  stream.WriteSizedString(Font.Name);
  stream.WriteU8(Font.Style);
  stream.WriteI32(Font.Color);
  stream.WriteI32(Font.Height);
  stream.WriteI32(static_cast<int32_t>(Lines.size()));
  for (const QString& line : Lines)
    stream.WriteSizedString(line, MaxLineChars);
}

// Old records hold an axis-aligned box as four edges and a count of quarter turns. One turn makes
// the old bottom-left corner the new C0. Turns are capped at three, and a negative count turns
// nothing.
void TTextRect::ReadOldBox(TStreamReader& stream) {
  float edges[4];
  for (float& edge : edges)
    edge = static_cast<float>(RoundUnit(stream.ReadCoordinate()));
  const auto [left, top, right, bottom] = edges;
  Corners = {TFloatPoint{left, top}, TFloatPoint{right, top}, TFloatPoint{right, bottom},
             TFloatPoint{left, bottom}};
  // Each quarter turn passes the corners round once, counter-clockwise on the page.
  const int32_t quarterTurns = stream.ReadI32();
  for (int32_t turn = 0; turn < std::min(quarterTurns, 3); ++turn)
    Corners = {Corners[3], Corners[0], Corners[1], Corners[2]};
}

void TTextRect::ReadFromStream(TStreamReader& stream) {
  ReadCommonRecord(stream);
  // From version 60 the four corners are stored directly, and the font name has no fixed length.
  if (FileVersion >= 60) {
    for (TFloatPoint& p : Corners)
      p = stream.ReadPoint();
    Alignment = stream.ReadU8();
    SetFontName(stream.ReadSizedString());
  } else {
    ReadOldBox(stream);
    Alignment = stream.ReadU8();
    SetFontName(stream.ReadShortString(FontNameCapacity));
  }
  Font.Style = stream.ReadU8();
  Font.Color = stream.ReadI32();
  Font.Height = ClampHeight(stream.ReadI32());
  const int32_t count = stream.ReadI32();
  // The count is checked against MinLineBytes per line before the list reserves room for it.
  stream.CheckCount(count, MinLineBytes, txReadItemTextLines);
  Lines.clear();
  Lines.reserve(count);
  for (int32_t i = 0; i < count; ++i)
    Lines << stream.ReadSizedString(MaxLineChars);
  // The labels are built and stacked only after all lines are read.
  MakeLineTexts();
  LayoutLines();
}

void TTextRect::WriteSvg(TSVG& svg) const {
  if (!Visible) return;
  // Only the lines are written; the frame and background belong to the screen.
  for (const auto& line : LineTexts) {
    // Drawing and SVG copy the rectangle's colour into each label first, so the labels follow it.
    line->Font.Color = Font.Color;
    line->WriteSvg(svg);
  }
}
