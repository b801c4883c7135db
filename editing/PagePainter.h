// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageMapping.h"

#include <QRect>

class QPainter;
struct TEditorSettings;
struct TPageData;

// How one paint of a page is done.
struct TPagePaintOptions {
  TPageMapping Mapping;
  // Device pixels to paint; elements whose screen rectangles miss it are not drawn.
  QRect Clip;
  bool Background = true;
  bool Grid = true;
  // The form-sheet layer is edited: only its elements are shown.
  bool FormSheetOnly = false;
  // The grey background of layer and component editing.
  bool GreyBackground = false;
  // The last element is being built and is shown as a preview instead.
  bool SkipLastElement = false;
  // Placed elements are being dragged and are shown as a preview instead.
  bool SkipSelected = false;
};

// Paints a page onto any painter: the page colour, the grid and the elements, drawing only
// what meets the clip rectangle. It needs no widgets, so the page canvas, the print
// preview, picture export and the command-line tool all paint pages the same way.
class TPagePainter {
public:
  TPagePainter(const TPageData& page, const TEditorSettings& settings)
      : Page(page), Settings(settings) {}

  // The whole pipeline. Leaves the mapping installed on the painter and published to the
  // element code. Returns the number of elements drawn.
  int Paint(QPainter& canvas, const TPagePaintOptions& options) const;

  void PaintBackground(QPainter& canvas, const TPagePaintOptions& options) const;
  void PaintGrid(QPainter& canvas, const TPagePaintOptions& options) const;
  // Draws the elements in list order, bottom first; returns how many were drawn.
  int PaintElements(QPainter& canvas, const TPagePaintOptions& options) const;

  // Draws the elements onto a foreign canvas (print preview, printer) in output mode.
  // With `clipped` only those meeting the canvas's clip box are drawn; with `clipped` and
  // `frame` the visible part of the sheet is filled white and the paper is shown grey with
  // a dotted outline first. The painter and the view state are left as they were.
  int PaintOnCanvas(QPainter& canvas, const TPageMapping& mapping, bool clipped, bool frame) const;
  // The mapping of a foreign canvas: the page's (0, 0) at `origin`, both axes at the smaller
  // of the two scales to thousandths, as an isotropic mapping keeps them.
  static TPageMapping ForeignMapping(QPoint origin, double scaleX, double scaleY);

  // A clip rectangle of zero width or height still covers the pixel it names.
  static QRect UsableClip(QRect clip);

private:
  const TPageData& Page;
  const TEditorSettings& Settings;
};
