// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridPainter.h"

#include "Color.h"
#include "EditorSettings.h"
#include "GridSnap.h"
#include "PageMapping.h"

#include <QPainter>
#include <cmath>
#include <vector>

namespace {
constexpr TColor Silver = 0xC0C0C0;

QColor DotMarkColor(int contrast) {
  static constexpr TColor Colors[] = {Silver, 0x808080, clBlack};
  // Contrast is clamped to 1..3, picking silver, grey or black; out-of-range values take the
  // nearest end.
  return ToQColor(Colors[std::clamp(contrast, 1, 3) - 1]);
}

QColor LineColor(int contrast, bool greyBackground) {
  // The light line would vanish on the grey background of layer editing.
  const TColor light = greyBackground ? 0xDEDEDE : 0xE6E6E6;
  const TColor colors[] = {light, Silver, 0x404040};
  return ToQColor(colors[std::clamp(contrast, 1, 3) - 1]);
}

// Grid positions on one axis, in drawing units, covering [from, to] of the device range and
// one step more on each side.
struct TAxis {
  std::vector<double> Units;
  std::vector<int> Pixels;
  std::vector<bool> Major;
};

// The device range is turned into drawing units as (pixel - origin) / zoom and widened by one step
// g on each side.
TAxis GridAxis(double zoom, int origin, int from, int to, int g, double userOrigin, int major) {
  TAxis axis;
  double start = (from - origin) / zoom - g;
  double end = (to + 1 - origin) / zoom + g;
  // Whole millimetres outward, then the start onto the grid, so that neighbouring paints of
  // the same page agree on where the lines are.
  start = std::floor(start / 10) * 10;
  end = std::ceil(end / 10) * 10;
  // Rounding to a multiple of g, plus the offset added below, makes every entry a grid position
  // counted from the user origin.
  start = std::nearbyint(start / g) * g;
  const double off = GridOffset(userOrigin, g);
  for (double k = start; k <= end; k += g) {
    const double u = k + off;
    axis.Units.push_back(u);
    // Each grid unit is scaled by zoom, rounded with RoundUnit and then shifted by the device
    // origin.
    axis.Pixels.push_back(RoundUnit(u * zoom) + origin);
    bool isMajor = false;
    if (major > 0) {
      const long long rel = std::llround(std::nearbyint(u - userOrigin));
      // Major when the distance from the user origin, in whole units, is a multiple of g * major.
      // With g 10 and major 5 that is every 50 units. With major 0 no mark is major.
      isMajor = rel % (static_cast<long long>(g) * major) == 0;
    }
    axis.Major.push_back(isMajor);
  }
  return axis;
}
} // namespace

bool GridShown(int distance, double zoom) {
  // A distance of 10 at zoom 0.5 scales to 5 pixels, under 8, so no grid is drawn.
  return distance > 0 && RoundUnit(distance * zoom) >= 8;
}

void PaintGrid(QPainter& canvas, const TPageMapping& mapping, const TGridLook& look,
               const QRect& area) {
  // The transform is reset before the early returns, so the painter is always left at identity.
  canvas.resetTransform();
  if (look.Contrast <= 0 || area.isEmpty()) return;
  // Both axes must be wide enough, since the zooms can differ.
  if (!GridShown(look.Distance, mapping.ZoomX) || !GridShown(look.Distance, mapping.ZoomY)) return;
  const int g = look.Distance;
  const int major = GridMarkInterval(look.Marks);
  const TAxis xs = GridAxis(mapping.ZoomX, mapping.Origin.x(), area.left(), area.right(), g,
                            look.Origin.X, major);
  const TAxis ys = GridAxis(mapping.ZoomY, mapping.Origin.y(), area.top(), area.bottom(), g,
                            look.Origin.Y, major);
  canvas.save();
  // The axes reach one step past the area, and the clip, undone by restore, keeps the drawing
  // inside it.
  canvas.setClipRect(area, Qt::IntersectClip);
  if (look.Dots) {
    std::vector<QPoint> dots;
    dots.reserve(xs.Pixels.size() * ys.Pixels.size());
    for (int y : ys.Pixels)
      for (int x : xs.Pixels)
        dots.emplace_back(x, y);
    // Every grid point is drawn as a black dot first. Major points are then painted over with a
    // cross 5 pixels wide and 5 high in the contrast colour.
    canvas.setPen(QPen(Qt::black, 1));
    canvas.drawPoints(dots.data(), static_cast<int>(dots.size()));
    const QColor markColor = DotMarkColor(look.Contrast);
    for (size_t j = 0; j < ys.Pixels.size(); ++j) {
      if (!ys.Major[j]) continue;
      for (size_t i = 0; i < xs.Pixels.size(); ++i) {
        if (!xs.Major[i]) continue;
        const int x = xs.Pixels[i], y = ys.Pixels[j];
        canvas.fillRect(QRect(x - 2, y, 5, 1), markColor);
        canvas.fillRect(QRect(x, y - 2, 1, 5), markColor);
      }
    }
  } else {
    const QColor color = LineColor(look.Contrast, look.GreyBackground);
    // Lines run from the first to the last grid position on the other axis; the clip cuts off
    // their ends.
    const int top = ys.Pixels.front(), bottom = ys.Pixels.back();
    const int left = xs.Pixels.front(), right = xs.Pixels.back();
    for (size_t i = 0; i < xs.Pixels.size(); ++i)
      canvas.fillRect(QRect(xs.Pixels[i], top, xs.Major[i] ? 2 : 1, bottom - top + 1), color);
    for (size_t j = 0; j < ys.Pixels.size(); ++j)
      canvas.fillRect(QRect(left, ys.Pixels[j], right - left + 1, ys.Major[j] ? 2 : 1), color);
  }
  canvas.restore();
}
