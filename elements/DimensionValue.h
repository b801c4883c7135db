// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <QString>
#include <cstdint>

// What a dimension measures: 0 a distance with extension lines, 1 a radius from the centre
// P1, 2 a diameter, 3 the angle at P3 between two legs.
enum TDimensionType : uint8_t { dtStandard = 0, dtRadial = 1, dtDiameter = 2, dtAngle = 3 };

// The angle at P3 from the leg P3-P1 counter-clockwise to the leg P3-P2, in [0, 2pi).
double DimensionAngle(TFloatPoint p1, TFloatPoint p2, TFloatPoint p3);

// The measured value rounded to the places that `factor` (10 to their power) asks for:
// lengths in millimetres on paper times the page's scale, angles in degrees.
double DimensionValue(uint8_t type, TFloatPoint p1, TFloatPoint p2, TFloatPoint p3, int32_t factor,
                      double scale);

// The shortest form of the number without trailing zeros, with the locale's decimal
// separator, or a full stop when `decimalPoint` is set.
QString FormatDimensionValue(double value, bool decimalPoint);
