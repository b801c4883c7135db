// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PrintJob.h"
#include "PrintLayout.h"

#include <QWidget>
#include <functional>

// The sheets of the print preview: each sheet of the banner as a white sheet with a shadow,
// its printable area framed in red dots, and the page painted into that area as it will
// print. Dragging on a sheet moves the drawing on the paper.
class TSheetArea : public QWidget {
public:
  explicit TSheetArea(QWidget* parent = nullptr);

  // What the sheets show; repaints them.
  void Show(const TPrinterMetrics& metrics, const TPrintSettings& settings, TPaintOnCanvas paint,
            bool showPaper);
  // Nothing is painted while printing runs.
  void SetSuspended(bool suspended);

  const std::vector<TPreviewSheet>& Sheets() const { return Layout; }
  // Pixels per drawing unit on the sheets as they are laid out now.
  TPrintScale Scale() const;

  // The pointer was dragged over a sheet by `delta` pixels.
  std::function<void(QPoint delta)> OnDrag;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void Relayout();
  void PaintSheet(QPainter& canvas, const TPreviewSheet& sheet) const;

  TPrinterMetrics Metrics;
  TPrintSettings Settings;
  TPaintOnCanvas Paint;
  bool ShowPaper = false;
  bool Suspended = false;
  std::vector<TPreviewSheet> Layout;
  bool Dragging = false;
  QPoint DragPoint;
};
