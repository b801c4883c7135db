// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScrollBoxEx.h"

#include "Editor.h"
#include "PageData.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

TScrollBoxEx::TScrollBoxEx(QWidget* parent) : QScrollArea(parent) {
  setWidgetResizable(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFrameShape(QFrame::NoFrame);
  QPalette palette = viewport()->palette();
  palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
  viewport()->setPalette(palette);
  viewport()->setAutoFillBackground(true);
  ConnectBar(horizontalScrollBar(), true);
  ConnectBar(verticalScrollBar(), false);
}

void TScrollBoxEx::ConnectBar(QScrollBar* bar, bool horizontal) {
  bar->setSingleStep(ScrollStep);
  bar->setTracking(Smooth);
  bar->installEventFilter(this);
  connect(bar, &QScrollBar::actionTriggered, this,
          [this, bar](int action) { BarAction(bar, action); });
  connect(bar, &QScrollBar::valueChanged, this, [this, horizontal] { BarMoved(horizontal); });
}

TEditor* TScrollBoxEx::SetPage(TEditor* page) {
  TEditor* previous = CurrentPage;
  // While the pages change places, the scroll bars follow the new size; that is no scroll
  // of either page and must not overwrite their saved positions.
  CurrentPage = nullptr;
  if (previous) {
    takeWidget();
    previous->hide();
  }
  if (page) {
    const QPoint saved(page->Page().ScrollX, page->Page().ScrollY);
    setWidget(page);
    page->show();
    CurrentPage = page;
    horizontalScrollBar()->setValue(saved.x());
    verticalScrollBar()->setValue(saved.y());
  }
  return previous;
}

void TScrollBoxEx::PageDestroyed(const TEditor* page) {
  if (CurrentPage == page) CurrentPage = nullptr;
}

void TScrollBoxEx::SetSmoothScrolling(bool smooth) {
  Smooth = smooth;
  horizontalScrollBar()->setTracking(smooth);
  verticalScrollBar()->setTracking(smooth);
}

bool TScrollBoxEx::WantsSpecialKey(int key) {
  bool wanted = false;
  if (OnWantSpecialKey) OnWantSpecialKey(*this, key, wanted);
  return wanted;
}

void TScrollBoxEx::BarAction(QScrollBar* bar, int action) {
  const bool horizontal = bar == horizontalScrollBar();
  LastAction[horizontal ? 0 : 1] = action;
  if (!WillsteZoom || (QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
  // The wheel arrives as a slider move whose target lies before or after the position.
  bool towardsStart = false;
  switch (action) {
  case QAbstractSlider::SliderSingleStepSub:
  case QAbstractSlider::SliderPageStepSub:
  case QAbstractSlider::SliderToMinimum:
    towardsStart = true;
    break;
  case QAbstractSlider::SliderMove:
    if (bar->isSliderDown() || bar->sliderPosition() == bar->value()) return;
    towardsStart = bar->sliderPosition() < bar->value();
    break;
  case QAbstractSlider::SliderSingleStepAdd:
  case QAbstractSlider::SliderPageStepAdd:
  case QAbstractSlider::SliderToMaximum:
    break;
  default:
    return;
  }
  // Cancels the scroll: the slider takes back its position before the value follows it.
  bar->setSliderPosition(bar->value());
  if (towardsStart && OnZoomUp) OnZoomUp(*this);
  if (!towardsStart && OnZoomDown) OnZoomDown(*this);
}

void TScrollBoxEx::BarMoved(bool horizontal) {
  int& action = LastAction[horizontal ? 0 : 1];
  const int cause = action;
  action = QAbstractSlider::SliderNoAction;
  if (CurrentPage) CurrentPage->ContainerScrolled(horizontal);
  if (OnScroll) OnScroll(*this, cause, horizontal);
}

bool TScrollBoxEx::WheelOverBar(QScrollBar* bar, QWheelEvent* event) {
  if (WillsteZoom) return false;
  const int delta =
      event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
  if (delta == 0) return true;
  // A notch over a scroll bar moves a fifth of the client height, in the bar's direction.
  const int step = viewport()->height() / 5;
  bar->setValue(bar->value() + (delta > 0 ? -step : step));
  return true;
}

bool TScrollBoxEx::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    if (watched == horizontalScrollBar() || watched == verticalScrollBar())
      return WheelOverBar(static_cast<QScrollBar*>(watched), static_cast<QWheelEvent*>(event));
  }
  return QScrollArea::eventFilter(watched, event);
}

bool TScrollBoxEx::focusNextPrevChild(bool next) {
  // A wanted Tab is not a focus move: it arrives as a key press, first at the page.
  if (WantsSpecialKey(next ? Qt::Key_Tab : Qt::Key_Backtab)) return false;
  return QScrollArea::focusNextPrevChild(next);
}

void TScrollBoxEx::keyPressEvent(QKeyEvent* event) {
  event->ignore();
  if (OnKeyDownX) OnKeyDownX(*this, *event);
  if (!event->isAccepted() && OnKeyPress && !event->text().isEmpty())
    OnKeyPress(*this, event->text());
  if (!event->isAccepted()) QScrollArea::keyPressEvent(event);
}

void TScrollBoxEx::keyReleaseEvent(QKeyEvent* event) {
  event->ignore();
  if (OnKeyUp) OnKeyUp(*this, *event);
  if (!event->isAccepted()) QScrollArea::keyReleaseEvent(event);
}
