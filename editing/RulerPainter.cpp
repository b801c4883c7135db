// SPDX-License-Identifier: GPL-3.0-or-later
#include "RulerPainter.h"

#include "LengthFormat.h"

#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <cmath>

namespace {
// The step sizes allowed between marks, in scaled millimetres: 1 and 2 times powers of ten.
constexpr long long Steps[] = {1,    2,     10,    20,     100,    200,     1000,
                               2000, 10000, 20000, 100000, 200000, 1000000, 2000000};
// Tick lengths in pixels, measured in from the ruler's inner edge.
constexpr int ShortTick = 3;
constexpr int LongTick = 7;
// Pixels between the ruler's outer edge and its numbers.
constexpr int LabelGap = 2;
// The pointer's mark runs across the ruler between these pixels.
constexpr int PointerFrom = 2;
constexpr int PointerTo = 20;
constexpr int HorizontalFont = 14;
constexpr int VerticalFont = 12;
// Longer numbers are cut to this many characters.
constexpr int LabelMaxChars = 10;

// A number of a mark: rounded to the decimals lengths are shown with at the scale, without
// trailing zeros.
QString Label(double value, double scale) {
  // With 2 decimals, 12.3456 becomes round(1234.56) / 100 = 12.35; 'g' with 15 digits leaves
  // trailing zeros out.
  const double factor = std::pow(10.0, LengthDecimals(scale));
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  const QString text = locale.toString(std::round(value * factor) / factor, 'g', 15);
  return text.left(LabelMaxChars);
}

// The smallest multiple of `step` not below `value`; division truncates toward zero, so 7 with
// step 5 gives 10 and −7 gives −5.
long long CeilToMultiple(long long value, long long step) {
  const long long q = value / step;
  return (q * step < value ? q + 1 : q) * step;
}
} // namespace

TRulerStep RulerStep(double zoom, double scale) {
  TRulerStep step;
  // Pixels per scaled millimetre; `c` is how many of them span 12 pixels. At zoom 0.2 and scale 1:
  // perMm = 2 and c = 6, so the step is 10 and 20 pixels apart.
  const double perMm = zoom / scale * 10;
  const long long c = std::llround(12 / perMm);
  step.Step = 1;
  if (c > 1) {
    // If no step is large enough, the largest one is used.
    step.Step = Steps[std::size(Steps) - 1];
    for (const long long q : Steps)
      if (q >= c) {
        step.Step = q;
        break;
      }
  }
  step.Pixels = static_cast<int>(std::lround(step.Step * perMm));
  // Tenths only for the smallest step on a drawing scaled below 1 that is seen large: zoom 10 and
  // scale 0.5 give perMm 200, step 1, 200 pixels, Sub 10.
  step.Sub = step.Step == 1 && scale < 1 && step.Pixels > 80 ? 10 : 1;
  return step;
}

std::vector<TRulerMark> RulerMarks(const TRulerView& view) {
  std::vector<TRulerMark> marks;
  // A zero or negative zoom or scale gives no marks, which also keeps the divisions below away
  // from zero.
  if (view.Zoom <= 0 || view.Scale <= 0) return marks;
  const TRulerStep step = RulerStep(view.Zoom, view.Scale);
  const double pixelsPerMm = view.Zoom * 10;
  // The drawing millimetre at ruler pixel 0, counted from the origin; Origin is in drawing units,
  // ten to the millimetre.
  const double startMm = -view.PageStart / pixelsPerMm - view.Origin / 10;
  const double factor = view.Scale * step.Sub;
  long long from = std::llround(std::round(startMm) * factor);
  const long long to = std::llround(std::round(startMm + view.Length / pixelsPerMm) * factor);
  // When the range starts exactly at zero, the first mark falls one step later instead of at zero.
  if (from == 0) from = 1;
  const long long q = step.Step;
  for (long long u = CeilToMultiple(from, q); u <= to; u += q) {
    TRulerMark mark;
    const double mm = static_cast<double>(u) / view.Scale / step.Sub + view.Origin / 10;
    mark.Pixel = static_cast<int>(std::lround(mm * pixelsPerMm)) + view.PageStart;
    // Every mark is long when the steps lie more than 40 pixels apart (400 with tenths); otherwise
    // every fifth step, e.g. steps of 10 give long marks at 50 and 100.
    mark.Long = step.Pixels > 40 * step.Sub || u % (5 * q) == 0;
    // Dividing by Sub makes tenths show as decimals, so u = 15 with Sub 10 reads 1.5; abs leaves
    // no minus sign before the origin.
    if (mark.Long) mark.Label = Label(std::abs(static_cast<double>(u)) / step.Sub, view.Scale);
    marks.push_back(mark);
  }
  return marks;
}

void PaintRuler(QPainter& canvas, const TRulerView& view, const TRulerLook& look) {
  const int length = look.Vertical ? look.Size.height() : look.Size.width();
  const int depth = look.Vertical ? look.Size.width() : look.Size.height();
  // Points along and across the ruler, the outer edge across 0.
  const auto at = [&](int along, int across) {
    return look.Vertical ? QPoint(across, along) : QPoint(along, across);
  };
  const auto line = [&](int along1, int across1, int along2, int across2) {
    canvas.drawLine(at(along1, across1), at(along2, across2));
  };
  canvas.save();
  canvas.fillRect(QRect(QPoint(0, 0), look.Size), look.Background);
  canvas.setPen(QPen(Qt::gray, 0));
  // A grey line and a white line run along the outer edge.
  line(0, 0, length - 1, 0);
  canvas.setPen(QPen(Qt::white, 0));
  line(0, 1, length - 1, 1);
  if (look.HasPage) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(look.Vertical ? VerticalFont : HorizontalFont);
    canvas.setFont(font);
    const QFontMetrics metrics(font);
    canvas.setPen(QPen(Qt::black, 0));
    const QString unit = QLatin1Char(' ') + UnitName(view.UnitFactor) + QLatin1Char(' ');
    const int unitWidth = metrics.horizontalAdvance(unit);
    for (const TRulerMark& mark : RulerMarks(view)) {
      // Ticks start at the inner edge (depth − 1) and point outward.
      line(mark.Pixel, depth - 1, mark.Pixel, depth - (mark.Long ? LongTick : ShortTick));
      if (mark.Label.isEmpty()) continue;
      const int width = metrics.horizontalAdvance(mark.Label);
      const int start = mark.Pixel - width / 2;
      // Numbers cut off at either end would be misread.
      if (start < 0 || start + width > length - unitWidth) continue;
      if (look.Vertical) {
        // The number reads upwards, its top to the ruler's outer edge.
        canvas.save();
        // Turned by −90° around a point width / 2 below the mark, so the upward-reading number is
        // centred on it.
        canvas.translate(LabelGap, mark.Pixel + width / 2);
        canvas.rotate(-90);
        canvas.drawText(QPoint(0, metrics.ascent()), mark.Label);
        canvas.restore();
      } else {
        canvas.drawText(QPoint(start, LabelGap + metrics.ascent()), mark.Label);
      }
    }
    // The unit at the far end, on the ruler's own background.
    const int width = unitWidth;
    if (look.Vertical) {
      // The background under the unit covers ticks and numbers there, but starts 2 pixels in so
      // the two edge lines stay.
      canvas.fillRect(QRect(2, length - width, depth - 2, width), look.Background);
      canvas.save();
      canvas.translate(LabelGap, length);
      canvas.rotate(-90);
      canvas.drawText(QPoint(0, metrics.ascent()), unit);
      canvas.restore();
    } else {
      canvas.fillRect(QRect(length - width, 2, width, depth - 2), look.Background);
      canvas.drawText(QPoint(length - width, LabelGap + metrics.ascent()), unit);
    }
  }
  if (look.Pointer) {
    canvas.setPen(QPen(Qt::blue, 0));
    line(*look.Pointer, PointerFrom, *look.Pointer, PointerTo);
  }
  canvas.restore();
}
