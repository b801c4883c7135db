// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder of the user's settings, data files, library and templates. It is
// $VELTO_DATA_DIR when that is set, otherwise Velto70/ in the user's data folder
// ($XDG_DATA_HOME, by default ~/.local/share).
struct TDataFolder {
  QString Path; // absolute, ending in '/'
  int Language = 0;

  // The data folder of this run; the folder names inside it depend on the language.
  static TDataFolder Locate(int language);

  QString SettingsFile() const { return Path + QStringLiteral("VELTO70.INI"); }
  QString UserTextFile() const { return Path + QStringLiteral("USERTEXT.DAT"); }
  QString CustomColorFile() const { return Path + QStringLiteral("VELTO_COLORS.DAT"); }
  QString LibraryRoot() const { return Path + QStringLiteral("BIBO/"); }
  QString UserLibrary() const { return LibraryRoot() + QStringLiteral("USER/"); }
  QString TemplateFolder() const; // "Vorlagen/" or "Templates/"
  QString FilesFolder() const;    // "Dateien/", "Files/" or "Fichiers/": drawings and form sheets

  // Creates the folder and its sub-folders where missing. Returns false, with the folder that
  // could not be made in `why`, when one is missing afterwards.
  bool Create(QString* why = nullptr) const;
};

// The folder of the program's own files (the language file among them): share/velto/ beside
// the folder of the executable as installed, or the source tree's resources/ for a build that
// runs uninstalled. Ends in '/'.
QString ProgramFolder();
// "SPRACHE.INI" in the program's folder.
QString LanguageFile();
