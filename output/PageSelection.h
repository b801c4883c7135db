// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <vector>

// A choice of pages as the user writes it: page numbers from 1 and ranges, separated by
// commas, blanks allowed ("1,3-5" or "2, 4").

// The pages the text names, as indices from 0 in ascending order without repeats; nothing
// when the text is not such a list or names no page.
std::optional<std::vector<int>> ParsePageSelection(const QString& text);

// The text naming the pages (indices from 0): their numbers ascending, joined by ",".
QString PageSelectionText(std::vector<int> pages);
