// SPDX-License-Identifier: GPL-3.0-or-later
#include "LengthFormat.h"

#include "Geometry.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>

namespace {
// The group separator is dropped, so 1234.5 with two decimals reads "1234.50" and carries no
// thousands mark.
QString Fixed(double value, int decimals) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, 'f', decimals);
}
} // namespace

// Scale 1 gives 1000, which has 4 digits, so 1 decimal. Scale 0.01 gives 10, so 3 decimals. A
// scale that rounds to 0 counts as 1 digit, so 4 decimals.
int LengthDecimals(double scale) {
  long long n = std::llabs(static_cast<long long>(std::llround(scale * 1000)));
  int digits = 1;
  while (n >= 10) {
    n /= 10;
    ++digits;
  }
  return std::max(0, 5 - digits);
}

// For example, 125 units at scale 1 reads "12.5".
QString LengthText(double units, double scale) {
  return Fixed(units * scale / 10, LengthDecimals(scale));
}

QString UnitName(int unitFactor) {
  switch (unitFactor) {
  case 10:
    return QStringLiteral("cm");
  case 1000:
    return QStringLiteral("m");
  case 1000000:
    return QStringLiteral("km");
  default:
    return QStringLiteral("mm");
  }
}

QString ZoomText(double zoom) {
  return QStringLiteral("Zoom:   ") + Fixed(zoom * 3.33, 2);
}
