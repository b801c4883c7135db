// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DimensionStyle.h"
#include "Element.h"
#include "Settings.h"

// The dimension presets of the settings and the style block of a dimension are the same
// values under the names each keeps; the settings' dimension page edits them as presets.

TDimensionStyle DimensionStyleOf(const TDimensionPresets& presets);
TDimensionPresets DimensionPresetsOf(const TDimensionStyle& style);

// The presets "Defaulwerte setzen" restores: those of a first run.
TDimensionPresets StandardDimensionPresets();

// Decimal places are kept as a power of ten ("NK"): 1, 10, 100, 1000 for 0 to 3 places.
int DecimalPlacesOf(int factor);
int DecimalFactorOf(int places);
constexpr int MaxDecimalPlaces = 3;

// Gives every dimension of the list, in groups at any depth too, the style and lays it out
// anew. Returns how many there were.
int RestyleDimensions(TElementList& elements, const TDimensionStyle& style);
