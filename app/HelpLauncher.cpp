// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpLauncher.h"

#include "DataFolder.h"
#include "HelpWindow.h"
#include "Prompts.h"
#include "ShellTexts.h"

#include <QFileInfo>

QString HelpPage(int language) {
  // The array is indexed through ValidLanguage, so its order must match the language numbers.
  // There is one file name per language.
  static constexpr const char* Pages[LanguageCount] = {"velto70_de.html", "velto70_en.html",
                                                       "velto70_fr.html"};
  return ProgramFolder() + QStringLiteral("help/") +
         QString::fromLatin1(Pages[ValidLanguage(language)]);
}

QUrl HelpTopic(int language, int topic) {
  QUrl url = QUrl::fromLocalFile(HelpPage(language));
  // A topic of 0 or less gets no fragment, so the page opens at its top.
  if (topic > 0) url.setFragment(QStringLiteral("topic-%1").arg(topic));
  return url;
}

void OpenHelp(QWidget* parent, TPrompts& prompts, int language, int topic) {
  const QString page = HelpPage(language);
  const QFileInfo file(page);
  // Existence is checked before readability, and each failure gets its own warning with the page
  // path. In both cases the help window is not opened.
  if (!file.isFile()) {
    prompts.Tell(parent, UiText(txHelpMissing, language, page), TPrompts::TSeverity::Warning);
    return;
  }
  if (!file.isReadable()) {
    prompts.Tell(parent, UiText(txHelpCannotOpen, language, page), TPrompts::TSeverity::Warning);
    return;
  }
  THelpWindow::Of(parent, language).ShowTopic(HelpTopic(language, topic));
}
