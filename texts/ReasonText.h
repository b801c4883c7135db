// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

#include <QString>
#include <concepts>
#include <variant>
#include <vector>

// A text put in words only where it is shown: a row of the texts with its arguments, which may
// be rows themselves. Readers deep below the window raise their reasons so, for they do not
// know the user's language.
class TReasonText {
public:
  TReasonText() = default;
  template <class... TArgs>
  explicit TReasonText(const TUiText& text, const TArgs&... args)
      : Text(&text), Args{Argument(args)...} {}

  explicit operator bool() const { return Text != nullptr; }
  // The text with its placeholders %1, %2 ... replaced in one pass; empty without a text.
  QString In(int language) const;

private:
  using TArgument = std::variant<QString, const TUiText*>;
  static TArgument Argument(const QString& text) { return text; }
  static TArgument Argument(const TUiText& text) { return &text; }
  static TArgument Argument(std::integral auto number) { return QString::number(number); }
  static TArgument Argument(std::floating_point auto number) { return QString::number(number); }

  const TUiText* Text = nullptr;
  std::vector<TArgument> Args;
};
