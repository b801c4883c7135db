// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Rich text measures indents and tab stops in twips (1/1440 inch); the list's text document
// measures them in screen pixels at 96 per inch, the resolution it is laid out in for the
// screen and for printing alike.
constexpr double TwipsPerPixel = 1440.0 / 96.0;
constexpr double PixelsPerPoint = 96.0 / 72.0;
