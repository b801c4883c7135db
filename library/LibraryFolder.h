// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct TBiboEintrag;

// One library page file of a folder as the page list shows it.
struct TLibraryPageRef {
  QString Name; // the page name stored in the file
  QString Path;
  bool operator==(const TLibraryPageRef&) const = default;
};

// The library pages of a folder: every ".LIB" file (the extension in any letter case),
// ordered by page name without regard to case, the path deciding between equal names.
// Files that are not library pages are left out and named in `skipped`. A folder that is
// there but cannot be listed gives no pages and the system's reason in `unreadable`.
std::vector<TLibraryPageRef> ScanLibraryFolder(const QString& folder,
                                               QStringList* skipped = nullptr,
                                               QString* unreadable = nullptr);

// The page name of a library page file, read from its first 50 bytes; none when the file
// cannot be read or is no Velto file.
std::optional<QString> ReadLibraryPageName(const QString& path);

// "LIB1.LIB", "LIB2.LIB" ... in the folder: the first whose file does not exist yet.
QString NextLibraryFileName(const QString& folder);

// The folder of an entry, ending in '/'; empty for an entry without a folder.
QString LibraryFolderPath(const TBiboEintrag& entry);

// Page names hold at most this many characters.
constexpr int LibraryPageNameMax = 30;
