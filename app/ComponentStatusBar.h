// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"

#include <QStatusBar>

class QLabel;
class QMenu;
class QToolButton;
class THoverLabel;

// The main window's status bar: eight sections of fixed width that carry labels and
// buttons of their own. It only shows; the window fills it and reacts to its buttons.
class TComponentStatusBar : public QStatusBar {
public:
  static constexpr int Height = 28;
  static constexpr int SectionWidths[8] = {54, 62, 50, 100, 178, 84, 90, 222};

  explicit TComponentStatusBar(QWidget* parent = nullptr);

  // Pointer position and the offset of the running drag, two lines each.
  void SetPointer(const QString& x, const QString& y);
  void SetDistance(const QString& dx, const QString& dy);
  void SetScale(const QString& scale, const QString& unit);
  void SetGridAndZoom(const QString& grid, const QString& zoom);
  void SetSnaps(bool grid, bool rubberBand, bool connections);
  void SetAngleSnapCaptions(const QString& angle, const QString& rotation);
  void SetPresetImages(const QImage& line, const QImage& fill);
  void SetComponentLabels(const QString& first, TColor color, const QString& second);
  void SetHelpLines(const QString& first, const QString& second);

  // The size the preset pictures are drawn at.
  QSize LinePresetSize() const;
  QSize FillPresetSize() const;

  QLabel* L_X;
  QLabel* L_Y;
  QLabel* L_DX;
  QLabel* L_DY;
  THoverLabel* L_Massstab;
  THoverLabel* L_Einheit;
  THoverLabel* L_Raster;
  THoverLabel* L_Zoom;
  QToolButton* SB_RasterFang;
  QToolButton* SB_Gummiband;
  QToolButton* SB_AnschlussFang;
  QToolButton* SB_Winkelfang;
  QToolButton* SB_DrehWinkelfang;
  QToolButton* SB_LinienVorgabe;
  QToolButton* SB_FlaechenVorgabe;
  QLabel* L_Bez;
  QLabel* L_Wert;
  QLabel* L_Hilfe1;
  QLabel* L_Hilfe2;
};
