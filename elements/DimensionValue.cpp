// SPDX-License-Identifier: GPL-3.0-or-later
#include "DimensionValue.h"

#include <QLocale>
#include <cmath>
#include <numbers>

double DimensionAngle(TFloatPoint p1, TFloatPoint p2, TFloatPoint p3) {
  const double turn = 2 * std::numbers::pi;
  double angle = std::fmod(Angle(p3, p2) - Angle(p3, p1), turn);
  if (angle < 0) angle += turn;
  return angle < turn ? angle : 0;
}

double DimensionValue(uint8_t type, TFloatPoint p1, TFloatPoint p2, TFloatPoint p3, int32_t factor,
                      double scale) {
  // A damaged record's factor of 0 or below would divide by zero: whole numbers are shown.
  const double f = factor >= 1 ? factor : 1;
  // Rounding takes ties to even, as the platform's rounding of floats does.
  const double value =
      type == dtAngle ? std::nearbyint(f * DimensionAngle(p1, p2, p3) * 180 / std::numbers::pi) / f
                      : std::nearbyint(f / 10 * Distance(p1, p2) * scale) / f;
  return value + 0.0; // no "-0"
}

QString FormatDimensionValue(double value, bool decimalPoint) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  // Fifteen significant digits is the general format of the program's numbers.
  QString text = locale.toString(value, 'g', 15);
  if (decimalPoint) text.replace(u',', u'.');
  return text;
}
