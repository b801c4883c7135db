// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowInput.h"

#include "Editor.h"
#include "Form1.h"
#include "RulerFrame.h"
#include "ScrollBoxEx.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWindow>

TWindowInput::TWindowInput(TForm1& window) : QObject(&window), Window(window) {
  qApp->installEventFilter(this);
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          [this] { Idle(); });
}

TWindowInput::~TWindowInput() {
  qApp->removeEventFilter(this);
}

bool MouseActionInProgress() {
  return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}

void TWindowInput::Idle() {
  TEditor* page = Window.CurrentPage();
  if (!page || !Window.isVisible()) return;
  const QWidget& area = Window.PageArea();
  if (area.rect().contains(area.mapFromGlobal(QCursor::pos()))) return;
  Window.Rulers().ClearPointerMarks();
  if (page->Overlays().IsEmpty()) return;
  // What follows the pointer over the page goes when the pointer leaves it, unless a drag
  // or a multi-click element still needs it.
  if (MouseActionInProgress() || page->Building) return;
  page->HideOverlays();
}

bool TWindowInput::TakesEveryKey(const QKeyEvent& event) const {
  const TEditor* page = Window.CurrentPage();
  if (!page) return false;
  // Elements hang on the pointer: only Esc, which ends the placing, reaches the page.
  if (page->ToolMode == tmPlacing) return event.key() != Qt::Key_Escape;
  return MouseActionInProgress();
}

bool TWindowInput::HandleKey(QKeyEvent& event, bool press) {
  TEditor* page = Window.CurrentPage();
  if (!page || page->ToolMode == tmPlacing) return TakesEveryKey(event);
  if (TakesEveryKey(event)) return true;
  const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  switch (event.key()) {
  case Qt::Key_Plus:
  case Qt::Key_Minus:
    if (!keypad) return false;
    if (press) event.key() == Qt::Key_Plus ? page->ZoomInStep() : page->ZoomOutStep();
    return true;
  case Qt::Key_Space:
    if (event.isAutoRepeat()) return true;
    if (press && !SpaceTool && page->ToolMode != tmZoom && !page->Building) {
      SpaceTool = page->ToolMode;
      Window.SelectTool(tmZoom);
    } else if (!press && SpaceTool) {
      const TToolMode back = *SpaceTool;
      SpaceTool.reset();
      // The tool comes back as it was: the special form keeps the form chosen.
      Window.SelectTool(back, false);
    }
    return true;
  default:
    return false;
  }
}

bool TWindowInput::HandleWheel(QObject* watched, QWheelEvent& event) {
  if (event.buttons().testFlag(Qt::LeftButton) || MouseActionInProgress()) return true;
  // Over the grey area around the page the wheel zooms as over the page itself.
  TEditor* page = Window.CurrentPage();
  QWidget* viewport = Window.PageArea().viewport();
  if (!page || watched != viewport) return false;
  const QPointF position = page->mapFrom(viewport, event.position());
  QWheelEvent forwarded(position, event.globalPosition(), event.pixelDelta(), event.angleDelta(),
                        event.buttons(), event.modifiers(), event.phase(), event.inverted(),
                        event.source());
  QCoreApplication::sendEvent(page, &forwarded);
  return true;
}

bool TWindowInput::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
  case QEvent::ShortcutOverride: {
    // Keys held back from the page are held back from the menus too.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == &Window && TakesEveryKey(*static_cast<QKeyEvent*>(event))) {
      event->accept();
      return true;
    }
    break;
  }
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
    // Keys arrive at the window's own surface before any control has them.
    if (watched == Window.windowHandle())
      return HandleKey(*static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress);
    break;
  case QEvent::Wheel: {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == &Window)
      return HandleWheel(watched, *static_cast<QWheelEvent*>(event));
    break;
  }
  default:
    break;
  }
  return QObject::eventFilter(watched, event);
}
