// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeviceRegion.h"
#include "Element.h"

// Whether some pixel of the region lies in the device rectangle.
bool RegionTouches(const TDeviceRegion& region, const QRect& frame);
// Whether every pixel of the region lies in the device rectangle; an empty region does not.
bool RegionInside(const TDeviceRegion& region, const QRect& frame);

// The elements of the layer that a selection frame picks: those whose hit region touches the
// device rectangle, or with `inside` only those whose region lies wholly in it. The page's
// mapping must be published.
std::vector<TElement*> ElementsInFrame(const TElementList& elements, int layer, const QRect& frame,
                                       bool inside);
