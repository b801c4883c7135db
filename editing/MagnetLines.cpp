// SPDX-License-Identifier: GPL-3.0-or-later
#include "MagnetLines.h"

#include "Color.h"
#include "DefaultStyles.h"
#include "PageData.h"

#include <QPainter>

namespace {
// The strip runs this far along a line, whatever the page's size.
constexpr float StripLength = 10000;
// Pixels either side of a line: repainted, and hit.
constexpr int StripHalf = 2;
// Hits take 5 pixels either side, so a line is easier to grab than its repainted strip is wide.
constexpr int HitHalf = StripHalf + 3;

// The strip runs from the page origin for StripLength drawing units and is half pixels either side
// of the line. QRect built from two points includes both ends, so it is 2 * half + 1 pixels thick.
QRect Strip(TMagnetAxis axis, float position, const TPageMapping& mapping, int half) {
  const QPoint start = mapping.ToDevice({0, 0});
  if (axis == TMagnetAxis::Horizontal) {
    const int y = mapping.ToDevice({0, position}).y();
    const int end = mapping.ToDevice({StripLength, 0}).x();
    return QRect(QPoint(start.x(), y - half), QPoint(end, y + half));
  }
  const int x = mapping.ToDevice({position, 0}).x();
  const int end = mapping.ToDevice({0, StripLength}).y();
  return QRect(QPoint(x - half, start.y()), QPoint(x + half, end));
}
} // namespace

// Horizontal lines are stored as y positions and vertical lines as x positions.
std::vector<float>& MagnetLines(TPageData& page, TMagnetAxis axis) {
  return axis == TMagnetAxis::Horizontal ? page.HorizontalMagnetLines : page.VerticalMagnetLines;
}

const std::vector<float>& MagnetLines(const TPageData& page, TMagnetAxis axis) {
  return axis == TMagnetAxis::Horizontal ? page.HorizontalMagnetLines : page.VerticalMagnetLines;
}

// Page sizes are in units of 10 drawing units, so a height of 297 admits positions from 0 up to,
// but not including, 2970.
bool MagnetLineOnPage(const TPageData& page, TMagnetAxis axis, float position) {
  const int extent = axis == TMagnetAxis::Horizontal ? page.Height : page.Width;
  return position >= 0 && position < extent * 10.f;
}

QRect MagnetStrip(TMagnetAxis axis, float position, const TPageMapping& mapping) {
  return Strip(axis, position, mapping, StripHalf);
}

// Vertical lines are tested before horizontal ones, and each axis from its last line back. Where
// strips overlap, the vertical line and the later-added line are hit.
std::optional<TMagnetLineRef> HitMagnetLine(const TPageData& page, const TPageMapping& mapping,
                                            QPoint device) {
  for (const TMagnetAxis axis : {TMagnetAxis::Vertical, TMagnetAxis::Horizontal}) {
    const std::vector<float>& lines = MagnetLines(page, axis);
    for (size_t i = lines.size(); i-- > 0;)
      if (Strip(axis, lines[i], mapping, HitHalf).contains(device)) return TMagnetLineRef{axis, i};
  }
  return std::nullopt;
}

// Flags whose count differs from the axis's line count (after lines were added or removed) mark
// nothing.
bool TMagnetHighlight::IsOn(const TPageData& page, TMagnetLineRef line) const {
  const std::vector<bool>& flags = Flags(line.Axis);
  return flags.size() == MagnetLines(page, line.Axis).size() && line.Index < flags.size() &&
         flags[line.Index];
}

// A count mismatch resets every flag of that axis before this one is set, so stale flags never
// shift onto other lines.
void TMagnetHighlight::Set(const TPageData& page, TMagnetLineRef line, bool on) {
  std::vector<bool>& flags = Flags(line.Axis);
  const size_t count = MagnetLines(page, line.Axis).size();
  if (flags.size() != count) flags.assign(count, false);
  if (line.Index < count) flags[line.Index] = on;
}

bool TMagnetHighlight::Any(const TPageData& page) const {
  return !Lines(page).empty();
}

// Horizontal lines are listed first, then vertical ones, each in stored order.
std::vector<TMagnetLineRef> TMagnetHighlight::Lines(const TPageData& page) const {
  std::vector<TMagnetLineRef> lines;
  for (const TMagnetAxis axis : {TMagnetAxis::Horizontal, TMagnetAxis::Vertical})
    for (size_t i = 0; i < MagnetLines(page, axis).size(); ++i)
      if (IsOn(page, {axis, i})) lines.push_back({axis, i});
  return lines;
}

void TMagnetHighlight::Clear() {
  Horizontal.clear();
  Vertical.clear();
}

// A highlight overrides the fixed grey, which overrides blue. Pen width 0 draws one device pixel
// at any zoom. The line runs from the page origin to the clip's right or bottom edge.
void PaintMagnetLine(QPainter& canvas, TMagnetAxis axis, float position,
                     const TPageMapping& mapping, const QRect& clip, bool highlighted,
                     const TMagnetLineLook& look) {
  QColor color = Qt::blue;
  if (look.Fixed) color = Qt::gray;
  if (highlighted) color = ToQColor(SelectionColors().Outline);
  canvas.setPen(QPen(color, 0, Qt::DashLine));
  canvas.setBrush(Qt::NoBrush);
  const QPoint start = mapping.ToDevice({0, 0});
  if (axis == TMagnetAxis::Horizontal) {
    const int y = mapping.ToDevice({0, position}).y();
    canvas.drawLine(QPoint(start.x(), y), QPoint(clip.right(), y));
  } else {
    const int x = mapping.ToDevice({position, 0}).x();
    canvas.drawLine(QPoint(x, start.y()), QPoint(x, clip.bottom()));
  }
}

// Device coordinates come from the mapping, so the painter's transform is reset, and save and
// restore give it back afterwards. Lines whose strip misses the clip are skipped.
void PaintMagnetLines(QPainter& canvas, const TPageData& page, const TMagnetHighlight& highlight,
                      const TPageMapping& mapping, const QRect& clip, const TMagnetLineLook& look) {
  canvas.save();
  canvas.resetTransform();
  for (const TMagnetAxis axis : {TMagnetAxis::Vertical, TMagnetAxis::Horizontal}) {
    const std::vector<float>& lines = MagnetLines(page, axis);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!MagnetStrip(axis, lines[i], mapping).intersects(clip)) continue;
      PaintMagnetLine(canvas, axis, lines[i], mapping, clip, highlight.IsOn(page, {axis, i}), look);
    }
  }
  canvas.restore();
}

// The strip is cut to the page rectangle.
QRect TMagnetLinePreview::Bounds() const {
  return MagnetStrip(Axis, Position, Mapping) & Page;
}

// The page rectangle serves as the clip, and the default look draws the preview in blue, never
// highlighted.
void TMagnetLinePreview::Paint(QPainter& canvas) const {
  PaintMagnetLine(canvas, Axis, Position, Mapping, Page, false, {});
}
