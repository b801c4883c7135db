// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserVariables.h"

#include <QCollator>
#include <algorithm>

namespace {
// Each part of an entry, name and value, is cut to this many characters before it is merged.
constexpr int MaxPartLength = 250;
}

bool TUserVariables::MergeEntry(const QString& entry, const TAskReplaceVariable& ask) {
  const qsizetype bar = entry.indexOf(u'|');
  if (bar < 0) return false;
  // The name is everything before the first bar and the value everything after it, so the value
  // may hold bars itself: "a|b|c" gives name "a" and value "b|c".
  return Merge(entry.left(bar).left(MaxPartLength), entry.mid(bar + 1).left(MaxPartLength), ask);
}

bool TUserVariables::Merge(const QString& name, const QString& value,
                           const TAskReplaceVariable& ask) {
  // An existing name, matched without regard to case, keeps its row and its spelling; it never
  // counts as new.
  for (TUserVariable& row : Rows) {
    if (row.Name.compare(name, Qt::CaseInsensitive) != 0) continue;
    // `ask` is called only when the values differ and a callback is given; without one the old
    // value stays.
    if (row.Value != value && ask && ask(row.Name, value)) row.Value = value;
    return false;
  }
  // A new row takes the place of the trailing empty row, and a fresh empty row follows it, so the
  // table ends in one empty row while a block is merged.
  if (!Rows.empty() && Rows.back().Name.isEmpty())
    Rows.back() = {name, value};
  else
    Rows.push_back({name, value});
  Rows.push_back({});
  return true;
}

void TUserVariables::FinishMerge() {
  // Needs more than one row, so that the single empty row of an empty table stays.
  if (Rows.size() > 1 && Rows.back().Name.isEmpty()) Rows.pop_back();
}

const TUserVariable* TUserVariables::Find(const QString& name) const {
  for (const TUserVariable& row : Rows)
    if (!row.Name.isEmpty() && row.Name.compare(name, Qt::CaseInsensitive) == 0) return &row;
  return nullptr;
}

void TUserVariables::TrimNames() {
  for (TUserVariable& row : Rows)
    row.Name = row.Name.trimmed();
}

bool TUserVariables::CheckDuplicates(const TTellDuplicateVariable& tell) const {
  bool found = false;
  for (size_t i = 0; i < Rows.size(); ++i) {
    if (Rows[i].Name.isEmpty()) continue;
    for (size_t j = i + 1; j < Rows.size(); ++j) {
      // `j` starts after `i`, so each pair is told once; a name that appears three times is told
      // three times, for pairs 1-2, 1-3 and 2-3.
      if (Rows[i].Name.compare(Rows[j].Name, Qt::CaseInsensitive) != 0) continue;
      found = true;
      if (tell) tell(Rows[i].Name);
    }
  }
  return found;
}

void TUserVariables::Sort() {
  // A name of blanks only goes here as well, whereas `Find` and `Replace` skip only empty names.
  std::erase_if(Rows, [](const TUserVariable& row) { return row.Name.trimmed().isEmpty(); });
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // By name first: a longer name that begins with a shorter one comes after it, whatever the
  // values say.
  std::stable_sort(Rows.begin(), Rows.end(), [&](const TUserVariable& a, const TUserVariable& b) {
    // `stable_sort` keeps rows equal in name and value in their former order.
    if (const int byName = collator.compare(a.Name, b.Name); byName != 0) return byName < 0;
    return collator.compare(a.Value, b.Value) < 0;
  });
  // Brings back the single empty row the table keeps when it has no variables.
  if (Rows.empty()) Clear();
}

QString TUserVariables::Replace(QString text) const {
  for (const TUserVariable& row : Rows)
    if (!row.Name.isEmpty()) text.replace(u'<' + row.Name + u'>', row.Value, Qt::CaseInsensitive);
  return text;
}

QStringList TUserVariables::Captions() const {
  QStringList captions;
  for (const TUserVariable& row : Rows)
    if (!row.Name.trimmed().isEmpty()) captions.append(u'<' + row.Name + u'>');
  return captions;
}
