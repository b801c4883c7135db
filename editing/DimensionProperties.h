// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DimensionStyle.h"

#include <QString>

class TBemassung;

// What the dimension dialog edits: the parts of the text and the style (arrows, colours,
// number format and the value's font).
struct TDimensionFields {
  bool Diameter = false;
  bool Automatic = true;
  QString Prefix;
  QString FixedValue; // kept only while the value is not measured
  QString Suffix;
  QString UpperTolerance;
  QString LowerTolerance;
  int32_t ArrowAngle = 15;
  int32_t ArrowLength = 28;
  int32_t Decimals = 1; // decimal places: the factor is 10 to their power
  bool DecimalPoint = true;
  TColor ExtensionColor = 0x808080;
  TColor LineColor = 0x808080;
  TColor TextColor = 0x808080;
  QString FontName = QStringLiteral("Arial");
  int32_t FontHeight = 32;
  bool Bold = false;
  bool Italic = false;
  friend bool operator==(const TDimensionFields&, const TDimensionFields&) = default;
};

enum TDimensionDialogField : unsigned {
  ddDiameter = 1u << 0,
  ddAutomatic = 1u << 1,
  ddPrefix = 1u << 2,
  ddFixedValue = 1u << 3,
  ddSuffix = 1u << 4,
  ddUpperTolerance = 1u << 5,
  ddLowerTolerance = 1u << 6,
  ddArrowAngle = 1u << 7,
  ddArrowLength = 1u << 8,
  ddDecimals = 1u << 9,
  ddDecimalPoint = 1u << 10,
  ddExtensionColor = 1u << 11,
  ddLineColor = 1u << 12,
  ddTextColor = 1u << 13,
  ddFontName = 1u << 14,
  ddFontHeight = 1u << 15,
  ddBold = 1u << 16,
  ddItalic = 1u << 17,
  ddAll = (1u << 18) - 1,
};

// The decimal places of a factor: round(log10(factor)), 0 to 4.
int32_t DecimalsOfFactor(int32_t factor);

TDimensionFields LoadDimensionFields(const TBemassung& dimension);
// Writes the marked fields; the value's font always goes to the tolerances at half height.
// The fixed value is written only while the value is not measured.
void ApplyDimensionFields(const TDimensionFields& fields, unsigned marks, TBemassung& dimension);
// What the value field shows when "Auto" is switched on: the value last measured when the
// dimension was measured when the dialog opened, else "AUTO".
QString AutoValueShown(const TBemassung& dimension, bool automaticWhenOpened);
