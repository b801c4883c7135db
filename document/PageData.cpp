// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageData.h"

QString PageFormatName(int index, int language) {
  static const char* const Names[PageFormatCount] = {"Frei", "A0", "A1", "A2", "A3", "A4",
                                                     "A5",   "B4", "B5", "C3", "C4", "C5"};
  if (index < 0 || index >= PageFormatCount) return {};
  if (index == 0 && language != 0) return QStringLiteral("User");
  return QString::fromLatin1(Names[index]);
}
