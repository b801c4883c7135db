// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The recently used files of the menu "Datei": full paths, newest first.
constexpr int RecentFilesMax = 4;
constexpr int RecentCaptionMax = 30;

// Puts the path on top; a path already listed moves there, and the oldest beyond four goes.
void AddRecentFile(QStringList& files, const QString& path);
// Drops every entry whose file is no longer there. True when one went.
bool PruneRecentFiles(QStringList& files);
// The path shortened to at most `max` characters for a menu item: the start of the folder,
// "..." and as much of the end as fits, so that the file's own name stays readable.
QString RecentFileCaption(const QString& path, int max = RecentCaptionMax);
