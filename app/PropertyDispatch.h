// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PropertyDialogs.h"

#include <functional>

class TPropertyPrompts;

// Enters every element property dialog the page editor opens ("Eigenschaften...", double
// click, Alt+Enter) into the table, asked through `prompts`. The component properties are
// the component editor's: that entry is left for it. `changed` runs after each edit the user
// confirmed.
void FillPropertyDialogs(TPropertyDialogs& dialogs, TPropertyPrompts& prompts,
                         std::function<void(TEditor& page)> changed);
