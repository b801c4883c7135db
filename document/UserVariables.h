// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <vector>

struct TUserVariable {
  QString Name;
  QString Value;
  friend bool operator==(const TUserVariable&, const TUserVariable&) = default;
};

// Asked when a merged variable already exists with another value; true takes the new value.
using TAskReplaceVariable = std::function<bool(const QString& name, const QString& value)>;

// The document's user text variables, as the table the settings dialog edits: rows of name
// and value, where a row with an empty name is no variable. An empty table holds one empty row.
class TUserVariables {
public:
  TUserVariables() { Clear(); }

  void Clear() { Rows = {TUserVariable{}}; }
  // Merges one stored entry "name|value"; entries without "|" are skipped. Returns true when
  // the name was new.
  bool MergeEntry(const QString& entry, const TAskReplaceVariable& ask);
  bool Merge(const QString& name, const QString& value, const TAskReplaceVariable& ask);
  // After a whole block was merged: drops the trailing empty row unless it is the only row.
  void FinishMerge();
  // The value of a variable, found without regard to case.
  const TUserVariable* Find(const QString& name) const;

  std::vector<TUserVariable> Rows;
};
