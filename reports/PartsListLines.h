// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

struct TPartsListSource;

// The three options of the list window that change what the list says.
struct TPartsListOptions {
  bool FileData = false;
  bool CollectValues = false;
  bool ByQuantity = false;
};

// How a line of the list is set: the title stands out, component lines hang their wrapped
// parts under the value.
enum class TPartsLineKind { Title, Plain, Item };

struct TPartsListLine {
  QString Text;
  TPartsLineKind Kind = TPartsLineKind::Plain;
};

// Identifier lists longer than this many characters are broken after a comma so that the
// value column stays readable; the export joins the pieces again.
constexpr int PartsListBreakColumn = 15;

// The lines of the list: the title, with file data the date, file and page lines, then per
// group a line holding a blank and the group's component lines. The identifier labels of the
// components are refreshed, so that texts with variables show their current values.
std::vector<TPartsListLine> BuildPartsListLines(const TPartsListSource& source,
                                                const TPartsListOptions& options, int language,
                                                const QDateTime& now);
