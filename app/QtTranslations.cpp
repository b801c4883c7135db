// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

std::unique_ptr<QTranslator> InstallQtTranslations(int language) {
  // The language index: 0 German, 1 English, 2 French.
  const char* code = language == 0 ? "de" : language == 2 ? "fr" : nullptr;
  // Only index 0 and index 2 get a translator. English and any other index return null, so Qt
  // keeps its built-in English texts.
  if (!code) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_") + QLatin1String(code),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  // The translator is installed only after a successful load, and only while the caller keeps the
  // returned pointer.
  QCoreApplication::installTranslator(translator.get());
  return translator;
}
