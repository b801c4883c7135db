// SPDX-License-Identifier: GPL-3.0-or-later
#include "PasteNumbering.h"

#include "Bauteil.h"

#include <algorithm>
#include <limits>

namespace {
// A component not numbered automatically is numbered by the trailing digits of its
// Identifier; the rest is its prefix. 0 when the prefix differs or there are no digits.
int64_t TypedNumber(const QString& identifier, const QString& prefix) {
  qsizetype split = identifier.size();
  while (split > 0 && identifier[split - 1] >= u'0' && identifier[split - 1] <= u'9')
    --split;
  if (split == identifier.size() || QStringView(identifier).left(split) != prefix) return 0;
  int64_t number = 0;
  for (qsizetype i = split; i < identifier.size(); ++i)
    // Digits beyond what a number can hold count as the largest number.
    number = std::min<int64_t>(number * 10 + (identifier[i].unicode() - u'0'),
                               std::numeric_limits<int32_t>::max());
  return number;
}
} // namespace

int32_t HighestNumberOnPage(const TElementList& elements, size_t count, const QString& prefix) {
  int32_t highest = 0;
  count = std::min(count, elements.size());
  for (size_t i = 0; i < count; ++i) {
    if (elements[i]->Kind != ekBauteil) continue;
    const auto& component = static_cast<const TBauteil&>(*elements[i]);
    const int64_t number = component.AutoNumber
                               ? (component.Identifier == prefix ? component.Number : 0)
                               : TypedNumber(component.Identifier, prefix);
    highest = std::max<int32_t>(highest, static_cast<int32_t>(number));
  }
  return highest;
}

void NumberInsertedComponents(TElementList& elements, size_t first) {
  for (size_t i = first; i < elements.size(); ++i) {
    if (elements[i]->Kind != ekBauteil) continue;
    auto& component = static_cast<TBauteil&>(*elements[i]);
    if (!component.AutoNumber) continue;
    const int32_t highest = HighestNumberOnPage(elements, i, component.Identifier);
    // The largest number stays the largest rather than turn negative.
    component.SetNumber(highest < std::numeric_limits<int32_t>::max() ? highest + 1 : highest);
  }
}
