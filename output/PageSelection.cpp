// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageSelection.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace {
// A range is checked against the document later; this bounds the work an absurd one asks.
constexpr int MaxPageNumber = 100000;
} // namespace

std::optional<std::vector<int>> ParsePageSelection(const QString& text) {
  // Ranges are merged before they are counted out, so that a text repeating a long range
  // costs no more than the range once.
  std::vector<std::pair<int, int>> ranges;
  for (const QString& part : text.split(u',')) {
    const QStringList ends = part.split(u'-');
    if (ends.size() > 2) return std::nullopt;
    bool okFirst = false, okLast = false;
    const int first = ends.front().trimmed().toInt(&okFirst);
    const int last = ends.back().trimmed().toInt(&okLast);
    if (!okFirst || !okLast || first < 1 || last < first || last > MaxPageNumber)
      return std::nullopt;
    ranges.emplace_back(first - 1, last - 1);
  }
  std::sort(ranges.begin(), ranges.end());
  std::vector<int> pages;
  for (const auto& [first, last] : ranges)
    for (int page = pages.empty() ? first : std::max(first, pages.back() + 1); page <= last; ++page)
      pages.push_back(page);
  return pages;
}

QString PageSelectionText(std::vector<int> pages) {
  std::sort(pages.begin(), pages.end());
  pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
  QStringList numbers;
  for (const int page : pages)
    numbers << QString::number(page + 1);
  return numbers.join(u',');
}
