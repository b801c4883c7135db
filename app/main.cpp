// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"
#include "DialogPrompts.h"
#include "Form1.h"
#include "QtTranslations.h"
#include "Settings.h"
#include "VeltoApplication.h"

int main(int argc, char** argv) {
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
  options.Arguments = QCoreApplication::arguments().mid(1);
  options.Language = language;
  options.Prompts = &prompts;
  TForm1 window(options);
  window.show();
  return app.exec();
}
