// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// A borderless window on top of the others with a title line and a bar from 0 to 100, for
// work that runs without giving the event loop a turn: it repaints itself at once.
class TProgressWindow : public QWidget {
public:
  explicit TProgressWindow(QWidget* parent = nullptr);

  void SetTitle(const QString& title);
  void SetPosition(int percent);
  QString Title() const;
  int Position() const;

private:
  QLabel* L_Titel;
  QProgressBar* PB_Fortschritt;
};
