// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComponentNumbers.h"

#include "Bauteil.h"
#include "Document.h"
#include "ElementWalk.h"

#include <algorithm>
#include <limits>

TIdentifierParts SplitIdentifier(const QString& identifier) {
  // Only ASCII digits are taken. "R12" moves start from 3 to 1, giving prefix "R". "12" gives an
  // empty prefix and the number 12.
  qsizetype start = identifier.size();
  while (start > 0 && identifier[start - 1] >= u'0' && identifier[start - 1] <= u'9')
    --start;
  TIdentifierParts parts{identifier.left(start), 0};
  bool ok = false;
  // An empty tail ("R") or one too large for toInt leaves ok false, so Number stays 0.
  const int32_t number = identifier.mid(start).toInt(&ok);
  if (ok) parts.Number = number;
  return parts;
}

TIdentifierParts NumberingParts(const TBauteil& component) {
  // An automatically numbered component keeps only its prefix in Identifier and its number in
  // Number.
  if (component.AutoNumber) return {component.Identifier, component.Number};
  return SplitIdentifier(component.Identifier);
}

int32_t HighestNumber(const std::vector<const TElementList*>& lists, const QString& prefix) {
  int32_t highest = 0;
  for (const TElementList* list : lists) {
    for (const TBauteil* component : CollectComponents(*list)) {
      if (component->AutoNumber) {
        // The whole Identifier must equal the prefix. A Number of -1, set while numbering, stays
        // below the starting 0 and raises nothing.
        if (component->Identifier == prefix) highest = std::max(highest, component->Number);
        continue;
      }
      const TIdentifierParts parts = SplitIdentifier(component->Identifier);
      // With an auto R3 and a typed "R7" in the lists, prefix "R" gives 7.
      if (parts.Prefix == prefix) highest = std::max(highest, parts.Number);
    }
  }
  return highest;
}

int32_t NextFreeNumber(const std::vector<const TElementList*>& lists, const QString& prefix) {
  const int32_t highest = HighestNumber(lists, prefix);
  // The last number of the range is given again rather than wrapping round to negatives.
  return highest == std::numeric_limits<int32_t>::max() ? highest : highest + 1;
}

std::vector<const TElementList*> NumberingLists(const TDocument& document, const TPageData& page) {
  const bool inDocument = std::any_of(document.Pages.begin(), document.Pages.end(),
                                      [&](const auto& each) { return each.get() == &page; });
  // A page of no document (a library page, the component editor's) counts itself alone.
  if (document.ComponentPageNumbers || !inDocument) return {&page.Elements};
  std::vector<const TElementList*> lists;
  for (const auto& each : document.Pages)
    lists.push_back(&each->Elements);
  return lists;
}

int NumberPlacedComponents(TPageData& page, size_t firstInserted,
                           const std::vector<const TElementList*>& lists) {
  std::vector<TBauteil*> placed;
  for (size_t i = firstInserted; i < page.Elements.size(); ++i) {
    TElement& element = *page.Elements[i];
    if (element.Kind == ekBauteil) {
      placed.push_back(static_cast<TBauteil*>(&element));
    } else if (element.Kind == ekGruppe) {
      const std::vector<TBauteil*> inGroup =
          CollectComponents(static_cast<const TGruppe&>(element).Children);
      placed.insert(placed.end(), inGroup.begin(), inGroup.end());
    }
  }
  std::erase_if(placed, [](const TBauteil* component) { return !component->AutoNumber; });
  // Numbers brought along must not raise the numbers of the others placed with them.
  for (TBauteil* component : placed)
    component->Number = -1;
  for (TBauteil* component : placed)
    component->SetNumber(NextFreeNumber(lists, component->Identifier));
  return static_cast<int>(placed.size());
}

void NumberEditedComponent(TBauteil& component, const std::vector<const TElementList*>& lists) {
  if (!component.AutoNumber) return;
  // Setting -1 first keeps the component's old number from counting. A component alone with its
  // prefix gets 1 again.
  component.Number = -1;
  component.SetNumber(NextFreeNumber(lists, component.Identifier));
}
