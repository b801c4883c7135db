// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTimer>
#include <functional>

// The black bar above the page while its form sheet is edited. Its text blinks, because
// a drawing that does not react as usual must not go unnoticed; a click leaves the mode.
class TFormSheetBanner : public QLabel {
public:
  static constexpr int BarHeight = 17;
  TFormSheetBanner(int language, QWidget* parent = nullptr);

  std::function<void()> OnClick;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void Blink();
  QTimer BlinkTimer;
  bool TextShown = true;
};
