// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <functional>

// Runs one event handler; an error that it lets escape is reported, and the program goes
// on from the state reached. Returns what the handler returned, false after an error.
bool RunReported(const std::function<bool()>& handler,
                 const std::function<void(const QString& text)>& report, int language);

// The application: every event goes through RunReported, so that an error no operation
// handled is shown in a message box instead of ending the program.
class TVeltoApplication : public QApplication {
public:
  TVeltoApplication(int& argc, char** argv);

  std::function<void(const QString& text)> OnUnhandledError;
  int Language = 0;

  bool notify(QObject* receiver, QEvent* event) override;
};
