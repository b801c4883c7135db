// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliCommands.h"
#include "NativeNames.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
  // Text measuring needs fonts, which need a platform; the tool never opens a window.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // File names are taken as the bytes they are, also when they are not UTF-8.
  QStringList arguments;
  for (int i = 1; i < argc; ++i)
    arguments << NameFromNative(argv[i]);
  // The process ends with the command, which lets it leave the document to the process's end.
  return RunCli(arguments, nullptr, nullptr, {}, TCliDocument::LeaveToProcessEnd);
}
