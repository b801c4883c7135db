// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormSheetBanner.h"

#include "ShellTexts.h"

#include <QMouseEvent>

namespace {
// Each phase lasts half a second, so the text shows for 500 ms and is gone for 500 ms.
constexpr int BlinkMs = 500;
}

TFormSheetBanner::TFormSheetBanner(int language, QWidget* parent)
    : QLabel(UiText(txFormSheetBanner, language), parent) {
  setObjectName(QStringLiteral("Panel_Formblatt"));
  setFixedHeight(BarHeight);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::cyan);
  setPalette(colours);
  BlinkTimer.setInterval(BlinkMs);
  connect(&BlinkTimer, &QTimer::timeout, this, [this] { Blink(); });
  // The banner starts hidden. The timer runs only while it is shown, because showEvent starts it
  // and hideEvent stops it.
  hide();
}

void TFormSheetBanner::Blink() {
  TextShown = !TextShown;
  QPalette colours = palette();
  // The text is hidden by painting it black on the black background, not by clearing it, so the
  // label's text and size stay the same.
  colours.setColor(QPalette::WindowText, TextShown ? QColor(Qt::cyan) : QColor(Qt::black));
  setPalette(colours);
}

void TFormSheetBanner::showEvent(QShowEvent* event) {
  BlinkTimer.start();
  QLabel::showEvent(event);
}

void TFormSheetBanner::hideEvent(QHideEvent* event) {
  BlinkTimer.stop();
  QLabel::hideEvent(event);
}

void TFormSheetBanner::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left-button release calls OnClick. When OnClick is unset, a click does nothing.
  if (event->button() == Qt::LeftButton && OnClick) OnClick();
  QLabel::mouseReleaseEvent(event);
}
