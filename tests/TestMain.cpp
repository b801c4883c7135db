// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "1");
  ::testing::InitGoogleTest(&argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  // Widgets are tested in the same run, so the application is a widget application.
  QApplication app(argc, argv);
  // A locale given for the run sets Qt's default too, so number formatting is exercised.
  const QByteArray locale = qgetenv("VELTO_TEST_LOCALE");
  QLocale::setDefault(locale.isEmpty() ? QLocale::c() : QLocale(QString::fromLatin1(locale)));
  return RUN_ALL_TESTS();
}
