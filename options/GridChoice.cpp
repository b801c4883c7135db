// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridChoice.h"

#include "DocumentModel.h"
#include "PageData.h"
#include "SettingsTexts.h"
#include "UiText.h"

#include <algorithm>

QString GridPitchCaption(int units, int language) {
  // Written the same on every system: the caption follows the user's language.
  QString millimetres = QString::number(units / 10.0);
  if (language != lgEnglish) millimetres.replace(u'.', u',');
  return UiText(txGridMenuPitch, language, millimetres);
}

bool ChooseGridPitch(TDocumentModel& model, TPageData& page, int units) {
  const int pitch = std::max(1, units);
  if (page.GridPitch == pitch) return false;
  page.GridPitch = pitch;
  model.AfterChange({});
  return true;
}
