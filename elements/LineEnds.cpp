// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineEnds.h"

#include "SVG.h"
#include "ViewState.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

double LineEndBaseSize(int penWidth, int endSize) {
  double q = 2.0 * penWidth + 2;
  if (endSize == 0)
    q /= 2;
  else if (endSize == 2)
    q *= 2;
  return q;
}

namespace {
// Forward and across unit vectors on the page for a direction measured with Y up.
struct TFrame {
  TFloatPoint Origin;
  double Fx, Fy, Ax, Ay;
  // The point `forward` units ahead and `across` units to the side of the origin.
  TFloatPoint At(double forward, double across) const {
    return {static_cast<float>(Origin.X + forward * Fx + across * Ax),
            static_cast<float>(Origin.Y + forward * Fy + across * Ay)};
  }
};

TFrame MakeFrame(TFloatPoint origin, double direction) {
  return {origin, std::cos(direction), -std::sin(direction), std::sin(direction),
          std::cos(direction)};
}

// Adds the points in device pixels as one figure, closed or open, the way
// QPainterPath::addPolygon does. The polygon is a buffer of the calling thread.
void AddDeviceFigure(QPainterPath& path, std::initializer_list<TFloatPoint> points, bool closed) {
  thread_local QPolygonF polygon;
  polygon.resize(static_cast<qsizetype>(points.size()));
  qsizetype i = 0;
  for (TFloatPoint p : points)
    polygon[i++] = View().ToDevice(p);
  path.addPolygon(polygon);
  if (closed) path.closeSubpath();
}

// Builds line end `style` into the empty path.
void BuildLineEndPath(QPainterPath& path, int style, TFloatPoint end, double direction,
                      int penWidth, int endSize) {
  if (style < 1 || style > LineEndStyleCount) return;
  const double q = LineEndBaseSize(penWidth, endSize);
  const TFrame at = MakeFrame(end, direction);
  const TFloatPoint tip = end;
  const TFloatPoint baseLeft = at.At(-3.4 * q, -0.9 * q), baseRight = at.At(-3.4 * q, 0.9 * q);
  switch (style) {
  case 1:
  case 2:
    AddDeviceFigure(path, {tip, baseLeft, baseRight}, true);
    break;
  case 3:
    AddDeviceFigure(path, {baseLeft, tip, baseRight}, false);
    break;
  case 4:
  case 5: {
    const QPoint c = View().ToDevice(at.At(-(q - 1), 0));
    const int r = View().DeviceLength(q);
    path.addEllipse(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
    break;
  }
  case 6:
  case 7:
    // Corners at F, 2q behind F, and q to either side of the point q behind F.
    AddDeviceFigure(path, {at.At(1, 0), at.At(1 - q, -q), at.At(1 - 2 * q, 0), at.At(1 - q, q)},
                    true);
    break;
  case 8:
  case 9:
    AddDeviceFigure(path, {at.At(1, -q), at.At(1, q), at.At(1 - 2 * q, q), at.At(1 - 2 * q, -q)},
                    true);
    break;
  case 10:
    AddDeviceFigure(path, {at.At(1, -q), at.At(1, q)}, false);
    break;
  }
}
} // namespace

QPainterPath LineEndPath(int style, TFloatPoint end, double direction, int penWidth, int endSize) {
  QPainterPath path;
  BuildLineEndPath(path, style, end, direction, penWidth, endSize);
  return path;
}

void DrawLineEnd(QPainter& canvas, int style, TFloatPoint end, double direction, int penWidth,
                 int endSize, TColor penColor, int deviceWidth) {
  if (style < 1 || style > LineEndStyleCount) return;
  const bool whiteFill = style == 1 || style == 4 || style == 6 || style == 8;
  // Line ends come by the thousand in one colour and width: the last pen and brush are kept
  // rather than allocated anew for each, and so is the path, by each thread that draws.
  thread_local TColor lastColor = 0;
  thread_local int lastWidth = -1;
  thread_local QPen pen;
  thread_local QBrush brush;
  thread_local const QBrush white(Qt::white);
  thread_local QPainterPath path;
  if (penColor != lastColor || deviceWidth != lastWidth) {
    pen = QPen(ToQColor(penColor));
    pen.setWidth(deviceWidth);
    brush = QBrush(ToQColor(penColor));
    lastColor = penColor;
    lastWidth = deviceWidth;
  }
  canvas.setPen(pen);
  if (IsStrokedLineEnd(style))
    canvas.setBrush(Qt::NoBrush);
  else if (whiteFill)
    canvas.setBrush(white);
  else
    canvas.setBrush(brush);
  // A cleared path keeps its memory and starts over as a new one would.
  path.clear();
  path.setFillRule(Qt::OddEvenFill);
  BuildLineEndPath(path, style, end, direction, penWidth, endSize);
  canvas.drawPath(path);
}

void WriteLineEndSvg(TSVG& svg, int style, TFloatPoint end, double direction, int penWidth,
                     int endSize, TColor penColor) {
  if (style < 1 || style > LineEndStyleCount) return;
  const double s = LineEndBaseSize(penWidth, endSize);
  // Forward along the line towards the end, and across it.
  const double ux = std::cos(direction), uy = -std::sin(direction);
  const double nx = std::sin(direction), ny = std::cos(direction);
  // `forward` units along the line and `across` units to the side from the point (x, y).
  auto at = [&](double x, double y, double forward, double across) {
    return InHundredths(x + forward * ux + across * nx, y + forward * uy + across * ny);
  };
  const double tx = end.X, ty = end.Y;
  // E lies one unit beyond the end.
  const double ex = tx + ux, ey = ty + uy;
  const bool hollow = style == 1 || style == 4 || style == 6 || style == 8;
  const TSvgPaint paint{.Width = penWidth,
                        .Dash = 0,
                        .Stroke = true,
                        .Fill = true,
                        .StrokeColor = penColor,
                        .FillColor = hollow ? clWhite : penColor};
  switch (style) {
  case 1:
  case 2:
  case 3: {
    const QPoint arrow[] = {at(tx, ty, -3.4 * s, 0.9 * s), at(tx, ty, 0, 0),
                            at(tx, ty, -3.4 * s, -0.9 * s)};
    if (style == 3)
      svg.Polyline(arrow, penWidth, 0, penColor);
    else
      svg.Polygon(arrow, paint);
    break;
  }
  case 4:
  case 5:
    svg.Circle(at(ex, ey, -s, 0), RoundUnit(s * 100), paint);
    break;
  case 6:
  case 7: {
    const QPoint diamond[] = {at(ex, ey, -2 * s, 0), at(ex, ey, -s, s), at(ex, ey, 0, 0),
                              at(ex, ey, -s, -s)};
    svg.Polygon(diamond, paint);
    break;
  }
  case 8:
  case 9: {
    const QPoint square[] = {at(ex, ey, -2 * s, s), at(ex, ey, -2 * s, -s), at(ex, ey, 0, -s),
                             at(ex, ey, 0, s)};
    svg.Polygon(square, paint);
    break;
  }
  case 10: {
    const QPoint bar[] = {at(ex, ey, 0, s), at(ex, ey, 0, -s)};
    svg.Polyline(bar, penWidth, 0, penColor);
    break;
  }
  }
}

std::array<TFloatPoint, 4> LineEndQuad(int style, TFloatPoint end, double direction, int penWidth,
                                       int endSize) {
  double e = 2.0 * penWidth + 2;
  if (endSize == 0) e /= 2;
  const double u = endSize == 2 ? penWidth / 2.0 + 2 * e : penWidth / 2.0 + e;
  const double c = (style >= 1 && style <= 3) ? 3.4 : 2;
  const TFrame at = MakeFrame(end, direction);
  const double t = penWidth / 2.0 + 1;
  const double s = t - c * u;
  return {at.At(s, -u), at.At(s, u), at.At(t, u), at.At(t, -u)};
}

void WidenByLineEnd(TFloatRect& box, int style, TFloatPoint end, double direction, int penWidth,
                    int endSize) {
  if (style == 0) return;
  for (TFloatPoint p : LineEndQuad(style, end, direction, penWidth, endSize)) {
    box.Left = std::min(box.Left, p.X);
    box.Top = std::min(box.Top, p.Y);
    box.Right = std::max(box.Right, p.X);
    box.Bottom = std::max(box.Bottom, p.Y);
  }
}
