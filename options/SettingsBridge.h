// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct TSettings;

// The page canvas and the element code read their settings from program-wide structs of
// their own; the settings file fills them at start-up and takes back at exit what the user
// changed while the program ran.
void ApplySettings(const TSettings& settings, int language);
void CollectSettings(TSettings& settings);
