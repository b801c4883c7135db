// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogTitleWidth.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>

namespace {
// The window manager's icon, its three buttons and the margins beside the caption.
constexpr int TitleBarDecoration = 140;
} // namespace

// Measures the title in the bold title bar font and adds the fixed decoration room; a title 100
// pixels wide needs 240.
int TitleBarWidth(const QWidget& window) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + TitleBarDecoration;
}

// The static pointer keeps a second call from adding a second filter, and nothing is installed
// before a QApplication exists. The filter is a child of qApp and goes with it.
void TDialogTitleWidth::Install() {
  static TDialogTitleWidth* installed = nullptr;
  if (installed || !qApp) return;
  installed = new TDialogTitleWidth(qApp);
  qApp->installEventFilter(installed);
}

// Only ever widens, and only when the maximum width allows the needed width. The event is always
// passed on, so the show goes ahead.
bool TDialogTitleWidth::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog && dialog->isWindow() && !dialog->windowTitle().isEmpty()) {
      const int needed = TitleBarWidth(*dialog);
      if (dialog->width() < needed && dialog->maximumWidth() >= needed)
        dialog->resize(needed, dialog->height());
    }
  }
  return QObject::eventFilter(watched, event);
}
