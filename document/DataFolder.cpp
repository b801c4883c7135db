// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFolder.h"

#include "ShellTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString WithSlash(const QString& folder) {
  // absolutePath resolves a relative folder against the working directory, and cleanPath removes
  // doubled slashes, "." and "..". cleanPath also drops a trailing slash, except on the root, so
  // the check adds one only when it is missing.
  const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
  return clean.endsWith(u'/') ? clean : clean + u'/';
}
} // namespace

TDataFolder TDataFolder::Locate(int language) {
  // The environment variable takes precedence over the standard location, and an empty value
  // counts as unset.
  QString folder = qEnvironmentVariable("VELTO_DATA_DIR");
  if (folder.isEmpty()) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without a home the program's folder has to do.
    if (base.isEmpty()) base = QCoreApplication::applicationDirPath();
    folder = WithSlash(base) + QStringLiteral("Velto70");
  }
  // WithSlash runs again, so a folder taken from the environment also ends up absolute and ending
  // in a slash.
  return {WithSlash(folder), language};
}

QString TDataFolder::TemplateFolder() const {
  // The sub-folder's name comes from the UI text table. A folder made under one language is
  // therefore looked for under another name in a different language.
  return Path + UiText(txTemplateFolder, Language) + u'/';
}

QString TDataFolder::FilesFolder() const {
  return Path + UiText(txFilesFolder, Language) + u'/';
}

bool TDataFolder::Create(QString* why) const {
  // The folders are tried in turn, and the first one mkpath cannot make stops the loop and is
  // named in why. Folders after it are not attempted.
  for (const QString& folder :
       {Path, LibraryRoot(), UserLibrary(), TemplateFolder(), FilesFolder()}) {
    if (QDir().mkpath(folder)) continue;
    if (why) *why = folder;
    return false;
  }
  return true;
}

QString ProgramFolder() {
  QString installed =
      WithSlash(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/velto"));
  // The installed share folder wins whenever it exists. The source tree's resources folder, fixed
  // at build time, is the fallback.
  if (QDir(installed).exists()) return installed;
  const QString source = WithSlash(QStringLiteral(VELTO_SOURCE_RESOURCES));
  // When neither folder exists, the installed path is still returned, so callers get a path that
  // simply fails to open.
  return QDir(source).exists() ? source : installed;
}

QString LanguageFile() {
  return ProgramFolder() + QStringLiteral("SPRACHE.INI");
}
