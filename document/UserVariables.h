// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct TUserVariable {
  QString Name;
  QString Value;
  friend bool operator==(const TUserVariable&, const TUserVariable&) = default;
};

// Asked when a merged variable already exists with another value; true takes the new value.
using TAskReplaceVariable = std::function<bool(const QString& name, const QString& value)>;
// Told the name of a variable that is defined twice.
using TTellDuplicateVariable = std::function<void(const QString& name)>;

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

  // Takes leading and trailing blanks off every name, as the table does before it checks.
  void TrimNames();
  // Tells every pair of named rows whose names differ only in case, once per pair; true when
  // there was one.
  bool CheckDuplicates(const TTellDuplicateVariable& tell) const;
  // Sorts the named rows by name, then value, without regard to case; rows with a blank name
  // go. A table left without rows keeps one empty row.
  void Sort();
  // Replaces "<name>" of every variable, in table order and without regard to case, by its
  // value. A value may hold the name of a later variable, which is then replaced as well.
  QString Replace(QString text) const;
  // "<name>" of every row whose name is not blank, as the insert menu lists them.
  QStringList Captions() const;

  std::vector<TUserVariable> Rows;
};
