// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DefaultStyles.h"
#include "ElementSettings.h"
#include "FileVersion.h"
#include "ViewState.h"

#include <gtest/gtest.h>

// Resets the shared state that element code reads, so that every test starts from the
// program's start-up values at zoom 1.
class ElementTest : public ::testing::Test {
protected:
  void SetUp() override {
    View() = TViewState{};
    CurrentLineStyle() = TLineStyleDefaults{};
    CurrentShapeStyle() = TShapeStyleDefaults{};
    FileVersion = CurrentFileVersion;
    ElementSettings() = TElementSettings{};
    // Tests decide the Shift key themselves; the keyboard of the machine has no say.
    ElementSettings().ShiftHeld = [] { return false; };
  }
  // Not the virtual SetUp: a fixture derived from this one would set itself up again.
  void TearDown() override { ElementTest::SetUp(); }
};
