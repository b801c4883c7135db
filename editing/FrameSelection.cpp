// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameSelection.h"

#include "ElementHit.h"

#include <QRegion>

bool RegionTouches(const TDeviceRegion& region, const QRect& frame) {
  for (int i = 0; i < region.PartCount(); ++i) {
    const QRect& box = region.PartBounds(i);
    if (!box.intersects(frame)) continue;
    if (frame.contains(box)) return true;
    // Only polygons that cross the frame's edge need their pixels counted.
    if (QRegion(region.Part(i), Qt::WindingFill).intersects(frame)) return true;
  }
  return false;
}

bool RegionInside(const TDeviceRegion& region, const QRect& frame) {
  // A polygon lies in a rectangle exactly when all its corners do, so its box does.
  if (region.IsEmpty()) return false;
  for (int i = 0; i < region.PartCount(); ++i)
    if (!frame.contains(region.PartBounds(i))) return false;
  return true;
}

std::vector<TElement*> ElementsInFrame(const TElementList& elements, int layer, const QRect& frame,
                                       bool inside) {
  std::vector<TElement*> picked;
  for (const TElementPtr& element : elements) {
    if (!OnEditLayer(*element, layer) || !element->GetScreenRect().intersects(frame)) continue;
    const TDeviceRegion region = element->GetRegion(false);
    if (inside ? RegionInside(region, frame) : RegionTouches(region, frame))
      picked.push_back(element.get());
  }
  return picked;
}
