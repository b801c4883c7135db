// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"

#include <QRect>

class QPainter;
struct TPageMapping;

// What the grid of a page looks like.
struct TGridLook {
  int Distance = 10;  // drawing units between grid positions
  TFloatPoint Origin; // the user-set origin: grid positions are counted from it
  int Contrast = 2;   // 0 none, 1 light, 2 medium, 3 dark
  int Marks = 2;      // major marks: 0 none, 1 every 4th, 2 every 5th, 3 every 10th step
  bool Dots = true;   // dots, or lines
  bool GreyBackground = false;
};

// Below 8 pixels a step the grid would be a grey haze that hides the drawing and costs
// more to paint than the page itself.
bool GridShown(int distance, double zoom);

// Draws the grid in device pixels, limited to `area` and one step beyond it. The painter's
// transform is left at identity.
void PaintGrid(QPainter& canvas, const TPageMapping& mapping, const TGridLook& look,
               const QRect& area);
