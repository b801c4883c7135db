// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementSettings.h"

#include <QGuiApplication>

// Constructed on first call; every caller shares this one instance.
TElementSettings& ElementSettings() {
  static TElementSettings settings;
  return settings;
}

bool ShiftKeyHeld() {
  const TElementSettings& settings = ElementSettings();
  // A set hook decides; without an application object the answer is false.
  if (settings.ShiftHeld) return settings.ShiftHeld();
  return qGuiApp && QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}
