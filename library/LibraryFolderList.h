// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Settings.h"

#include <QString>
#include <vector>

// Whether a library folder can be listed: a folder that went away, or that the user may not
// read, is shown as such and left out, never opened.
enum class TFolderState { Present, Missing, Unreadable };
TFolderState LibraryFolderState(const QString& folder);

// The named library folders with the active one, as the library page of the settings edits
// them: records are added, renamed, pointed at another folder, moved and removed, and the
// active record follows its record through all of it.
class TLibraryFolderList {
public:
  explicit TLibraryFolderList(std::vector<TBiboEintrag> entries = {}, int active = 0);

  const std::vector<TBiboEintrag>& Entries() const { return List; }
  int Count() const { return int(List.size()); }
  // The active record; -1 only when the list is empty.
  int Active() const { return ActiveIndex; }
  bool Valid(int index) const { return index >= 0 && index < Count(); }

  // Appends a record and returns its index; the name is cut to 30 characters.
  int Add(const QString& name, const QString& folder = {});
  // Removing the active record makes the first record active; the others keep theirs.
  void Remove(int index);
  // Moves a record to another place in the list.
  void Move(int from, int to);
  void Rename(int index, const QString& name);
  void SetFolder(int index, const QString& folder);
  void SetActive(int index);
  // Gives every folder that lacks it a final '/', as the library expects its folders.
  void CompleteFolders();

  bool operator==(const TLibraryFolderList&) const = default;

private:
  std::vector<TBiboEintrag> List;
  int ActiveIndex = -1;
};
