// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LengthFormat.h"

#include <QString>

// How the status bar shows the page's numbers and how its number entries turn what the
// user typed back into values. Numbers follow the system's regional settings.

// The zoom entry speaks of zoom × 3.33, so that 1 is about true size on a common screen:
// it shows round(zoom × 333) / 100 and takes value / 3.33 back.
double ZoomEntryValue(double zoom);
double ZoomFromEntry(double value);
constexpr double ZoomEntryMin = 0.17;
constexpr double ZoomEntryMax = 99.9;

// Angle snaps are kept in tenths of a degree; 0 is off.
QString AngleSnapCaption(int tenths, int language);
int AngleSnapFromEntry(double degrees);
constexpr double AngleEntryMax = 90;

// "1:" and the page's scale.
QString ScaleText(double scale);
// The grid label, the pitch in the page's units (pitch / 10 × scale, with no more decimals
// than its first two need) and the unit name.
QString GridText(int pitch, double scale, int unitFactor, int language);
