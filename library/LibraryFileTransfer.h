// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LibraryFolderList.h"

#include <QString>
#include <vector>

// Copying, moving and deleting library page files between library folders.

// One ".LIB" file of a folder as the management lists show it.
struct TLibraryFileRow {
  QString PageName; // empty when the file is no library page that can be read
  QString FileName;
  QString Path;
  bool operator==(const TLibraryFileRow&) const = default;
};

struct TLibraryFileListing {
  TFolderState State = TFolderState::Missing;
  // Ordered by page name, then by file name, in the user's alphabet and without regard to case.
  std::vector<TLibraryFileRow> Files;
};

// Every ".LIB" file of the folder (the extension in any letter case). A folder that is missing
// or cannot be read lists nothing and says so.
TLibraryFileListing ListLibraryFiles(const QString& folder);

// Where a file goes in another folder: under its own name, or under the first free
// "LIBn.LIB" when a file of that name is there already.
QString LibraryTransferTarget(const QString& source, const QString& targetFolder);

enum class TTransferKind { Copy, Move };

struct TTransferOutcome {
  QString Source;
  QString Target; // the copy made; empty when there is none
  bool SourceRemoved = false;
  QString Error; // why the copy, or for a move the removal of the source, failed
  bool Failed() const { return !Error.isEmpty(); }
};

// Copies or moves one library page file into the folder. The copy never overwrites a file and
// takes its name only when it is whole; a move removes the source only after its copy is
// complete. So a file whose transfer fails half way is in one of the two folders, never in
// neither: a failed copy leaves the source alone, a source that cannot be removed stays
// beside its copy. A file moved into its own folder stays as it is.
TTransferOutcome TransferLibraryFile(const QString& source, const QString& targetFolder,
                                     TTransferKind kind);

// Deletes a library page file; false, with the reason, when it is still there.
bool DeleteLibraryFile(const QString& path, QString* why = nullptr);
