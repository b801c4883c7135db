// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserVariables.h"

namespace {
constexpr int MaxPartLength = 250;
}

bool TUserVariables::MergeEntry(const QString& entry, const TAskReplaceVariable& ask) {
  const qsizetype bar = entry.indexOf(u'|');
  if (bar < 0) return false;
  return Merge(entry.left(bar).left(MaxPartLength), entry.mid(bar + 1).left(MaxPartLength), ask);
}

bool TUserVariables::Merge(const QString& name, const QString& value,
                           const TAskReplaceVariable& ask) {
  for (TUserVariable& row : Rows) {
    if (row.Name.compare(name, Qt::CaseInsensitive) != 0) continue;
    if (row.Value != value && ask && ask(row.Name, value)) row.Value = value;
    return false;
  }
  if (!Rows.empty() && Rows.back().Name.isEmpty())
    Rows.back() = {name, value};
  else
    Rows.push_back({name, value});
  Rows.push_back({});
  return true;
}

void TUserVariables::FinishMerge() {
  if (Rows.size() > 1 && Rows.back().Name.isEmpty()) Rows.pop_back();
}

const TUserVariable* TUserVariables::Find(const QString& name) const {
  for (const TUserVariable& row : Rows)
    if (!row.Name.isEmpty() && row.Name.compare(name, Qt::CaseInsensitive) == 0) return &row;
  return nullptr;
}
