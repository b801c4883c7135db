// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusFormat.h"

#include "StatusBarTexts.h"

#include <QLocale>
#include <cmath>

namespace {
QString Number(double value, int decimals) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, 'f', decimals);
}

// The fewest decimals, at most two, that show the value as it reads to two decimals.
int FewestDecimals(double value) {
  const double hundredths = std::round(value * 100);
  for (int decimals = 0; decimals < 2; ++decimals) {
    const double step = std::pow(10.0, 2 - decimals);
    if (std::fmod(hundredths, step) == 0) return decimals;
  }
  return 2;
}
} // namespace

double ZoomEntryValue(double zoom) {
  return std::round(zoom * 333) / 100;
}

double ZoomFromEntry(double value) {
  return value / 3.33;
}

QString AngleSnapCaption(int tenths, int language) {
  if (tenths == 0) return UiText(txAngleSnapOff, language);
  return Number(tenths / 10.0, tenths % 10 == 0 ? 0 : 1) + u'°';
}

int AngleSnapFromEntry(double degrees) {
  return static_cast<int>(std::lround(degrees * 10));
}

QString ScaleText(double scale) {
  // Scales are whole numbers as a rule; a fine one keeps its digits.
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return QStringLiteral("1:") + locale.toString(scale, 'g', 10);
}

QString GridText(int pitch, double scale, int unitFactor, int language) {
  const double value = pitch / 10.0 * scale;
  return UiText(txGridLabel, language) + Number(value, FewestDecimals(value)) + u' ' +
         UnitName(unitFactor);
}
