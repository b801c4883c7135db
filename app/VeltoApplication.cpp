// SPDX-License-Identifier: GPL-3.0-or-later
#include "VeltoApplication.h"

#include "ShellTexts.h"

#include <exception>

// The handler's own return value passes straight through; only an exception escaping it leads to
// the report and a false result.
bool RunReported(const std::function<bool()>& handler,
                 const std::function<void(const QString& text)>& report, int language) {
  QString text;
  try {
    return handler();
  } catch (const std::exception& e) {
    // Only a std::exception carries a message, taken as UTF-8 from what(); any other thrown object
    // leaves the text empty.
    text = QString::fromUtf8(e.what());
  } catch (...) {
  }
  // An empty text, from a non-standard throw or an empty what(), becomes the localized
  // unknown-error message.
  if (text.isEmpty()) text = UiText(txUnknownError, language);
  // With no report set, the error is dropped silently and false is still returned.
  if (report) report(text);
  return false;
}

TVeltoApplication::TVeltoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

// OnUnhandledError and Language are read anew at each event, so main can set them after
// construction.
bool TVeltoApplication::notify(QObject* receiver, QEvent* event) {
  return RunReported([&] { return QApplication::notify(receiver, event); }, OnUnhandledError,
                     Language);
}
