// SPDX-License-Identifier: GPL-3.0-or-later
#include "StarterLibrary.h"

#include "LibraryFolder.h"
#include "LibraryPageFile.h"
#include "StarterSymbols.h"

#include <QDir>
#include <QFile>

namespace {
// Indexed by ValidLanguage(language), so the order here is the language numbering: 0 gives "de", 1
// "en" and 2 "fr".
const char* const LanguageCodes[] = {"de", "en", "fr"};

QString WithSlash(const QString& folder) {
  return folder.endsWith(u'/') ? folder : folder + u'/';
}
} // namespace

QString StarterLibraryFolder(const QString& programFolder, int language) {
  return WithSlash(programFolder) + QStringLiteral("BIBO/") +
         QString::fromLatin1(LanguageCodes[ValidLanguage(language)]) + u'/';
}

bool WriteStarterLibrary(const QString& folder, int language, QString* why) {
  if (!QDir().mkpath(folder)) {
    if (why) *why = folder;
    return false;
  }
  // Pages are numbered from 1 in the order BuildStarterPages returns them, so the first page
  // becomes LIB1.LIB and the second LIB2.LIB.
  int number = 1;
  for (TStarterPage& starter : BuildStarterPages(language)) {
    TPageData page;
    page.Name = UiText(starter.Name, language).left(LibraryPageNameMax);
    page.Elements = std::move(starter.Components);
    const QString path = WithSlash(folder) + QStringLiteral("LIB%1.LIB").arg(number++);
    // Pages written before the loop stops stay on disk, and `why` names the path the loop stopped
    // at.
    if (SaveLibraryPage(path, page)) {
      if (why) *why = path;
      return false;
    }
  }
  return true;
}

bool InstallStarterLibrary(const QString& libraryFolder, const QString& programFolder,
                           int language) {
  QStringList skipped;
  // Files that are there but unreadable are the user's too; nothing is put beside them.
  if (!ScanLibraryFolder(libraryFolder, &skipped).empty() || !skipped.isEmpty()) return false;
  if (!QDir().mkpath(libraryFolder)) return false;
  const QString shipped = StarterLibraryFolder(programFolder, language);
  // The shipped pages are copied under their own file names; only when none are found are the
  // pages drawn now.
  const std::vector<TLibraryPageRef> pages = ScanLibraryFolder(shipped);
  if (pages.empty()) return WriteStarterLibrary(libraryFolder, language);
  bool copied = false;
  // `copied` becomes true when at least one copy succeeds, so a partial copy still counts as
  // installed; QFile::copy does not overwrite a file that already exists.
  for (const TLibraryPageRef& page : pages)
    copied |= QFile::copy(page.Path, WithSlash(libraryFolder) + QFileInfo(page.Path).fileName());
  return copied;
}
