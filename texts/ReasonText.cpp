// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReasonText.h"

QString TReasonText::In(int language) const {
  if (!Text) return {};
  const QString text = UiText(*Text, language);
  // One pass, so that an argument holding "%1" itself stays as it is.
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype digit = i + 1;
    // A placeholder is '%' followed by one digit from 1 to 9, so at most nine arguments can be
    // named; in "%10" only "%1" is replaced and the 0 follows it.
    if (text[i] == u'%' && digit < text.size() && text[digit] >= u'1' && text[digit] <= u'9') {
      const size_t index = text[digit].unicode() - u'1';
      // A digit beyond the arguments given leaves the '%' and that digit in the text as they are;
      // with one argument, "%2" stays literal.
      if (index < Args.size()) {
        const TArgument& argument = Args[index];
        result += std::holds_alternative<QString>(argument)
                      ? std::get<QString>(argument)
                      : UiText(*std::get<const TUiText*>(argument), language);
        // Skips the digit just used.
        ++i;
        continue;
      }
    }
    result += text[i];
  }
  return result;
}
