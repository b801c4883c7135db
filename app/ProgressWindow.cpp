// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressWindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

// A frameless tool window that stays on top, at least 320 pixels wide.
TProgressWindow::TProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      L_Titel(new QLabel(this)), PB_Fortschritt(new QProgressBar(this)) {
  PB_Fortschritt->setRange(0, 100);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(L_Titel);
  layout->addWidget(PB_Fortschritt);
  setMinimumWidth(320);
}

void TProgressWindow::SetTitle(const QString& title) {
  L_Titel->setText(title);
  // Repainted at once, because the event loop does not run during the work.
  L_Titel->repaint();
}

void TProgressWindow::SetPosition(int percent) {
  // Repeated percentages cost no repaint.
  if (PB_Fortschritt->value() == percent) return;
  // QProgressBar ignores values outside 0 to 100, so such a value leaves the bar where it was.
  PB_Fortschritt->setValue(percent);
  PB_Fortschritt->repaint();
}

QString TProgressWindow::Title() const {
  return L_Titel->text();
}

int TProgressWindow::Position() const {
  return PB_Fortschritt->value();
}
