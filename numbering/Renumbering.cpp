// SPDX-License-Identifier: GPL-3.0-or-later
#include "Renumbering.h"

#include "Bauteil.h"
#include "Document.h"
#include "ElementWalk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace {
int32_t GridUnits(const TRenumberSettings& settings) {
  // A grid below one unit would give cells without end.
  return std::max<int32_t>(settings.Grid, 1);
}

// The first cell the walk visits that holds the point, borders included, as its place in the
// walk; none when the point lies in no cell. The cells holding a point form a block of at
// most two columns and two rows, and the walk meets its top-left cell first in either order,
// so each component is placed directly instead of testing it against every cell.
std::optional<int64_t> FirstCellOf(TFloatPoint point, const TPageData& page,
                                   const TRenumberSettings& settings) {
  const TRenumberGrid grid = RenumberGridOf(page, settings);
  if (settings.Sort == TRenumberSort::None) {
    const bool inside = point.X >= 0 && point.X <= float(page.Width) * 10 && point.Y >= 0 &&
                        point.Y <= float(page.Height) * 10;
    return inside ? std::optional<int64_t>(0) : std::nullopt;
  }
  const double g = GridUnits(settings);
  const auto index = [g](double v, int64_t count) -> std::optional<int64_t> {
    if (!(v >= 0 && v <= double(count) * g)) return std::nullopt; // NaN too
    return std::max<int64_t>(0, int64_t(std::ceil(v / g)) - 1);
  };
  const std::optional<int64_t> i = index(point.X, grid.Columns);
  const std::optional<int64_t> j = index(point.Y, grid.Rows);
  if (!i || !j) return std::nullopt;
  return settings.Sort == TRenumberSort::Columns ? *i * grid.Rows + *j : *j * grid.Columns + *i;
}

TAutoNumRecord& RecordFor(TAutoNumRecords& records, const QString& prefix) {
  const auto found = std::find_if(records.begin(), records.end(),
                                  [&](const TAutoNumRecord& r) { return r.Prefix == prefix; });
  if (found != records.end()) return *found;
  return records.emplace_back(TAutoNumRecord{prefix, 1});
}

// The last number of the range follows itself rather than wrapping round to negatives.
int32_t Following(int32_t n) {
  return n == std::numeric_limits<int32_t>::max() ? n : n + 1;
}
} // namespace

TRenumberGrid RenumberGridOf(const TPageData& page, const TRenumberSettings& settings) {
  if (settings.Sort == TRenumberSort::None) return {};
  const double g = GridUnits(settings);
  const auto count = [g](int32_t mm) {
    // Halves round to even, as every rounding of the program does.
    return int64_t(std::nearbyint(std::max(0.0, double(mm) * 10 / g))) + 1;
  };
  return {count(page.Width), count(page.Height)};
}

int RenumberPage(TPageData& page, const TRenumberSettings& settings, TAutoNumRecords& records,
                 const std::function<void(int percent)>& progress) {
  struct TCandidate {
    int64_t Cell;
    TBauteil* Component;
  };
  std::vector<TCandidate> candidates;
  std::set<QString> typed;
  for (TBauteil* component : CollectComponents(page.Elements)) {
    component->Mark = false;
    if (!component->AutoNumber) {
      typed.insert(component->Identifier);
      continue;
    }
    const TFloatRect box = component->GetBounds();
    const TFloatPoint middle{(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
    if (const std::optional<int64_t> cell = FirstCellOf(middle, page, settings))
      candidates.push_back({*cell, component});
  }
  // Within a cell the components keep their list order.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const TCandidate& a, const TCandidate& b) { return a.Cell < b.Cell; });
  const TRenumberGrid grid = RenumberGridOf(page, settings);
  const double cellCount = double(grid.Columns) * double(grid.Rows);
  for (const TCandidate& candidate : candidates) {
    TBauteil& component = *candidate.Component;
    TAutoNumRecord& record = RecordFor(records, component.Identifier);
    int32_t n = record.NextNumber;
    // The identifier a number gives is what a typed identifier may already hold.
    while (typed.count(component.Identifier + QString::number(n)) && n != Following(n))
      n = Following(n);
    component.SetNumber(n);
    component.Mark = true;
    record.NextNumber = Following(n);
    if (progress && settings.Sort != TRenumberSort::None)
      progress(int(std::lround(double(candidate.Cell) / cellCount * 100)));
  }
  return int(candidates.size());
}

int RenumberDocument(TDocument& document, const std::vector<int>& pages,
                     const TRenumberSettings& settings, const TRenumberHooks& hooks) {
  TAutoNumRecords records;
  int numbered = 0;
  for (int i = 0; i < int(document.Pages.size()); ++i) {
    if (std::find(pages.begin(), pages.end(), i) == pages.end()) continue;
    if (hooks.BeforePage) hooks.BeforePage(i);
    if (hooks.Progress) hooks.Progress(0);
    numbered += RenumberPage(*document.Pages[i], settings, records, hooks.Progress);
  }
  return numbered;
}
