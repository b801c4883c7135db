// SPDX-License-Identifier: GPL-3.0-or-later
#include "Element.h"

#include "DefaultStyles.h"
#include "Stream.h"
#include "ViewState.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

QRect TElement::GetScreenRect() const {
  const TFloatRect b = GetBounds();
  // The bounds are rounded to whole units, then each side moves out by the wide hit tolerance plus
  // the pen width, so that a thick stroke and the wide hit area are repainted too.
  const int grow = View().HitTolerance(true) + PenWidth;
  const TFloatRect grown{static_cast<float>(RoundUnit(b.Left) - grow),
                         static_cast<float>(RoundUnit(b.Top) - grow),
                         static_cast<float>(RoundUnit(b.Right) + grow),
                         static_cast<float>(RoundUnit(b.Bottom) + grow)};
  return View().ToDeviceRect(grown);
}

TDeviceRegion TElement::GetAnchorRegion() const {
  const QPoint p = View().ToDevice(GetOrigin());
  TDeviceRegion region;
  // QRect's corners are inclusive: the square runs from 2 pixels before the device origin to 2
  // after it.
  region.AddRect(QRect(QPoint(p.x() - 2, p.y() - 2), QPoint(p.x() + 2, p.y() + 2)));
  return region;
}

void TElement::SetColor(TColor color) {
  // A white pen or fill is never recoloured.
  if (PenColor != clWhite) PenColor = color;
  if (FillColor != clWhite) FillColor = color;
}

void TElement::ApplyDefaultStyle() {
  // Only the fields TElement holds are copied: the shape style's second colour, pattern and
  // two-colour switch are not.
  const TShapeStyleDefaults& s = CurrentShapeStyle();
  PenColor = s.PenColor;
  FillColor = s.FillColor;
  PenWidth = s.PenWidth;
  FillStyle = s.FillStyle;
  NoPen = s.NoPen;
  NoFill = s.NoFill;
}

// The order and padding must match WriteCommonRecord byte for byte, 23 bytes in all.
void TElement::ReadCommonRecord(TStreamReader& stream) {
  NoPen = stream.ReadBool();
  NoFill = stream.ReadBool();
  // Widths far beyond any drawing would overflow the integer geometry built on them.
  PenWidth = std::clamp(stream.ReadI32(), -MaxStoredPenWidth, MaxStoredPenWidth);
  // A negative colour in a damaged record becomes 0.
  PenColor = std::max(0, stream.ReadI32());
  LineStyle = stream.ReadU8();
  stream.Skip(3);
  FillColor = std::max(0, stream.ReadI32());
  FillStyle = stream.ReadU8();
  stream.Skip(3);
  // This goes through the virtual setter, so a kind that reacts to the form-sheet flag does so on
  // reading too.
  SetFormSheet(stream.ReadBool());
}

void TElement::WriteCommonRecord(TStreamWriter& stream) const {
  stream.WriteBool(NoPen);
  stream.WriteBool(NoFill);
  stream.WriteI32(PenWidth);
  stream.WriteI32(PenColor);
  stream.WriteU8(LineStyle);
  // Three zero bytes pad each one-byte style; ReadCommonRecord skips them.
  stream.WriteZeros(3);
  stream.WriteI32(FillColor);
  stream.WriteU8(FillStyle);
  stream.WriteZeros(3);
  stream.WriteBool(FormSheet);
}

TColor TElement::DrawPenColor() const {
  return Selected ? SelectionColors().Outline : PenColor;
}

TColor TElement::DrawFillColor() const {
  // When selected, white stays white, black takes the outline colour and any other fill takes the
  // selection fill colour.
  if (!Selected || FillColor == clWhite) return FillColor;
  return FillColor == clBlack ? SelectionColors().Outline : SelectionColors().Fill;
}

int TElement::DevicePenWidth() const {
  return View().DeviceLength(PenWidth);
}

QPen TElement::StylePen(int deviceWidth) const {
  // Only the colour and the given width are set on the pen.
  if (NoPen) return QPen(Qt::NoPen);
  QPen pen(ToQColor(DrawPenColor()));
  pen.setWidth(deviceWidth);
  return pen;
}

void TElement::RestoreMapping(QPainter& canvas) const {
  // This does nothing until the page has set the handler.
  if (OnRestoreMapping) OnRestoreMapping(canvas);
}

void TElement::Repaint() const {
  // The page's mapping is put back on the view's canvas before the area is marked; each step is
  // left out when the view lacks what it needs.
  if (View().CurrentCanvas) RestoreMapping(*View().CurrentCanvas);
  if (View().InvalidatePageRect) View().InvalidatePageRect(GetScreenRect());
}

// Only the three callbacks are copied, not the style.
void CopyHeaderReferences(const TElement& from, TElement& to) {
  to.OnTextChanged = from.OnTextChanged;
  to.OnGetScale = from.OnGetScale;
  to.OnRestoreMapping = from.OnRestoreMapping;
}

// The inverting pen is recognised by its composition mode alone.
bool IsInvertingCanvas(const QPainter& canvas) {
  return canvas.compositionMode() == QPainter::RasterOp_NotSourceXorDestination;
}
