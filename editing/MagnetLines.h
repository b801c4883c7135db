// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Overlay.h"
#include "PageMapping.h"

#include <QRect>
#include <cstddef>
#include <optional>
#include <vector>

class QPainter;
struct TPageData;

// A page's magnetic lines are guide lines across the whole page: horizontal ones at a y,
// vertical ones at an x, in drawing units. The page stores their positions (TPageData);
// which of them the user has picked is the canvas's business (TMagnetHighlight).
enum class TMagnetAxis { Horizontal, Vertical };

// One line of a page: its list and its place in the list.
struct TMagnetLineRef {
  TMagnetAxis Axis = TMagnetAxis::Horizontal;
  size_t Index = 0;
  friend bool operator==(const TMagnetLineRef&, const TMagnetLineRef&) = default;
};

std::vector<float>& MagnetLines(TPageData& page, TMagnetAxis axis);
const std::vector<float>& MagnetLines(const TPageData& page, TMagnetAxis axis);

// Whether a line at the position lies on the page: from 0 up to, not including, the page's
// height (horizontal lines) or width (vertical lines).
bool MagnetLineOnPage(const TPageData& page, TMagnetAxis axis, float position);

// The device pixels a line covers, to repaint it: from the page's edge 10000 units along
// the line, two pixels either side of it.
QRect MagnetStrip(TMagnetAxis axis, float position, const TPageMapping& mapping);
// The line under the device point: vertical lines first, the last drawn first, then the
// horizontal ones; a line is hit within five pixels either side.
std::optional<TMagnetLineRef> HitMagnetLine(const TPageData& page, const TPageMapping& mapping,
                                            QPoint device);

// Which magnetic lines of a page are highlighted (picked by the user: drawn in the selection
// colour, moved by the arrow keys, deleted by Delete). The flags follow the page's lists by
// place; when the lists change size behind their back (a file read, an undo step) they
// are simply all off.
class TMagnetHighlight {
public:
  bool IsOn(const TPageData& page, TMagnetLineRef line) const;
  void Set(const TPageData& page, TMagnetLineRef line, bool on);
  bool Any(const TPageData& page) const;
  // The highlighted lines, horizontal ones first.
  std::vector<TMagnetLineRef> Lines(const TPageData& page) const;
  void Clear();
  // Removes the lines that `remove` picks from the page together with their flags.
  template <typename TPick> void Remove(TPageData& page, TPick remove);

private:
  std::vector<bool>& Flags(TMagnetAxis axis) {
    return axis == TMagnetAxis::Horizontal ? Horizontal : Vertical;
  }
  const std::vector<bool>& Flags(TMagnetAxis axis) const {
    return axis == TMagnetAxis::Horizontal ? Horizontal : Vertical;
  }
  std::vector<bool> Horizontal, Vertical;
};

template <typename TPick> void TMagnetHighlight::Remove(TPageData& page, TPick remove) {
  for (const TMagnetAxis axis : {TMagnetAxis::Horizontal, TMagnetAxis::Vertical}) {
    std::vector<float>& lines = MagnetLines(page, axis);
    std::vector<bool> flags(lines.size(), false);
    for (size_t i = 0; i < lines.size(); ++i)
      flags[i] = IsOn(page, {axis, i});
    std::vector<float> keptLines;
    std::vector<bool> keptFlags;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (remove(TMagnetLineRef{axis, i}, flags[i])) continue;
      keptLines.push_back(lines[i]);
      keptFlags.push_back(flags[i]);
    }
    lines = std::move(keptLines);
    Flags(axis) = std::move(keptFlags);
  }
}

// How the lines are drawn over a page.
struct TMagnetLineLook {
  // Fixed lines are grey and cannot be picked.
  bool Fixed = false;
};

// Draws a line as the page shows it: one pixel, dashed, blue (in the selection colour when
// highlighted, grey while the lines are fixed), from the page's edge to the far side of
// `clip`.
void PaintMagnetLine(QPainter& canvas, TMagnetAxis axis, float position,
                     const TPageMapping& mapping, const QRect& clip, bool highlighted,
                     const TMagnetLineLook& look);
// Draws every line of the page: the vertical lines, then the horizontal ones.
void PaintMagnetLines(QPainter& canvas, const TPageData& page, const TMagnetHighlight& highlight,
                      const TPageMapping& mapping, const QRect& clip, const TMagnetLineLook& look);

// A line being dragged, shown where it would land.
class TMagnetLinePreview : public TOverlay {
public:
  TMagnetAxis Axis = TMagnetAxis::Horizontal;
  float Position = 0;
  TPageMapping Mapping;
  // The page in device pixels: the line runs across it.
  QRect Page;

  QRect Bounds() const override;
  void Paint(QPainter& canvas) const override;
};
