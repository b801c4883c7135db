// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"
#include "DesktopTexts.h"
#include "DialogPrompts.h"
#include "Form1.h"
#include "NativeNames.h"
#include "QtTranslations.h"
#include "Settings.h"
#include "VeltoApplication.h"
#include "VeltoVersion.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  // Answered before the application starts, so that it needs no display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::puts(qPrintable(UiText(txVersionLine, 0, QStringLiteral("velto70"), VeltoVersion())));
    return 0;
  }
  TVeltoApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("velto70"));
  const int language = ReadLanguageIndex(LanguageFile());
  const auto qtTexts = InstallQtTranslations(language);
  TDialogPrompts prompts(language);
  app.Language = language;
  app.OnUnhandledError = [&prompts](const QString& text) {
    prompts.Tell(QApplication::activeWindow(), text, TPrompts::TSeverity::Error);
  };

  TStartOptions options;
  // Qt has taken its own options out of argv; a file name is taken as the bytes it is.
  for (int i = 1; i < argc; ++i)
    options.Arguments << NameFromNative(argv[i]);
  options.Language = language;
  options.Prompts = &prompts;
  TForm1 window(options);
  window.show();
  return app.exec();
}
