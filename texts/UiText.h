// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The language of the user interface, chosen once per run.
enum TLanguage : int { lgGerman = 0, lgEnglish = 1, lgFrench = 2 };
constexpr int LanguageCount = 3;

// Any index other than 0, 1 or 2 means German: the windows are designed with their German
// texts, so German is what a damaged language setting still shows whole.
constexpr int ValidLanguage(int language) {
  return language >= lgGerman && language <= lgFrench ? language : lgGerman;
}

// The language of a command-line code "de", "en" or "fr" (any case); nothing for other codes.
std::optional<int> LanguageFromCode(QStringView code);

// One text the program shows, in each language. Texts live as rows in the headers of this
// folder, one header per area of the program; a new text is one new row. A variable part
// (a file name, a page name, a number) is a placeholder %1, %2 ... in every language.
struct TUiText {
  const char16_t* German;
  const char16_t* English;
  const char16_t* French;

  // Rows are checked when compiled: a row without all three languages does not build.
  consteval TUiText(const char16_t* german, const char16_t* english, const char16_t* french)
      : German(german), English(english), French(french) {
    if (!german || !english || !french) throw "every text needs German, English and French";
  }
};

// The text in a language (an invalid index gives German).
QString UiText(const TUiText& text, int language);

// The text with its placeholders replaced in one pass, so that a file or page name that
// itself holds "%1" stays as it is. Numbers are passed as QString::number(...).
template <class... TArgs> QString UiText(const TUiText& text, int language, const TArgs&... args) {
  return UiText(text, language).arg(args...);
}
