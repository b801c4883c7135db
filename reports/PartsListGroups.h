// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

class TBauteil;

// The identifier prefix a component is listed under: with automatic numbering the prefix it
// is numbered with, otherwise the identifier as typed without its trailing digits.
QString PartsListPrefix(const TBauteil& component);

struct TPartsGroup {
  QString Prefix;
  int Count = 0;
  friend bool operator==(const TPartsGroup&, const TPartsGroup&) = default;
};

// The prefixes of the components that are in the component list, each once with the number
// of its components, in the order each prefix first occurs.
std::vector<TPartsGroup> GroupParts(const std::vector<TBauteil*>& components);

// The groups in the order the list shows them: by count, highest first and equal counts in
// order of occurrence, leaving out the group without prefix; or by the identifier ordering of
// the prefixes, that group included.
std::vector<TPartsGroup> OrderGroups(std::vector<TPartsGroup> groups, bool byQuantity);
