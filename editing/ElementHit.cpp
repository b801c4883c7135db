// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementHit.h"

TElement* HitElement(const TElementList& elements, int layer, QPoint device) {
  for (const bool dots : {true, false}) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
      TElement& element = **it;
      if ((element.Kind == ekLoetpunkt) != dots || !OnEditLayer(element, layer)) continue;
      if (element.GetScreenRect().contains(device) && element.HitTest(device.x(), device.y()))
        return &element;
    }
  }
  return nullptr;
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
