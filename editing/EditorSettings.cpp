// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorSettings.h"

TEditorSettings& EditorSettings() {
  // Made on the first call and shared by every later one.
  static TEditorSettings settings;
  return settings;
}

int GridMarkInterval(int marks) {
  switch (marks) {
  case 1:
    return 4;
  case 2:
    return 5;
  case 3:
    return 10;
  // Marks 3 gives 10; any other value, 0 included, gives 0.
  default:
    return 0;
  }
}
