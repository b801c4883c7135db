// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportArea.h"

#include "PageData.h"
#include "ViewState.h"

#include <algorithm>
#include <optional>

namespace {
// The margin round exported elements, in drawing units.
constexpr float Margin = 40;
} // namespace

TExportFrame ExportFrame(const TPageData& page, TExportArea area) {
  if (area == TExportArea::WholePage) return {{0, 0}, page.Width * 10.0, page.Height * 10.0};
  // Elements measured at one pixel per unit, as they are placed on the page.
  TViewStateScope view(TViewState{});
  std::optional<TFloatRect> box;
  for (const TElementPtr& element : page.Elements) {
    if (area == TExportArea::SelectedElements && !element->Selected) continue;
    const TFloatRect b = element->GetBounds();
    box = box ? TFloatRect{std::min(box->Left, b.Left), std::min(box->Top, b.Top),
                           std::max(box->Right, b.Right), std::max(box->Bottom, b.Bottom)}
              : b;
  }
  const TFloatRect r = box.value_or(TFloatRect{});
  return {{r.Left - Margin, r.Top - Margin},
          double(r.Right) - r.Left + 2 * Margin,
          double(r.Bottom) - r.Top + 2 * Margin};
}
