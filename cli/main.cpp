// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliCommands.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
  // Text measuring needs fonts, which need a platform; the tool never opens a window.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return RunCli(QCoreApplication::arguments().mid(1));
}
