// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiText.h"

std::optional<int> LanguageFromCode(QStringView code) {
  static constexpr const char16_t* Codes[LanguageCount] = {u"de", u"en", u"fr"};
  // The codes follow the order of TLanguage, so the index found is the language value: "EN"
  // matches u"en" and returns 1.
  for (int i = 0; i < LanguageCount; ++i)
    if (code.compare(QStringView(Codes[i]), Qt::CaseInsensitive) == 0) return i;
  return std::nullopt;
}

QString UiText(const TUiText& text, int language) {
  switch (ValidLanguage(language)) {
  case lgEnglish:
    return QString::fromUtf16(text.English);
  case lgFrench:
    return QString::fromUtf16(text.French);
  // Also reached for lgGerman, the value ValidLanguage returns for any index outside 0 to 2.
  default:
    return QString::fromUtf16(text.German);
  }
}
