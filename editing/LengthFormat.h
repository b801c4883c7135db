// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Decimals of lengths shown to the user: max(0, 5 - d), d the digits of round(scale * 1000),
// so that a finer drawing scale shows more places.
int LengthDecimals(double scale);

// A length in drawing units as the user reads it: units * scale / 10 in fixed notation,
// without a unit name, with the decimal separator of the user's locale.
QString LengthText(double units, double scale);

// The name of a page's unit: "mm", "cm", "m" or "km" for the unit factors 1, 10, 1000 and
// 1000000; any other factor shows "mm".
QString UnitName(int unitFactor);

// The zoom as the status bar shows it: "Zoom:   " and the zoom times 3.33 (so that a zoom of
// 0.3, about true size on a common screen, reads as 1.00).
QString ZoomText(double zoom);
