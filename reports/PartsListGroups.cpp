// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartsListGroups.h"

#include "Bauteil.h"
#include "IdentifierOrder.h"

#include <QHash>
#include <algorithm>

// With automatic numbering the identifier is returned whole; otherwise its trailing ASCII digits
// are stripped, so "R12" gives "R", "X1A2" gives "X1A" and an all-digit "42" gives the empty
// prefix.
QString PartsListPrefix(const TBauteil& component) {
  if (component.AutoNumber) return component.Identifier;
  qsizetype end = component.Identifier.size();
  while (end > 0 && component.Identifier[end - 1] >= u'0' && component.Identifier[end - 1] <= u'9')
    --end;
  return component.Identifier.left(end);
}

// The hash maps each prefix to its index in groups, so one pass keeps first-occurrence order with
// constant-time lookups; components outside the parts list are passed over.
std::vector<TPartsGroup> GroupParts(const std::vector<TBauteil*>& components) {
  std::vector<TPartsGroup> groups;
  QHash<QString, size_t> groupOfPrefix;
  for (const TBauteil* component : components) {
    if (!component->InPartsList) continue;
    const QString prefix = PartsListPrefix(*component);
    auto found = groupOfPrefix.constFind(prefix);
    if (found == groupOfPrefix.constEnd()) {
      // insert returns an iterator to the new entry, so the increment below counts the group's
      // first member too.
      found = groupOfPrefix.insert(prefix, groups.size());
      groups.push_back({prefix, 0});
    }
    ++groups[*found].Count;
  }
  return groups;
}

std::vector<TPartsGroup> OrderGroups(std::vector<TPartsGroup> groups, bool byQuantity) {
  if (byQuantity) {
    // Only the quantity order drops the empty-prefix group, the one holding components whose
    // identifiers are all digits.
    std::erase_if(groups, [](const TPartsGroup& g) { return g.Prefix.isEmpty(); });
    // stable_sort keeps equal counts in the order GroupParts found them; two groups of 3 stay as
    // they were.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const TPartsGroup& a, const TPartsGroup& b) { return a.Count > b.Count; });
  } else {
    std::stable_sort(groups.begin(), groups.end(), [](const TPartsGroup& a, const TPartsGroup& b) {
      return CompareIdentifiers(a.Prefix, b.Prefix) < 0;
    });
  }
  return groups;
}
