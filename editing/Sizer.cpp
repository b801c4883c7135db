// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sizer.h"

#include "SelectionBox.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {
// Normal handles are 8-pixel squares, and rotate-mode symbols are 16-pixel images.
constexpr int SquareSize = 8;
constexpr int SymbolSize = 16;

// The symbols of rotate mode, drawn white on black so that combining them with the page by
// exclusive-or inverts the page under their strokes and leaves the rest.
QImage DrawSymbol(int index) {
  QImage image(SymbolSize, SymbolSize, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(Qt::NoBrush);
  p.setRenderHint(QPainter::Antialiasing, false);
  auto arrowHead = [&p](QPointF tip, QPointF back) {
    // The head's back corners lie one third of the tip-to-back distance on either side of `back`,
    // perpendicular to the stroke.
    const QPointF d = (tip - back) / 3;
    const QPointF n(-d.y(), d.x());
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({tip, back + n, back - n}));
    p.setBrush(Qt::NoBrush);
  };
  // Even indices are drawn as corner arcs and odd ones as edge arrows.
  if (index % 2 == 0) {
    // A quarter circle round the corner's inside with arrows at both ends.
    const int corner = index / 2; // 0 top left, 1 top right, 2 bottom right, 3 bottom left
    // Each corner's arc centre sits near the opposite side of the image, so a radius of 10 curves
    // outward. For example, corner 0 uses the centre (14,14) and starts at 90 degrees.
    const QPointF centre(corner == 1 || corner == 2 ? 2 : 14, corner >= 2 ? 2 : 14);
    // The quarter that bulges away from the selection: it starts at the top left's 90
    // degrees and goes clockwise round the corners.
    const double start = 90.0 * ((5 - corner) % 4);
    QPainterPath arc;
    const QRectF circle(centre - QPointF(10, 10), QSizeF(20, 20));
    arc.arcMoveTo(circle, start);
    arc.arcTo(circle, start, 90);
    p.drawPath(arc);
    // The arrowheads point out of both ends of the arc, each aimed from a quarter of the way in.
    arrowHead(arc.pointAtPercent(0), arc.pointAtPercent(0.25));
    arrowHead(arc.pointAtPercent(1), arc.pointAtPercent(0.75));
  } else {
    // Two opposed arrows along the edge the handle shears.
    const bool horizontal = index == shTop || index == shBottom;
    auto at = [horizontal](double along, double across) {
      return horizontal ? QPointF(along, across) : QPointF(across, along);
    };
    // The upper arrow points one way and the lower arrow the other; `at` swaps the axes for
    // vertical edges.
    p.drawLine(at(2, 5), at(12, 5));
    arrowHead(at(14, 5), at(10, 5));
    p.drawLine(at(4, 11), at(14, 11));
    arrowHead(at(2, 11), at(6, 11));
  }
  return image;
}

const QImage& Symbol(int index) {
  // The images are drawn once, on the first call, and reused after that.
  static const std::array<QImage, SizeHandleCount> symbols = [] {
    std::array<QImage, SizeHandleCount> images;
    for (int i = 0; i < SizeHandleCount; ++i)
      images[static_cast<size_t>(i)] = DrawSymbol(i);
    return images;
  }();
  return symbols[static_cast<size_t>(index)];
}
} // namespace

bool TSizer::Measure(const TElementList& elements) {
  const auto box = SelectionBounds(elements);
  if (!box) return false;
  Box = *box;
  // Once SelectionBounds has returned a box, the pen-inclusive box exists too. On failure Box and
  // OuterBox keep their old values.
  OuterBox = *OuterSelectionBounds(elements);
  return true;
}

// Index values not listed fall to the left-middle point.
TFloatPoint TSizer::HandlePoint(int index) const {
  const float cx = (Box.Left + Box.Right) / 2, cy = (Box.Top + Box.Bottom) / 2;
  switch (index) {
  case shTopLeft:
    return {Box.Left, Box.Top};
  case shTop:
    return {cx, Box.Top};
  case shTopRight:
    return {Box.Right, Box.Top};
  case shRight:
    return {Box.Right, cy};
  case shBottomRight:
    return {Box.Right, Box.Bottom};
  case shBottom:
    return {cx, Box.Bottom};
  case shBottomLeft:
    return {Box.Left, Box.Bottom};
  default:
    return {Box.Left, cy};
  }
}

TFloatPoint TSizer::Middle() const {
  return {(Box.Left + Box.Right) / 2, (Box.Top + Box.Bottom) / 2};
}

QRect TSizer::HandleRect(int index, const TPageMapping& mapping, bool rotateMode) const {
  // The handles sit round the pen-inclusive box in device pixels, so they clear the drawn strokes.
  const QPoint tl = mapping.ToDevice({OuterBox.Left, OuterBox.Top});
  const QPoint br = mapping.ToDevice({OuterBox.Right, OuterBox.Bottom});
  const int left = tl.x(), top = tl.y(), right = br.x(), bottom = br.y();
  const int cx = (left + right) / 2, cy = (top + bottom) / 2;
  QPoint corner;
  if (!rotateMode) {
    switch (index) {
    case shTopLeft:
      // Squares sit 4 pixels outside the box. For example, with left at 100, the top-left square
      // spans x from 88 to 95.
      corner = {left - 12, top - 12};
      break;
    case shTop:
      corner = {cx - 4, top - 12};
      break;
    case shTopRight:
      corner = {right + 4, top - 12};
      break;
    case shRight:
      corner = {right + 4, cy - 4};
      break;
    case shBottomRight:
      corner = {right + 4, bottom + 4};
      break;
    case shBottom:
      corner = {cx - 4, bottom + 4};
      break;
    case shBottomLeft:
      corner = {left - 12, bottom + 4};
      break;
    default:
      corner = {left - 12, cy - 4};
    }
    return {corner, QSize(SquareSize, SquareSize)};
  }
  switch (index) {
  case shTopLeft:
    // Corner symbols overlap the box corner by 2 pixels. Edge symbols are centred on the edge and
    // sit 6 pixels outside it.
    corner = {left - 14, top - 14};
    break;
  case shTop:
    corner = {cx - 8, top - 22};
    break;
  case shTopRight:
    corner = {right - 2, top - 14};
    break;
  case shRight:
    corner = {right + 6, cy - 8};
    break;
  case shBottomRight:
    corner = {right - 2, bottom - 2};
    break;
  case shBottom:
    corner = {cx - 8, bottom + 6};
    break;
  case shBottomLeft:
    corner = {left - 14, bottom - 2};
    break;
  default:
    corner = {left - 22, cy - 8};
  }
  return {corner, QSize(SymbolSize, SymbolSize)};
}

int TSizer::HandleAt(QPoint device, const TPageMapping& mapping, bool rotateMode) const {
  int hit = -1;
  // The loop does not stop at the first hit, so where rectangles overlap the higher index wins. No
  // hit gives -1.
  for (int i = 0; i < SizeHandleCount; ++i)
    if (HandleRect(i, mapping, rotateMode).contains(device)) hit = i;
  return hit;
}

QRegion TSizer::Region(const TPageMapping& mapping, bool rotateMode) const {
  QRegion region;
  for (int i = 0; i < SizeHandleCount; ++i)
    region += HandleRect(i, mapping, rotateMode).adjusted(-1, -1, 1, 1);
  return region;
}

void TSizer::Paint(QPainter& canvas, const TPageMapping& mapping, bool rotateMode) const {
  canvas.save();
  // The transform is reset because HandleRect already returns device pixels.
  canvas.resetTransform();
  if (rotateMode) {
    // With exclusive-or, the black parts of a symbol leave the page unchanged and the white
    // strokes invert it.
    canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (int i = 0; i < SizeHandleCount; ++i)
      canvas.drawImage(HandleRect(i, mapping, true).topLeft(), Symbol(i));
  } else {
    canvas.setPen(QPen(Qt::white, 0));
    canvas.setBrush(Qt::black);
    for (int i = 0; i < SizeHandleCount; ++i)
      canvas.drawRect(HandleRect(i, mapping, false).adjusted(0, 0, -1, -1));
  }
  canvas.restore();
}
