// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>

class TElement;

// The element drawn by itself as the page would draw it at zoom 1 (one drawing unit to a
// pixel) on a picture of the given size in device-independent pixels, filled with `face`
// first: the pictures of buttons and lists that show a style. The shared view state is the
// picture's only while the element draws.
QImage ElementPicture(QSize size, QColor face, qreal pixelRatio, const TElement& element);
