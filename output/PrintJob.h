// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PrintSettings.h"

#include <QPageLayout>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
struct TPageData;

// Draws a page onto a foreign canvas, as the page canvas's PaintOnCanvas does: the page's
// point originPoint (drawing units times the scale) lands on devicePoint. With `clipped`
// only elements meeting the canvas's clip box are drawn; with `frame` the paper shows too.
using TPaintOnCanvas = std::function<void(QPainter& canvas, QPoint devicePoint, QPoint originPoint,
                                          double scaleX, double scaleY, bool clipped, bool frame)>;

// The page painter without a canvas, for printing where no window is.
TPaintOnCanvas HeadlessPaint(const TPageData& page);

// A page as a print job takes it.
struct TPrintPage {
  const TPageData* Page = nullptr;
  TPrintSettings Settings;
  TPaintOnCanvas Paint; // unset: HeadlessPaint
};

// How many sheets the pages print on: each page's banner columns times rows.
int SheetCount(const std::vector<TPrintPage>& pages);

// A job that runs long reports before each sheet; Step returning false cancels the job, and
// Abort (when set) is called while the device is still being painted, so that a printer can
// throw away what it has been sent.
struct TPrintProgress {
  std::function<bool(int sheet, int count)> Step;
  std::function<void()> Abort;
};

enum class TPrintOutcome { Printed, Cancelled, Failed };

// Prints every tile of every page, each on a sheet of its own, in the page's orientation;
// the device's paper and margins stay as they are. Every sheet is measured from the device,
// so a page turned otherwise than the one before it is laid out on its own paper.
TPrintOutcome PrintPages(QPagedPaintDevice& device, const std::vector<TPrintPage>& pages,
                         const TPrintProgress& progress = {});

// What a PDF file is printed on.
struct TPdfOptions {
  QPageLayout Layout; // paper and margins; the orientation comes from each page
  int Resolution = 1200;
  QString Title;
};
// The printer without hardware: A4 and no margins, since nothing keeps a PDF page from being
// drawn to its edge.
TPdfOptions DefaultPdfOptions();

// Prints the pages into a PDF file, with vector drawing and one PDF page per sheet. The file
// is written whole or not at all: a cancelled or failed job leaves whatever was there.
// `error` says why writing failed.
TPrintOutcome PrintToPdfFile(const QString& fileName, const std::vector<TPrintPage>& pages,
                             const TPdfOptions& options, const TPrintProgress& progress = {},
                             QString* error = nullptr);
