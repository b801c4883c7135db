// SPDX-License-Identifier: GPL-3.0-or-later
#include "StyledPen.h"

#include "ViewState.h"

#include <QList>
#include <algorithm>

namespace {
// A dot's dash length in pen widths: long enough for Qt to draw the caps, far too short to see.
constexpr qreal TinyDash = 0.01;

// Dash and gap lengths of the patterns in pen widths (w).
QList<qreal> PatternInWidths(int pattern) {
  switch (pattern) {
  case 1:
    return {2, 4};
  case 2:
    return {8, 5};
  case 3:
    return {2, 4, 8, 4};
  case 4:
    return {2, 4, 2, 4, 8, 4};
  case 5:
    return {0, 2};
  case 6:
    return {0, 4};
  default:
    return {};
  }
}

QPen BuildStyledPen(TColor color, int deviceWidth, int pattern, int penWidthUnits, bool round) {
  QPen pen(ToQColor(color));
  pen.setWidth(deviceWidth);
  pen.setCapStyle(round ? Qt::RoundCap : Qt::SquareCap);
  pen.setJoinStyle(round ? Qt::RoundJoin : Qt::MiterJoin);
  const QList<qreal> widths = PatternInWidths(pattern);
  if (widths.isEmpty()) return pen;
  // Qt measures dashes in pen widths; a width of 0 is a one-pixel cosmetic pen.
  const double w = std::max(1, penWidthUnits);
  const double penPixels = std::max(1, deviceWidth);
  QList<qreal> dashes;
  for (qreal n : widths) {
    // Zero-length dashes are dots drawn by the caps; Qt draws nothing for a dash of exactly
    // zero, so they get a tiny positive length instead.
    const double pixels = View().DeviceLength(n * w);
    dashes.append(n == 0 ? TinyDash : std::max(pixels / penPixels, 1.0 / penPixels));
  }
  pen.setDashPattern(dashes);
  return pen;
}

// A page draws thousands of elements in a handful of pens; building one allocates it and its
// dash pattern, and a painter given the very pen it holds need not set it up again.
struct TPenCacheEntry {
  TColor Color = 0;
  int DeviceWidth = -1, Pattern = 0, PenWidthUnits = 0;
  bool Round = false;
  double Zoom = 0;
  QPen Pen;
};
constexpr int PenCacheSize = 8;
constexpr int BrushCacheSize = 4;
} // namespace

QPen MakeStyledPen(TColor color, int deviceWidth, int pattern, int penWidthUnits, bool round) {
  // Each thread that draws keeps its own pens.
  thread_local TPenCacheEntry cache[PenCacheSize];
  thread_local int next = 0;
  // Solid pens do not depend on the zoom.
  const bool dashed = pattern >= 1 && pattern <= 6;
  const double zoom = dashed ? View().MeanZoom() : 0;
  for (const TPenCacheEntry& e : cache)
    if (e.DeviceWidth == deviceWidth && e.Color == color && e.Pattern == pattern &&
        e.PenWidthUnits == penWidthUnits && e.Round == round && e.Zoom == zoom)
      return e.Pen;
  TPenCacheEntry& entry = cache[next];
  next = (next + 1) % PenCacheSize;
  entry = {color,
           deviceWidth,
           pattern,
           penWidthUnits,
           round,
           zoom,
           BuildStyledPen(color, deviceWidth, pattern, penWidthUnits, round)};
  return entry.Pen;
}

QBrush MakeFillBrush(TColor color, int fillStyle) {
  static constexpr Qt::BrushStyle Styles[] = {
      Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
      Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  const Qt::BrushStyle style =
      (fillStyle >= 0 && fillStyle <= 7) ? Styles[fillStyle] : Qt::SolidPattern;
  // Fills come in a few colours and styles, like pens: each drawing thread keeps the last
  // brushes rather than allocating one for every shape.
  struct TBrushCacheEntry {
    bool Used = false;
    TColor Color = 0;
    Qt::BrushStyle Style = Qt::NoBrush;
    QBrush Brush;
  };
  thread_local TBrushCacheEntry cache[BrushCacheSize];
  thread_local int next = 0;
  for (const TBrushCacheEntry& e : cache)
    if (e.Used && e.Color == color && e.Style == style) return e.Brush;
  TBrushCacheEntry& entry = cache[next];
  next = (next + 1) % BrushCacheSize;
  entry = {true, color, style, QBrush(ToQColor(color), style)};
  return entry.Brush;
}
