// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The file dialogs' filters are written as the program has always shown them: pairs of a
// description and its patterns, separated by vertical bars ("Forms (*.sbk)|*.sbk"), patterns
// separated by semicolons. Qt's dialogs take one "description (patterns)" entry per line of
// ";;"; the patterns in the description's brackets are what Qt filters by, so the pair's own
// patterns replace whatever the description showed there.
QString QtFileFilter(const QString& pairs);

// A document name typed without extension is saved as ".vlt7".
QString WithDocumentSuffix(const QString& path);
// The earlier format's extension ".vlt", in any case.
bool IsOldFormatName(const QString& path);
// The same name with the current format's extension ".vlt7".
QString CurrentFormatName(const QString& path);

// The folder of a file, with a trailing slash, as the settings keep the last folders.
QString FolderOf(const QString& path);
// A remembered folder that is gone is no place to start a file dialog in: empty then.
QString ExistingFolder(const QString& folder);
