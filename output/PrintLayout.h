// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Geometry.h"
#include "PrintSettings.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class QPageLayout;
struct TPageData;

// The arithmetic of printing a page: how the paper of the printer is measured, where a
// drawing lands on each sheet of a banner, fitting and centring, and how the preview lays
// its sheets out. Nothing here needs a printer; the preview and every print job use it.

// What a printer tells about its paper, in its own dots.
struct TPrinterMetrics {
  double DpiX = 600;
  double DpiY = 600;
  int PaperWidth = 0; // the physical paper
  int PaperHeight = 0;
  int PrintableLeft = 0; // the printable area's offset from the paper's top-left corner
  int PrintableTop = 0;
  int PrintableWidth = 0;
  int PrintableHeight = 0;
};

// The metrics of a page layout (paper, orientation, margins) at a resolution in dots per
// inch.
TPrinterMetrics MetricsOf(const QPageLayout& layout, int dpi);

// The paper and its printable area in drawing units (0.1 mm).
struct TPaperArea {
  double Width = 0;
  double Height = 0;
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
};
TPaperArea PaperArea(const TPrinterMetrics& metrics);

// Device pixels (or printer dots) per drawing unit on each axis.
struct TPrintScale {
  double X = 0;
  double Y = 0;
  bool Usable() const { return X > 0 && Y > 0; }
};

// On the printer: true size, or the free percentage of it.
TPrintScale PrinterScale(const TPrinterMetrics& metrics, const TPrintSettings& settings);
// In the preview, on a sheet drawn `sheet` pixels large.
TPrintScale PreviewScale(QSize sheet, const TPaperArea& paper, const TPrintSettings& settings);

// The origin point of painting the sheet in `column` and `row` of a banner at `scale`: the
// device offset that brings the drawing coordinate of the sheet's printable top-left corner
// to the paint area's corner. Each further sheet continues where the one before it ends on
// paper, less the overlap, whatever the scale.
QPoint SheetOrigin(const TPaperArea& paper, const TPrintSettings& settings, TPrintScale scale,
                   int column, int row);

// The box of all elements of a page, in drawing units; nothing for a page without elements.
std::optional<TFloatRect> DrawingBox(const TPageData& page);

// Moves the drawing so that its box lies in the middle of the paper, the whole banner
// counted as one sheet. Does nothing, and returns false, without a usable scale or box.
bool CentreDrawing(TPrintSettings& settings, const TPaperArea& paper, TFloatRect box,
                   TPrintScale scale);
// Scales the drawing to 98 % of what fills the printable areas of the banner, overlaps
// taken off, and centres it there. Returns false, changing nothing, for a box without
// width or height.
bool FitToPage(TPrintSettings& settings, const TPrinterMetrics& metrics, TFloatRect box);

// "Apply": what the shown page passes on to every other page. Banners stay each page's own.
void CopyPlacement(const TPrintSettings& from, TPrintSettings& to);
// The settings with every field inside its range.
TPrintSettings Clamped(TPrintSettings settings);

// One sheet of the preview: the white sheet in widget pixels and, inside it, the area that
// the printable area of the paper covers, where the drawing is painted.
struct TPreviewSheet {
  int Column = 0;
  int Row = 0;
  QRect Sheet;
  QRect PaintArea;
  QRect Shadow() const { return Sheet.translated(4, 4); }
  // The dotted frame one pixel outside the paint area.
  QRect Frame() const { return PaintArea.adjusted(-1, -1, 1, 1); }
};

// The sheets of a banner laid out in a preview area, row by row: as large as the area lets
// them be with the paper's proportions, 8 pixels apart, the block centred.
std::vector<TPreviewSheet> PreviewSheets(QSize area, int columns, int rows,
                                         const TPrinterMetrics& metrics);
