// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementHit.h"

TElement* HitElement(const TElementList& elements, int layer, QPoint device) {
  // One walk down the list finds both the topmost dot and the topmost other element: on a
  // large page a second walk would cost as much as the first, since a miss asks everything.
  TElement* topmost = nullptr;
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    TElement& element = **it;
    const bool dot = element.Kind == ekLoetpunkt;
    if ((topmost && !dot) || !OnEditLayer(element, layer)) continue;
    if (element.GetScreenRect().contains(device) && element.HitTest(device.x(), device.y())) {
      if (dot) return &element;
      topmost = &element;
    }
  }
  return topmost;
}

TElement* CycleTarget(const TElementList& elements, int layer, bool backwards) {
  const int count = static_cast<int>(elements.size());
  int start = -1;
  for (int i = 0; i < count && start < 0; ++i)
    if (elements[i]->Selected && OnEditLayer(*elements[i], layer)) start = i;
  if (start < 0) start = backwards ? 0 : count - 1;
  const int step = backwards ? -1 : 1;
  for (int n = 1; n <= count; ++n) {
    TElement& element = *elements[((start + step * n) % count + count) % count];
    if (OnEditLayer(element, layer)) return &element;
  }
  return nullptr;
}
