// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserTexts.h"

#include "DataFiles.h"

void TUserTexts::Load() {
  List = Path.isEmpty() ? QStringList() : LoadUserTexts(Path);
}

bool TUserTexts::SetTexts(const QStringList& texts, QString* why) {
  QStringList cleaned = CleanUserTexts(texts);
  if (cleaned == List && !Unsaved) return true;
  List = std::move(cleaned);
  // A write that failed is tried again with the next change, even to the same texts.
  Unsaved = !Path.isEmpty() && !SaveUserTexts(Path, List, why);
  return !Unsaved;
}
