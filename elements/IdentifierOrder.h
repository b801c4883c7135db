// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Natural order of component identifiers, so that R2 sorts before R10: compares the middle
// parts without regard to case, then the trailing numbers, then the leading numbers.
// Returns <0, 0 or >0.
int CompareIdentifiers(const QString& a, const QString& b);
