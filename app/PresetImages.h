// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>

struct TLineStyleDefaults;
struct TShapeStyleDefaults;

// The pictures of the line and fill preset buttons: the button face with an element of the
// preset's style drawn by the element itself, at zoom 1 (one drawing unit to a pixel) and
// with a pen one unit wide, so that the picture shows what a new element will look like.
// The size is in device-independent pixels; the picture has the screen's pixel ratio.

// An open polyline across the middle, 4 pixels in from either side.
QImage LinePresetImage(QSize size, const TLineStyleDefaults& preset, QColor face,
                       qreal pixelRatio = 1);
// A rectangle one pixel in from the edges.
QImage FillPresetImage(QSize size, const TShapeStyleDefaults& preset, QColor face,
                       qreal pixelRatio = 1);
