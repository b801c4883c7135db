// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartsListPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <cmath>
#include <memory>

namespace {
// The text is laid out at the resolution it is edited in, so that it breaks into lines as on
// the screen, and the painter scales it to the device.
constexpr double LayoutDpi = 96;

// Rounds to the nearest dot, e.g. 20 mm at 300 dpi is 236.2 dots and gives 236.
int MillimetresToDots(int mm, int dpi) {
  return int(std::lround(mm / 25.4 * dpi));
}
} // namespace

bool PrintPartsList(const QTextDocument& document, QPagedPaintDevice& device,
                    const TPartsListMargins& margins) {
  const int dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
  // A zero or negative resolution would give a zero or negative scale, which the page size below
  // divides by.
  if (dpiX <= 0 || dpiY <= 0) return false;
  // The area runs from the margins to the device's far edges, in device dots.
  const QRect area(
      QPoint(MillimetresToDots(margins.LeftMm, dpiX), MillimetresToDots(margins.TopMm, dpiY)),
      QPoint(device.width(), device.height()));
  if (area.width() < 2 || area.height() < 2) return false;
  const double scaleX = dpiX / LayoutDpi, scaleY = dpiY / LayoutDpi;
  // The page in layout units: at 600 dpi the scale is 6.25, so an area 4000 dots wide lays out 640
  // units wide.
  const QSizeF page(area.width() / scaleX, area.height() / scaleY);

  // The clone is paginated and loses its margin, so the caller's document keeps its own page size
  // and margin.
  const std::unique_ptr<QTextDocument> copy(document.clone());
  copy->setDocumentMargin(0);
  copy->setPageSize(page);
  // An empty document still prints one sheet.
  const int pages = std::max(1, copy->pageCount());

  QPainter painter;
  if (!painter.begin(&device)) return false;
  for (int p = 0; p < pages; ++p) {
    // newPage is only called between sheets; when it fails the remaining pages are left out, and
    // the result comes from painter.end.
    if (p > 0 && !device.newPage()) break;
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scaleX, scaleY);
    // Shifting up by p page heights brings page p's slice of the one long layout to the area's
    // top; the clip keeps lines of neighbouring pages off this sheet.
    painter.translate(0, -p * page.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(QPointF(0, p * page.height()), page);
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(context.clip);
    copy->documentLayout()->draw(&painter, context);
    painter.restore();
  }
  return painter.end();
}
