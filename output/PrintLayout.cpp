// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintLayout.h"

#include "PageData.h"
#include "ViewState.h"

#include <QPageLayout>
#include <algorithm>
#include <cmath>

namespace {
// Drawing units per inch.
constexpr double UnitsPerInch = 254;
// The percentages the free scale allows.
constexpr int MinPercent = 10;
// Clamped and FitToPage keep Percent within 10 to 400, the same range as the preview's percent
// spin box and slider.
constexpr int MaxPercent = 400;

// The free percentage as a factor, or 1 for true size.
double ScaleFactor(const TPrintSettings& settings) {
  // Percent counts only with FreeScale: Percent 150 gives 1.5, while with true size any stored
  // Percent is ignored and the factor is 1.
  return settings.FreeScale ? settings.Percent / 100.0 : 1.0;
}
} // namespace

// Both rectangles come in the layout's own orientation, so a landscape layout gives a paper wider
// than high. The printable rectangle is the paper less the layout's margins, with its corner
// measured from the paper's corner. One resolution serves both axes.
TPrinterMetrics MetricsOf(const QPageLayout& layout, int dpi) {
  const QRect paper = layout.fullRectPixels(dpi);
  const QRect printable = layout.paintRectPixels(dpi);
  TPrinterMetrics metrics;
  metrics.DpiX = metrics.DpiY = dpi;
  metrics.PaperWidth = paper.width();
  metrics.PaperHeight = paper.height();
  metrics.PrintableLeft = printable.left();
  metrics.PrintableTop = printable.top();
  metrics.PrintableWidth = printable.width();
  metrics.PrintableHeight = printable.height();
  return metrics;
}

// Dots become drawing units through inches. For example, 4961 dots at 600 dpi is 8.27 inches,
// which is 2100 units (210 mm). Right and Bottom are the far edges of the printable area measured
// from the paper's corner, not its width and height.
TPaperArea PaperArea(const TPrinterMetrics& m) {
  TPaperArea paper;
  // With a zero or NaN resolution every field stays 0, and CentreDrawing, SheetOrigin and
  // PreviewSheets then see a paper of no size.
  if (!(m.DpiX > 0 && m.DpiY > 0)) return paper;
  paper.Width = m.PaperWidth / m.DpiX * UnitsPerInch;
  paper.Height = m.PaperHeight / m.DpiY * UnitsPerInch;
  paper.Left = m.PrintableLeft / m.DpiX * UnitsPerInch;
  paper.Top = m.PrintableTop / m.DpiY * UnitsPerInch;
  paper.Right = (m.PrintableLeft + m.PrintableWidth) / m.DpiX * UnitsPerInch;
  paper.Bottom = (m.PrintableTop + m.PrintableHeight) / m.DpiY * UnitsPerInch;
  return paper;
}

// At 600 dpi true size gives 600 / 254 = 2.362 dots per unit. At a free 50 % it gives 1.181.
TPrintScale PrinterScale(const TPrinterMetrics& metrics, const TPrintSettings& settings) {
  const double factor = ScaleFactor(settings);
  return {metrics.DpiX / UnitsPerInch * factor, metrics.DpiY / UnitsPerInch * factor};
}

// Pixels per unit follow from how wide the drawn sheet is against the paper. A sheet 420 pixels
// wide for 2100 units gives 0.2, which a free 50 % makes 0.1. The preview therefore shows the same
// share of the paper as the printer.
TPrintScale PreviewScale(QSize sheet, const TPaperArea& paper, const TPrintSettings& settings) {
  const double factor = ScaleFactor(settings);
  const double x = paper.Width > 0 ? sheet.width() / paper.Width : 0;
  const double y = paper.Height > 0 ? sheet.height() / paper.Height : 0;
  return {std::max(x, 0.0) * factor, std::max(y, 0.0) * factor};
}

// The step from sheet to sheet is the printable size less the overlap, multiplied by scale /
// factor. That is the paper's own dots per unit, so the step stays the same at any percent. The
// offset, in drawing units, is multiplied by the full scale. For example, with a printable width
// of 1900 units, 5 mm overlap (50 units), column 1 and 600 dpi at 100 %, x = 1850 * 2.362 = 4370
// dots plus 2.362 * OffsetX.
QPoint SheetOrigin(const TPaperArea& paper, const TPrintSettings& settings, TPrintScale scale,
                   int column, int row) {
  const double unscale = 1 / ScaleFactor(settings);
  const double overlap = settings.Overlap * 10.0;
  const double x = (paper.Right - paper.Left - overlap) * column * scale.X * unscale +
                   scale.X * settings.OffsetX;
  const double y =
      (paper.Bottom - paper.Top - overlap) * row * scale.Y * unscale + scale.Y * settings.OffsetY;
  return {RoundUnit(x), RoundUnit(y)};
}

// The result is the union of every element's GetBounds, taken while the default view state is in
// force.
std::optional<TFloatRect> DrawingBox(const TPageData& page) {
  // Elements measured at one pixel per unit, as they lie on the page.
  TViewStateScope view(TViewState{});
  std::optional<TFloatRect> box;
  for (const TElementPtr& element : page.Elements) {
    const TFloatRect b = element->GetBounds();
    box = box ? TFloatRect{std::min(box->Left, b.Left), std::min(box->Top, b.Top),
                           std::max(box->Right, b.Right), std::max(box->Bottom, b.Bottom)}
              : b;
  }
  return box;
}

// The scale is only checked for being usable; the offsets are worked out from the paper and the
// percent. The offset is the drawing coordinate that lands on the printable corner. Example: paper
// 2100 units with no margins, one sheet, box 100 to 1100 at 100 %. Printable is 2100 and drawing
// is 1000, so 550 units are left on each side, and OffsetX = 100 - 550 = -450.
bool CentreDrawing(TPrintSettings& settings, const TPaperArea& paper, TFloatRect box,
                   TPrintScale scale) {
  if (!scale.Usable()) return false;
  const double factor = ScaleFactor(settings);
  const double overlap = settings.Overlap * 10.0;
  // One axis: the printable widths of the banner with the outer margins are the paper; the
  // drawing with the overlaps between its sheets goes in its middle.
  const auto centre = [&](double start, double end, double paperEnd, double boxStart, double boxEnd,
                          int sheets) {
    // Only the outer margins count, once each. The margins between the sheets of a banner are not
    // part of the paper here.
    const double printable = std::fabs(end - start) * sheets;
    const double drawing = overlap * (sheets - 1) + (boxEnd - boxStart) * factor;
    const double before = std::fabs(start);
    const double after = std::fabs(end - paperEnd);
    // (before + printable + after - drawing) / 2 is the paper distance from the paper's edge to
    // the drawing's start. Less the margin before, it becomes a distance inside the printable
    // area, and dividing by the factor turns it into drawing units.
    return boxStart + (before - (before + printable + after - drawing) / 2) / factor;
  };
  settings.OffsetX =
      centre(paper.Left, paper.Right, paper.Width, box.Left, box.Right, settings.BannerColumns);
  settings.OffsetY =
      centre(paper.Top, paper.Bottom, paper.Height, box.Top, box.Bottom, settings.BannerRows);
  return true;
}

// Fails without changing anything on a box of no width or height, or on a zero resolution.
bool FitToPage(TPrintSettings& settings, const TPrinterMetrics& metrics, TFloatRect box) {
  const double width = double(box.Right) - box.Left;
  const double height = double(box.Bottom) - box.Top;
  if (!(width > 0 && height > 0) || !(metrics.DpiX > 0 && metrics.DpiY > 0)) return false;
  const double overlap = settings.Overlap * 10.0;
  const int columns = settings.BannerColumns, rows = settings.BannerRows;
  const double across =
      metrics.PrintableWidth / metrics.DpiX * UnitsPerInch * columns - overlap * (columns - 1);
  const double down =
      metrics.PrintableHeight / metrics.DpiY * UnitsPerInch * rows - overlap * (rows - 1);
  // 98 % leaves a margin of 2 % round the drawing.
  const int percent = RoundUnit(std::min(across / width, down / height) * 98);
  // A tiny box could ask for more than 400 %. The clamp caps it, and the centring below then uses
  // the clamped factor.
  settings.Percent = std::clamp(percent, MinPercent, MaxPercent);
  settings.FreeScale = true;
  const double factor = settings.Percent / 100.0;
  const TPaperArea paper = PaperArea(metrics);
  const auto start = [&](double printableStart, double printableEnd, double boxStart,
                         double boxSize, int sheets) {
    const double drawing = overlap * (sheets - 1) + boxSize * factor;
    const double printable = std::fabs(printableEnd - printableStart) * sheets;
    // Unlike CentreDrawing, this centres in the printable area, not on the whole paper. With 49 %
    // and a box 3800 wide, the drawing takes 1862 of 1900 units, so it starts 19 / 0.49 = 38.8
    // units before box.Left.
    return boxStart - (printable - drawing) / 2 / factor;
  };
  settings.OffsetX = start(paper.Left, paper.Right, box.Left, width, columns);
  settings.OffsetY = start(paper.Top, paper.Bottom, box.Top, height, rows);
  return true;
}

// BannerColumns, BannerRows and Overlap are not copied.
void CopyPlacement(const TPrintSettings& from, TPrintSettings& to) {
  to.OffsetX = from.OffsetX;
  to.OffsetY = from.OffsetY;
  to.Percent = from.Percent;
  to.FreeScale = from.FreeScale;
  to.Portrait = from.Portrait;
}

// The ranges are those of the preview's spin boxes: Percent 10 to 400, 1 to 6 sheets each way, and
// 0 to 20 mm overlap. A NaN or infinite offset becomes 0.
TPrintSettings Clamped(TPrintSettings settings) {
  settings.Percent = std::clamp(settings.Percent, MinPercent, MaxPercent);
  settings.BannerColumns = std::clamp(settings.BannerColumns, 1, 6);
  settings.BannerRows = std::clamp(settings.BannerRows, 1, 6);
  settings.Overlap = std::clamp(settings.Overlap, 0, 20);
  if (!std::isfinite(settings.OffsetX)) settings.OffsetX = 0;
  if (!std::isfinite(settings.OffsetY)) settings.OffsetY = 0;
  return settings;
}

// An empty list results for no columns or rows, no paper size, or a zero resolution.
std::vector<TPreviewSheet> PreviewSheets(QSize area, int columns, int rows,
                                         const TPrinterMetrics& m) {
  std::vector<TPreviewSheet> sheets;
  if (columns < 1 || rows < 1 || m.PaperWidth <= 0 || m.PaperHeight <= 0 || !(m.DpiX > 0) ||
      !(m.DpiY > 0))
    return sheets;
  const int aw = area.width(), ah = area.height();
  const double aspect = (m.PaperWidth / m.DpiX) / (m.PaperHeight / m.DpiY);
  // Each sheet takes 8 pixels of gap, and the block takes 22 more. The height is tried first and
  // the width follows from the paper's proportions. If that block is too wide, the width decides
  // instead.
  int h = (ah - 8 * rows - 22) / rows;
  int w = RoundUnit(h * aspect);
  if (aw < columns * (w + 8) + 22) {
    w = (aw - 8 * columns - 22) / columns;
    h = RoundUnit(w / aspect);
  }
  if (w < 1 || h < 1) return sheets;
  // Example: an area of 800 x 600, one sheet, A4 portrait (aspect 0.707). That gives h = 570 and w
  // = 403, with mx = (800 - 433) / 2 = 183 and my = 0. The sheet is (198, 15, 403, 570).
  const int mx = (aw - (columns * (w + 8) + 22)) / 2;
  const int my = (ah - (rows * (h + 8) + 22)) / 2;
  // A margin of no dots still keeps the frame off the sheet's edge.
  const int right = std::max(m.PaperWidth - m.PrintableLeft - m.PrintableWidth, 1);
  const int bottom = std::max(m.PaperHeight - m.PrintableTop - m.PrintableHeight, 1);
  const int insetLeft = RoundUnit(double(w) * std::max(m.PrintableLeft, 1) / m.PaperWidth);
  const int insetTop = RoundUnit(double(h) * std::max(m.PrintableTop, 1) / m.PaperHeight);
  const int insetRight = RoundUnit(double(w) * right / m.PaperWidth);
  const int insetBottom = RoundUnit(double(h) * bottom / m.PaperHeight);
  // Row by row with the column inside, so a sheet's index is row * columns + column.
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      TPreviewSheet sheet;
      sheet.Column = column;
      sheet.Row = row;
      sheet.Sheet = QRect(column * (w + 8) + mx + 15, row * (h + 8) + my + 15, w, h);
      sheet.PaintArea =
          QRect(sheet.Sheet.left() + insetLeft, sheet.Sheet.top() + insetTop,
                std::max(w - insetLeft - insetRight, 1), std::max(h - insetTop - insetBottom, 1));
      sheets.push_back(sheet);
    }
  return sheets;
}
