// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpLauncher.h"

#include "DataFolder.h"
#include "Prompts.h"
#include "ShellTexts.h"

#include <QFileInfo>
#include <QUrl>

QString HelpPage(int language) {
  static constexpr const char* Pages[LanguageCount] = {"velto70_de.html", "velto70_en.html",
                                                       "velto70_fr.html"};
  return ProgramFolder() + QStringLiteral("help/") +
         QString::fromLatin1(Pages[ValidLanguage(language)]);
}

void OpenHelp(QWidget* parent, TPrompts& prompts, int language) {
  const QString page = HelpPage(language);
  if (!QFileInfo(page).isFile()) {
    prompts.Tell(parent, UiText(txHelpMissing, language, page), TPrompts::TSeverity::Warning);
    return;
  }
  if (!prompts.OpenInBrowser(QUrl::fromLocalFile(page)))
    prompts.Tell(parent, UiText(txHelpCannotOpen, language, page), TPrompts::TSeverity::Warning);
}
