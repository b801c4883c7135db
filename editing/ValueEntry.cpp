// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueEntry.h"

#include "EditTexts.h"

#include <cmath>

std::optional<double> ParseValueEntry(QString text, double minimum, double maximum) {
  bool ok = false;
  // Commas become points on this copy, so "2,5" reads as 2.5, while "1,000.5" turns into "1.000.5"
  // and is refused.
  const double value = text.replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
  // Both bounds are inclusive; infinities and NaN are refused.
  if (!ok || !std::isfinite(value) || value < minimum || value > maximum) return std::nullopt;
  return value;
}

QString ValueRangeMessage(double minimum, double maximum, int language) {
  return UiText(txValueOutOfRange, language, QString::number(minimum), QString::number(maximum));
}
