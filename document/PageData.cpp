// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageData.h"

#include "FileTexts.h"

// An index outside the table gives an empty text; index 0 takes the translated name for a free
// size; index 5 gives "A4".
QString PageFormatName(int index, int language) {
  static const char* const Names[PageFormatCount] = {"",   "A0", "A1", "A2", "A3", "A4",
                                                     "A5", "B4", "B5", "C3", "C4", "C5"};
  if (index < 0 || index >= PageFormatCount) return {};
  if (index == 0) return UiText(txFreePageFormat, language);
  return QString::fromLatin1(Names[index]);
}
