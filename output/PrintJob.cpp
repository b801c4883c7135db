// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintJob.h"

#include "EditorSettings.h"
#include "PageData.h"
#include "PagePainter.h"
#include "PrintLayout.h"
#include "SafeFileWriter.h"

#include <QBuffer>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

// The page is captured by reference, so the returned function must not outlive it.
TPaintOnCanvas HeadlessPaint(const TPageData& page) {
  return [&page](QPainter& canvas, QPoint devicePoint, QPoint originPoint, double scaleX,
                 double scaleY, bool clipped, bool frame) {
    const TPageMapping mapping =
        TPagePainter::ForeignMapping(devicePoint - originPoint, scaleX, scaleY);
    TPagePainter(page, EditorSettings()).PaintOnCanvas(canvas, mapping, clipped, frame);
  };
}

// Each page counts as BannerColumns x BannerRows sheets after clamping. For example, a 2 x 3
// banner counts 6. An empty list gives 0.
int SheetCount(const std::vector<TPrintPage>& pages) {
  int count = 0;
  for (const TPrintPage& page : pages) {
    const TPrintSettings settings = Clamped(page.Settings);
    count += settings.BannerColumns * settings.BannerRows;
  }
  return count;
}

TPrintOutcome PrintPages(QPagedPaintDevice& device, const std::vector<TPrintPage>& pages,
                         const TPrintProgress& progress) {
  const int count = SheetCount(pages);
  // With no sheets the painter never begins, and the result is Failed.
  if (count == 0) return TPrintOutcome::Failed;
  QPainter canvas;
  int sheet = 0;
  for (const TPrintPage& page : pages) {
    const TPrintSettings settings = Clamped(page.Settings);
    // A page's own painting function is preferred. Without one, the page is drawn with default
    // editor settings.
    const TPaintOnCanvas paint = page.Paint ? page.Paint : HeadlessPaint(*page.Page);
    for (int row = 0; row < settings.BannerRows; ++row)
      for (int column = 0; column < settings.BannerColumns; ++column) {
        // Step receives the sheets done and the total, and returning false cancels the job. Abort
        // is called only after painting has begun on the device.
        if (progress.Step && !progress.Step(sheet, count)) {
          if (canvas.isActive() && progress.Abort) progress.Abort();
          if (canvas.isActive()) canvas.end();
          return TPrintOutcome::Cancelled;
        }
        // A new orientation is taken for the sheet that begins next.
        device.setPageOrientation(settings.Portrait ? QPageLayout::Portrait
                                                    : QPageLayout::Landscape);
        // The first sheet starts the painter on the device, and each later sheet asks for a new
        // page. The layout is read only after the orientation is set.
        if (sheet == 0 ? !canvas.begin(&device) : !device.newPage()) {
          if (canvas.isActive()) canvas.end();
          return TPrintOutcome::Failed;
        }
        const TPrinterMetrics metrics = MetricsOf(device.pageLayout(), device.logicalDpiX());
        const TPrintScale scale = PrinterScale(metrics, settings);
        const QPoint origin = SheetOrigin(PaperArea(metrics), settings, scale, column, row);
        // Saving and restoring keeps one sheet's clipping and transform from reaching the next.
        canvas.save();
        // Only the elements that reach the sheet go into it, which keeps the sheets of a
        // banner small.
        paint(canvas, QPoint(0, 0), origin, scale.X, scale.Y, true, false);
        canvas.restore();
        ++sheet;
      }
  }
  // The final Step call reports completion. The outcome rests on whether ending the painter
  // succeeded.
  if (progress.Step) progress.Step(count, count);
  return canvas.end() ? TPrintOutcome::Printed : TPrintOutcome::Failed;
}

TPdfOptions DefaultPdfOptions() {
  TPdfOptions options;
  // Only the layout is set here: A4 landscape without margins. The other options keep TPdfOptions'
  // defaults.
  options.Layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
  return options;
}

TPrintOutcome PrintToPdfFile(const QString& fileName, const std::vector<TPrintPage>& pages,
                             const TPdfOptions& options, const TPrintProgress& progress,
                             QString* error) {
  QByteArray bytes;
  TPrintOutcome outcome;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(options.Resolution);
    pdf.setPageLayout(options.Layout);
    pdf.setTitle(options.Title);
    pdf.setCreator(QStringLiteral("Velto"));
    outcome = PrintPages(pdf, pages, progress);
  }
  if (outcome != TPrintOutcome::Printed) return outcome;
  return WriteFileSafely(fileName, bytes, false, error) ? TPrintOutcome::Printed
                                                        : TPrintOutcome::Failed;
}
