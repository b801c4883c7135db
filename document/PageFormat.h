// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageData.h"

#include <QSize>
#include <QString>

// The paper sizes of the page formats, in mm: the short side of each and a long side of
// round(√2 × short side). Format 0 is a free size and has none.
int PageFormatShortSide(int index);
// Width and height of the format in the orientation; an empty size for a free format.
QSize PageFormatSize(int index, bool portrait);

// What the page properties dialog shows and changes of a page.
struct TPageProperties {
  int FormatIndex = 5;
  int Width = 297;
  int Height = 210;
  bool Portrait = false;
  QString Name;
  QString Description;
};

constexpr int PageSizeMin = 50;
constexpr int PageSizeMax = 1200;

TPageProperties PagePropertiesOf(const TPageData& page);
// Sizes are kept to 50 .. 1200 mm and the name to 30 characters.
void ApplyPageProperties(TPageData& page, const TPageProperties& properties);
