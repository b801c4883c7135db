// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlignSelection.h"

namespace {
// The offset that brings the box's chosen edge or centre onto the reference's: for akLeft, a
// reference Left of 10 and a box Left of 25 give (-15, 0).
TFloatPoint AlignOffset(const TFloatRect& reference, const TFloatRect& box, TAlignKind kind) {
  switch (kind) {
  case akTop:
    return {0, reference.Top - box.Top};
  case akBottom:
    return {0, reference.Bottom - box.Bottom};
  case akLeft:
    return {reference.Left - box.Left, 0};
  case akRight:
    return {reference.Right - box.Right, 0};
  case akHorizontalCentre:
    return {(reference.Left + reference.Right) / 2 - (box.Left + box.Right) / 2, 0};
  case akVerticalCentre:
    return {0, (reference.Top + reference.Bottom) / 2 - (box.Top + box.Bottom) / 2};
  }
  // Reached only for a value outside the enumerators; the zero offset leaves the element where it
  // is.
  return {};
}
} // namespace

std::vector<TElement*> AlignSelected(TElementList& elements, TAlignKind kind) {
  std::vector<TElement*> moved;
  const TElement* reference = nullptr;
  TFloatRect referenceBox;
  for (const TElementPtr& element : elements) {
    if (!element->Selected) continue;
    // The first selected element in list order becomes the reference and is never moved.
    if (!reference) {
      reference = element.get();
      referenceBox = element->GetBounds();
      continue;
    }
    const TFloatPoint offset = AlignOffset(referenceBox, element->GetBounds(), kind);
    // Elements already in line are neither moved nor returned.
    if (offset.X == 0 && offset.Y == 0) continue;
    element->MoveBy(offset);
    moved.push_back(element.get());
  }
  return moved;
}
