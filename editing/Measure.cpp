// SPDX-License-Identifier: GPL-3.0-or-later
#include "Measure.h"

#include "Color.h"
#include "LengthFormat.h"
#include "ToolTexts.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {
constexpr TColor Tint = 0xDEEAEB;
constexpr TColor Maroon = 0x000080;
constexpr TColor Navy = 0x800000;
// The arms of the cross at the start, and how far the box keeps from the end point.
constexpr int Arm = 30;
constexpr int BoxGap = 20;
// Tops of the four 14-pixel rows inside the box; the last row ends at 44 + 14 = 58, within
// MeasureBoxHeight.
constexpr int RowTops[] = {2, 16, 30, 44};

QFont ReadoutFont() {
  QFont font;
  font.setPixelSize(11);
  return font;
}

// Room beside the texts: before the labels, after the values, and between the two.
constexpr int LabelLeft = 2;
constexpr int ValueRight = 4;
constexpr int Gap = 6;

QString Length(double units, double scale, const QString& unit) {
  // The length is rounded to whole drawing units before LengthText converts it with the page's
  // scale, so the read-out shows whole units.
  return LengthText(std::round(units), scale) + unit;
}
} // namespace

TMeasureReadout MeasureReadout(TFloatPoint start, TFloatPoint end, double scale, int unitFactor) {
  const double dx = end.X - start.X, dy = end.Y - start.Y;
  const double distance = std::hypot(dx, dy);
  // The unit carries a leading space so that it can be appended straight after the number.
  const QString unit = QLatin1Char(' ') + UnitName(unitFactor);
  TMeasureReadout readout;
  readout.DX = Length(std::abs(dx), scale, unit);
  readout.DY = Length(std::abs(dy), scale, unit);
  readout.Distance = Length(distance, scale, unit);
  // acos of |dx| / distance gives 0 to 90 degrees. min(1.0) keeps rounding from pushing the
  // argument past 1. A near-zero distance gives 0 instead of dividing by zero. For dx 3 and dy 4:
  // distance 5, acos(0.6) is about 53.1.
  const double angle =
      distance < 0.001 ? 0
                       : std::acos(std::min(1.0, std::abs(dx) / distance)) * 180 / std::numbers::pi;
  // After the degree sign come as many spaces as the unit text has characters.
  readout.Angle = QLocale().toString(angle, 'g', 3) + QStringLiteral(" \u00B0") +
                  QString(unit.size(), QLatin1Char(' '));
  return readout;
}

int MeasureQuadrant(QPoint start, QPoint end, int last) {
  // The start shifted towards the far side of the quadrant used last.
  const int towardsLeft = last == 0 || last == 3 ? -BoxGap : BoxGap;
  const int towardsTop = last == 0 || last == 1 ? -BoxGap : BoxGap;
  const QPoint reference = start + QPoint(towardsLeft, towardsTop);
  const bool right = end.x() >= reference.x();
  const bool below = end.y() >= reference.y();
  if (below) return right ? 0 : 1;
  return right ? 3 : 2;
}

QRect MeasureBox(QPoint end, int quadrant, const QRect& visible, int width) {
  const int w = width, h = MeasureBoxHeight;
  const bool left = quadrant == 1 || quadrant == 2;
  const bool above = quadrant == 2 || quadrant == 3;
  // The box's left or top edge sits 20 pixels before or after the end point. The left and upper
  // choices also subtract the box's size, so their far edge keeps the gap.
  const int leftX = end.x() - BoxGap - w, rightX = end.x() + BoxGap;
  const int topY = end.y() - BoxGap - h, bottomY = end.y() + BoxGap;
  int x = left ? leftX : rightX;
  int y = above ? topY : bottomY;
  // Each axis flips on its own when the box would cross `visible`. right() and bottom() are the
  // last pixel inside, hence the +1.
  if (left && x < visible.left()) x = rightX;
  if (!left && x + w > visible.right() + 1) x = leftX;
  if (above && y < visible.top()) y = bottomY;
  if (!above && y + h > visible.bottom() + 1) y = topY;
  return QRect(x, y, w, h);
}

QRect TMeasureOverlay::Bounds() const {
  const QPoint a = Mapping.ToDevice(Start), b = Mapping.ToDevice(End);
  // This is the same radius PaintFigure uses for the angle pie, so the bounds cover the whole pie
  // plus one pixel.
  const int radius = std::max(Arm, std::abs(b.x() - a.x()) / 3);
  // The rectangle between the points is grown by one pixel on each side to cover the pen of the
  // red line and the legs.
  const QRect between = QRect(a, b).normalized().adjusted(-1, -1, 1, 1);
  const QRect round(a - QPoint(radius + 1, radius + 1), a + QPoint(radius + 1, radius + 1));
  return between | round | Box;
}

void TMeasureOverlay::Paint(QPainter& canvas) const {
  // The figure comes first with the inverting operation the overlay layer sets. The box is then
  // drawn over it with plain composition, so the tint and texts cover the figure where they
  // overlap.
  PaintFigure(canvas);
  // The read-out is drawn as it is, to be read on any background.
  canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
  PaintBox(canvas);
}

void TMeasureOverlay::PaintFigure(QPainter& canvas) const {
  const QPoint a = Mapping.ToDevice(Start), b = Mapping.ToDevice(End);
  // Under the inverting operation this tint shows as an inverted tone over whatever the page has
  // there.
  canvas.fillRect(QRect(a, b).normalized(), ToQColor(Tint));
  canvas.setBrush(Qt::NoBrush);
  canvas.setPen(QPen(Qt::black, 0));
  canvas.drawLine(a - QPoint(Arm, 0), a + QPoint(Arm, 0));
  canvas.drawLine(a - QPoint(0, Arm), a + QPoint(0, Arm));
  const int dx = b.x() - a.x(), dy = b.y() - a.y();
  // A leg runs from the end point's column back to the tip of the cross arm. It is drawn only when
  // the end lies beyond the arm, so it never overlaps the cross.
  if (std::abs(dx) > Arm)
    canvas.drawLine(QPoint(b.x(), a.y()), QPoint(a.x() + (dx > 0 ? Arm : -Arm), a.y()));
  if (std::abs(dy) > Arm)
    canvas.drawLine(QPoint(a.x(), b.y()), QPoint(a.x(), a.y() + (dy > 0 ? Arm : -Arm)));
  canvas.setPen(QPen(Qt::red, 0));
  canvas.drawLine(a, b);
  // An axis-aligned line has no angle to show, so no pie is drawn.
  if (dx == 0 || dy == 0) return;
  // Angles on the screen turn counter-clockwise with y growing upwards.
  const double line = std::atan2(-dy, dx) * 180 / std::numbers::pi;
  const double base = dx > 0 ? 0 : 180;
  double span = line - base;
  if (span > 180) span -= 360;
  if (span < -180) span += 360;
  const int radius = std::max(Arm, std::abs(dx) / 3);
  canvas.setPen(Qt::NoPen);
  canvas.setBrush(Qt::blue);
  // drawPie takes angles in sixteenths of a degree, hence the factor 16.
  canvas.drawPie(QRect(a - QPoint(radius, radius), QSize(2 * radius, 2 * radius)),
                 static_cast<int>(std::lround(base * 16)),
                 static_cast<int>(std::lround(span * 16)));
}

namespace {
struct TReadoutRow {
  QString Label;
  QString Value;
  QColor Color;
};

std::array<TReadoutRow, 4> ReadoutRows(const TMeasureReadout& readout, int language) {
  // The rows are dX, dY, distance and angle, in that order. Only the last two labels come
  // translated through UiText in the overlay's language.
  return {{{QStringLiteral("dX:"), readout.DX, Qt::black},
           {QStringLiteral("dY:"), readout.DY, Qt::black},
           {UiText(txMeasureDistance, language), readout.Distance, ToQColor(Maroon)},
           {UiText(txMeasureAngle, language), readout.Angle, ToQColor(Navy)}}};
}
} // namespace

int TMeasureOverlay::BoxWidth() const {
  const QFontMetrics metrics(ReadoutFont());
  int width = MeasureBoxWidth;
  // Each row needs its label and its value side by side with the gaps. The widest row sets the box
  // width, never less than MeasureBoxWidth.
  for (const TReadoutRow& row : ReadoutRows(Readout, Language))
    width = std::max(width, LabelLeft + metrics.horizontalAdvance(row.Label) + Gap +
                                metrics.horizontalAdvance(row.Value) + ValueRight);
  return width;
}

void TMeasureOverlay::PaintBox(QPainter& canvas) const {
  canvas.fillRect(Box, ToQColor(Tint));
  canvas.setFont(ReadoutFont());
  const std::array<TReadoutRow, 4> rows = ReadoutRows(Readout, Language);
  for (size_t i = 0; i < rows.size(); ++i) {
    // Both texts of a row share one inset rectangle: the label aligned left, the value aligned
    // right.
    const QRect line(Box.left() + LabelLeft, Box.top() + RowTops[i],
                     Box.width() - LabelLeft - ValueRight, 14);
    canvas.setPen(rows[i].Color);
    canvas.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, rows[i].Label);
    canvas.drawText(line, Qt::AlignRight | Qt::AlignVCenter, rows[i].Value);
  }
}
