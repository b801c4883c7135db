// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeviceRegion.h"
#include "Geometry.h"

#include <cstdint>

// The hit band around the segment from A to B in device pixels: both ends rounded to whole
// units, as wide as the hit tolerance plus half the pen width on either side, with a square
// at each end.
TDeviceRegion SegmentRegion(TFloatPoint a, TFloatPoint b, bool wide, int32_t penWidth);
// The same band added to a region: three polygons of four corners.
void AddSegmentRegion(TDeviceRegion& region, TFloatPoint a, TFloatPoint b, bool wide,
                      int32_t penWidth);
