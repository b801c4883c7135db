// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The library that ships with Velto, one folder per language ("de", "en", "fr") below the
// program's "BIBO/" folder.
QString StarterLibraryFolder(const QString& programFolder, int language);

// Writes the starter library's pages, "LIB1.LIB" on, into the folder. False, with the file
// in `why`, when one could not be written.
bool WriteStarterLibrary(const QString& folder, int language, QString* why = nullptr);

// Fills an empty library folder (one without ".LIB" files) with the starter library: the
// files shipped with the program when there are any, else pages drawn now. Leaves a folder
// that holds library pages alone. True when pages were put in.
bool InstallStarterLibrary(const QString& libraryFolder, const QString& programFolder,
                           int language);
