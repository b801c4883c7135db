// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// What the numeric input dialog accepts by default.
constexpr double ValueEntryMinimum = -1000000;
constexpr double ValueEntryMaximum = 1000000;

// The number typed into the numeric input dialog, a comma read as a decimal point. None when
// the text is no number or the number lies outside minimum .. maximum.
std::optional<double> ParseValueEntry(QString text, double minimum, double maximum);

// The message that names the range the number must lie in.
QString ValueRangeMessage(double minimum, double maximum, int language);
