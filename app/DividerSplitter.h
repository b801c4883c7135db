// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSplitter>

// The bar between the library panel and the drawing: 7 pixels wide and dotted, so that it
// shows it can be grabbed.
class TDividerSplitter : public QSplitter {
public:
  static constexpr int BarWidth = 7;
  explicit TDividerSplitter(QWidget* parent = nullptr);

  // The 8 × 8 pattern on the button face colour, white and grey dots in diagonal rows.
  static QImage Pattern(QColor face);

protected:
  QSplitterHandle* createHandle() override;
};
