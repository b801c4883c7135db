// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

// Whether the element belongs to the layer being edited: the form sheet (layer 1) or the
// drawing (layer 0). Only those can be hit, selected and cycled through.
inline bool OnEditLayer(const TElement& element, int layer) {
  return element.FormSheet == (layer == 1);
}

// The element under the device point, topmost first. Connection dots are looked for before
// everything else, so that a dot is found even under a larger element drawn above it. The
// page's mapping must be published.
TElement* HitElement(const TElementList& elements, int layer, QPoint device);

// The element Tab selects: the one after (Shift: before) the first selected element of the
// layer, wrapping round; with nothing selected the first (Shift: the last) of the layer.
// None when the layer has no elements.
TElement* CycleTarget(const TElementList& elements, int layer, bool backwards);
