// SPDX-License-Identifier: GPL-3.0-or-later
#include "DefaultStyles.h"

// Each style object is made on the first call, and later calls return the same one, so changes
// made through the reference last.
TLineStyleDefaults& CurrentLineStyle() {
  static TLineStyleDefaults style;
  return style;
}

TShapeStyleDefaults& CurrentShapeStyle() {
  static TShapeStyleDefaults style;
  return style;
}

TSelectionColors& SelectionColors() {
  static TSelectionColors colors;
  return colors;
}
