// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryFolderList.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

// An empty path is Missing before QFileInfo looks at it. A file standing where the folder should
// be also counts as Missing, not as Present.
TFolderState LibraryFolderState(const QString& folder) {
  if (folder.isEmpty()) return TFolderState::Missing;
  const QFileInfo info(folder);
  if (!info.exists() || !info.isDir()) return TFolderState::Missing;
  // A folder one may not list cannot show its pages, whatever else it allows.
  if (!info.isReadable() || !info.isExecutable()) return TFolderState::Unreadable;
  return TFolderState::Present;
}

// Names coming in from the settings are cut to the same length that Add and Rename use. An active
// index out of range falls back to the first record: for example, 3 entries with active 5 give 0,
// and no entries give -1.
TLibraryFolderList::TLibraryFolderList(std::vector<TBiboEintrag> entries, int active)
    : List(std::move(entries)) {
  for (TBiboEintrag& entry : List)
    entry.Name = entry.Name.left(BiboNameMax);
  ActiveIndex = List.empty() ? -1 : Valid(active) ? active : 0;
}

int TLibraryFolderList::Add(const QString& name, const QString& folder) {
  List.push_back({name.left(BiboNameMax), folder});
  // The first record added to an empty list becomes active, so Active is -1 only while the list is
  // empty.
  if (ActiveIndex < 0) ActiveIndex = 0;
  return Count() - 1;
}

void TLibraryFolderList::Remove(int index) {
  if (!Valid(index)) return;
  List.erase(List.begin() + index);
  // Example: with record 2 active, removing record 0 shifts the active index to 1, so the same
  // record stays active. Removing record 2 itself makes record 0 active.
  if (List.empty())
    ActiveIndex = -1;
  else if (index == ActiveIndex)
    ActiveIndex = 0;
  else if (index < ActiveIndex)
    --ActiveIndex;
}

void TLibraryFolderList::Move(int from, int to) {
  if (!Valid(from)) return;
  // A target past either end is clamped, so Move(i, 99) puts the record last.
  to = std::clamp(to, 0, Count() - 1);
  if (from == to) return;
  TBiboEintrag entry = std::move(List[from]);
  List.erase(List.begin() + from);
  List.insert(List.begin() + to, std::move(entry));
  // The active index follows its record, and the records between from and to shift one place
  // towards from. Example: with record 2 active, Move(0, 3) moves that record to place 1, so the
  // active index becomes 1.
  if (ActiveIndex == from)
    ActiveIndex = to;
  else if (from < ActiveIndex && to >= ActiveIndex)
    --ActiveIndex;
  else if (from > ActiveIndex && to <= ActiveIndex)
    ++ActiveIndex;
}

void TLibraryFolderList::Rename(int index, const QString& name) {
  if (Valid(index)) List[index].Name = name.left(BiboNameMax);
}

void TLibraryFolderList::SetFolder(int index, const QString& folder) {
  if (Valid(index)) List[index].Folder = folder;
}

void TLibraryFolderList::SetActive(int index) {
  if (Valid(index)) ActiveIndex = index;
}

void TLibraryFolderList::CompleteFolders() {
  // A folder ending in a backslash is left as it is. An empty folder stays empty, so a record
  // without a folder is not turned into the root.
  for (TBiboEintrag& entry : List)
    if (!entry.Folder.isEmpty() && !entry.Folder.endsWith(u'/') && !entry.Folder.endsWith(u'\\'))
      entry.Folder += u'/';
}
