// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"
#include "ExportArea.h"

#include <QImage>
#include <vector>

class QPainter;
struct TPageData;

// While it lives, the page holds just what an export draws: with `selectedOnly` only the
// selected elements at the top of its list, and none of them selected, so that they draw in
// their own colours rather than the selection's. The page is put back as it was when it ends.
class TExportedElements {
public:
  TExportedElements(TPageData& page, bool selectedOnly);
  ~TExportedElements();
  TExportedElements(const TExportedElements&) = delete;
  TExportedElements& operator=(const TExportedElements&) = delete;

private:
  TPageData& Page;
  bool SelectedOnly;
  TElementList Whole; // the page's list while only the selection stands in it
  std::vector<TElement*> WereSelected;
};

// Draws an area of a page onto a painter whose device begins at the area's top-left corner,
// `scale` device pixels per drawing unit, the way the page canvas draws for output. With
// `selectedOnly` only the selected elements. The page is left as it was.
void DrawExportArea(TPageData& page, const TExportFrame& frame, bool selectedOnly, QPainter& canvas,
                    double scale);

// A picture of an area at a resolution: `pixels` large, white, the elements drawn at the
// scale of the resolution. In black and white every pixel is either, the nearer of the two;
// otherwise the picture is in 32-bit colour.
QImage RenderBitmap(TPageData& page, const TExportFrame& frame, QSize pixels, int dpi,
                    bool selectedOnly, bool blackAndWhite);
