// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Bauteil.h"

// Hides a component's identifier and value while it is drawn into a library cell, where they
// would only crowd the small picture, and shows them again as they were afterwards.
class THiddenComponentTexts {
public:
  explicit THiddenComponentTexts(TBauteil& c, bool hide = true)
      : Component(c), Identifier(c.ShowIdentifier), Value(c.ShowValue) {
    if (hide) c.ShowIdentifier = c.ShowValue = false;
  }
  ~THiddenComponentTexts() {
    Component.ShowIdentifier = Identifier;
    Component.ShowValue = Value;
  }
  THiddenComponentTexts(const THiddenComponentTexts&) = delete;
  THiddenComponentTexts& operator=(const THiddenComponentTexts&) = delete;

private:
  TBauteil& Component;
  bool Identifier, Value;
};
