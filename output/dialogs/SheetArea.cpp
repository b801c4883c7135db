// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetArea.h"

#include <QMouseEvent>
#include <QPainter>

TSheetArea::TSheetArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PB_Blaetter"));
  setMinimumSize(200, 150);
  setCursor(Qt::SizeAllCursor);
}

// Keeps its own copies of the metrics and settings, so that later paints, resizes and Scale work
// without the dialog. It lays the sheets out again because the banner's columns and rows may have
// changed.
void TSheetArea::Show(const TPrinterMetrics& metrics, const TPrintSettings& settings,
                      TPaintOnCanvas paint, bool showPaper) {
  Metrics = metrics;
  Settings = settings;
  Paint = std::move(paint);
  ShowPaper = showPaper;
  Relayout();
  update();
}

void TSheetArea::SetSuspended(bool suspended) {
  // While suspended, paintEvent returns before drawing anything. Ending the suspension schedules
  // one repaint to catch up.
  Suspended = suspended;
  if (!suspended) update();
}

TPrintScale TSheetArea::Scale() const {
  // Returns a default scale when no sheet is laid out. Otherwise the first sheet's rectangle gives
  // the scale used for every sheet.
  if (Layout.empty()) return {};
  return PreviewScale(Layout.front().Sheet.size(), PaperArea(Metrics), Settings);
}

void TSheetArea::Relayout() {
  // The layout depends on the widget's size and the banner grid, so it is recomputed on every
  // resize and every Show.
  Layout = PreviewSheets(size(), Settings.BannerColumns, Settings.BannerRows, Metrics);
}

void TSheetArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Qt repaints after a resize, so only the layout needs recomputing here.
  Relayout();
}

void TSheetArea::paintEvent(QPaintEvent*) {
  if (Suspended) return;
  QPainter canvas(this);
  canvas.fillRect(rect(), palette().color(QPalette::Dark));
  for (const TPreviewSheet& sheet : Layout)
    PaintSheet(canvas, sheet);
}

void TSheetArea::PaintSheet(QPainter& canvas, const TPreviewSheet& sheet) const {
  // The shadow is filled first so that the white sheet covers the part of the shadow it overlaps.
  canvas.fillRect(sheet.Shadow(), Qt::black);
  canvas.fillRect(sheet.Sheet, Qt::white);
  // A pen width of 0 draws a one-pixel line at any painter scale.
  QPen frame(Qt::red, 0, Qt::DotLine);
  canvas.setPen(frame);
  canvas.setBrush(Qt::NoBrush);
  const QRect f = sheet.Frame();
  // With a pen, drawRect reaches one pixel past the right and bottom edges, so shrinking the
  // rectangle by one keeps the frame inside f.
  canvas.drawRect(f.adjusted(0, 0, -1, -1));
  if (!Paint) return;
  const TPrintScale scale = Scale();
  if (!scale.Usable()) return;
  // Saving and restoring keeps this sheet's clip, and anything Paint changes on the painter, from
  // reaching the next sheet.
  canvas.save();
  canvas.setClipRect(sheet.PaintArea);
  // The origin selects the part of the drawing that falls on this sheet's column and row of the
  // banner.
  const QPoint origin = SheetOrigin(PaperArea(Metrics), Settings, scale, sheet.Column, sheet.Row);
  Paint(canvas, sheet.PaintArea.topLeft(), origin, scale.X, scale.Y, true, ShowPaper);
  canvas.restore();
}

void TSheetArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  // A drag starts only on a press inside a sheet; presses on the dark background are ignored.
  for (const TPreviewSheet& sheet : Layout)
    if (sheet.Sheet.contains(point)) {
      Dragging = true;
      DragPoint = point;
      return;
    }
}

void TSheetArea::mouseMoveEvent(QMouseEvent* event) {
  if (!Dragging) return;
  const QPoint point = event->position().toPoint();
  // The delta is measured from the last move, not from the press, so OnDrag receives increments.
  // From a press at (100,50), moves to (105,50) and then (108,52) give (5,0) and then (3,2).
  const QPoint delta = point - DragPoint;
  DragPoint = point;
  if (!delta.isNull() && OnDrag) OnDrag(delta);
}

void TSheetArea::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Dragging = false;
}
