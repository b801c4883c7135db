// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectionBox.h"

#include "ViewState.h"

#include <algorithm>

// Each input is taken with Left ≤ Right and Top ≤ Bottom. For example, (0,0,10,5) and (4,-2,8,3)
// give (0,-2,10,5).
TFloatRect UniteRects(const TFloatRect& a, const TFloatRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

std::optional<TFloatRect> SelectionBounds(const TElementList& elements) {
  std::optional<TFloatRect> box;
  for (const TElementPtr& element : elements) {
    if (!element->Selected) continue;
    const TFloatRect bounds = element->GetBounds();
    // The first selected element seeds the box, and each later one widens it. With nothing
    // selected the optional stays empty.
    box = box ? UniteRects(*box, bounds) : bounds;
  }
  return box;
}

std::optional<TFloatRect> OuterSelectionBounds(const TElementList& elements) {
  // A copy of the current view differs only in BoundsWithPen. The scope object installs it around
  // the SelectionBounds call.
  TViewState withPen = View();
  withPen.BoundsWithPen = true;
  TViewStateScope scope(withPen);
  return SelectionBounds(elements);
}

std::vector<TElement*> SelectedElements(const TElementList& elements) {
  std::vector<TElement*> selected;
  for (const TElementPtr& element : elements)
    if (element->Selected) selected.push_back(element.get());
  return selected;
}

int SelectedCount(const TElementList& elements) {
  // The count is narrowed to int.
  return static_cast<int>(std::count_if(elements.begin(), elements.end(),
                                        [](const TElementPtr& e) { return e->Selected; }));
}
