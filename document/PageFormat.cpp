// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFormat.h"

#include <algorithm>
#include <cmath>

// Index 0 and any index outside the table give 0, and PageFormatSize then returns an empty QSize.
int PageFormatShortSide(int index) {
  static const int ShortSides[PageFormatCount] = {0,   841, 594, 420, 297, 210,
                                                  148, 250, 176, 324, 229, 162};
  return index > 0 && index < PageFormatCount ? ShortSides[index] : 0;
}

QSize PageFormatSize(int index, bool portrait) {
  const int shortSide = PageFormatShortSide(index);
  if (shortSide == 0) return {};
  // The long side is √2 times the short side, rounded to the nearest mm: 210 gives 296.98, so 297,
  // and portrait is 210 × 297 while landscape swaps them.
  const int longSide = static_cast<int>(std::lround(std::sqrt(2.0) * shortSide));
  return portrait ? QSize(shortSide, longSide) : QSize(longSide, shortSide);
}

TPageProperties PagePropertiesOf(const TPageData& page) {
  return {page.FormatIndex,   page.Width, page.Height,
          page.Portrait != 0, page.Name,  page.Description};
}

void ApplyPageProperties(TPageData& page, const TPageProperties& properties) {
  // The index is clamped to the table before it is narrowed to uint8_t, so 20 is stored as
  // PageFormatCount - 1 and -3 as 0.
  page.FormatIndex =
      static_cast<uint8_t>(std::clamp(properties.FormatIndex, 0, PageFormatCount - 1));
  page.Width = std::clamp(properties.Width, PageSizeMin, PageSizeMax);
  page.Height = std::clamp(properties.Height, PageSizeMin, PageSizeMax);
  page.Portrait = properties.Portrait ? 1 : 0;
  // Only the name is cut; the description is kept in full.
  page.Name = properties.Name.left(30);
  page.Description = properties.Description;
}
