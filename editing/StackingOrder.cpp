// SPDX-License-Identifier: GPL-3.0-or-later
#include "StackingOrder.h"

#include <algorithm>

namespace {
// The selected elements of [first, last) gathered at the end of that range, reversed; the
// others keep their order.
void GatherAtEnd(TElementList& elements, size_t first, size_t last) {
  const auto begin = elements.begin() + static_cast<std::ptrdiff_t>(first);
  const auto end = elements.begin() + static_cast<std::ptrdiff_t>(last);
  const auto split =
      std::stable_partition(begin, end, [](const TElementPtr& e) { return !e->Selected; });
  std::reverse(split, end);
}

// The selected elements of [first, end of list) gathered at `first`, reversed.
void GatherAtStart(TElementList& elements, size_t first) {
  const auto begin = elements.begin() + static_cast<std::ptrdiff_t>(first);
  const auto split = std::stable_partition(begin, elements.end(),
                                           [](const TElementPtr& e) { return e->Selected; });
  std::reverse(begin, split);
}

// One past the last form-sheet element, 0 without any.
size_t AfterFormSheet(const TElementList& elements) {
  for (size_t i = elements.size(); i > 0; --i)
    if (elements[i - 1]->FormSheet) return i;
  return 0;
}
} // namespace

void BringToFront(TElementList& elements, bool formSheetEditing) {
  GatherAtEnd(elements, 0, formSheetEditing ? AfterFormSheet(elements) : elements.size());
}

void SendToBack(TElementList& elements, bool formSheetEditing) {
  if (formSheetEditing) return GatherAtStart(elements, 0);
  // Form-sheet elements are never selected while the drawing is edited; a selected element
  // lying among them joins the others just above the form sheet.
  const size_t formSheetEnd = AfterFormSheet(elements);
  TElementList below, selected, above;
  for (size_t i = 0; i < elements.size(); ++i) {
    TElementList& part = elements[i]->Selected ? selected : (i < formSheetEnd ? below : above);
    part.push_back(std::move(elements[i]));
  }
  elements.clear();
  for (TElementPtr& e : below)
    elements.push_back(std::move(e));
  for (auto e = selected.rbegin(); e != selected.rend(); ++e)
    elements.push_back(std::move(*e));
  for (TElementPtr& e : above)
    elements.push_back(std::move(e));
}
