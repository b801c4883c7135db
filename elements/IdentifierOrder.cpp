// SPDX-License-Identifier: GPL-3.0-or-later
#include "IdentifierOrder.h"

#include <cstdint>

namespace {
struct TIdentifierParts {
  int32_t Leading = 0;
  QString Middle;
  int32_t Trailing = 0;
};

bool IsAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}
bool IsBlankOrControl(QChar c) {
  // Space and every code point below it, the C0 control characters.
  return c.unicode() <= 0x20;
}

// Digit runs too long for 32 bits wrap around as a 32-bit sum would; they still compare
// consistently, which is all the ordering needs.
int32_t DigitValue(QStringView digits) {
  uint32_t v = 0;
  for (QChar c : digits)
    v = v * 10 + (c.unicode() - u'0');
  return static_cast<int32_t>(v);
}

TIdentifierParts Split(const QString& text) {
  TIdentifierParts parts;
  qsizetype lead = 0;
  while (lead < text.size() && IsAsciiDigit(text[lead]))
    ++lead;
  // A text without leading digits gives an empty run and Leading 0.
  parts.Leading = DigitValue(QStringView(text).left(lead));

  QStringView kept(text);
  // Only the text before the first '=' counts, trimmed of blanks; example: "R10 = 4k7" keeps
  // "R10".
  if (const qsizetype eq = text.indexOf(u'='); eq >= 0) {
    kept = kept.left(eq);
    while (!kept.isEmpty() && IsBlankOrControl(kept.front()))
      kept = kept.mid(1);
    while (!kept.isEmpty() && IsBlankOrControl(kept.back()))
      kept.chop(1);
  }
  // At most 90 characters after the leading digits form Middle and Trailing; none left gives an
  // empty Middle and Trailing 0.
  QStringView rest = lead < kept.size() ? kept.mid(lead, 90) : QStringView();
  qsizetype tail = rest.size();
  while (tail > 0 && IsAsciiDigit(rest[tail - 1]))
    --tail;
  // Example: "3R12" splits into Leading 3, Middle "R" and Trailing 12.
  parts.Trailing = DigitValue(rest.mid(tail));
  parts.Middle = rest.left(tail).toString();
  return parts;
}
} // namespace

int CompareIdentifiers(const QString& a, const QString& b) {
  const TIdentifierParts pa = Split(a), pb = Split(b);
  // Example: "r2" and "R10" tie on Middle, then 2 < 10 puts "r2" first.
  if (const int c = pa.Middle.compare(pb.Middle, Qt::CaseInsensitive); c != 0) return c;
  if (pa.Trailing != pb.Trailing) return pa.Trailing < pb.Trailing ? -1 : 1;
  if (pa.Leading != pb.Leading) return pa.Leading < pb.Leading ? -1 : 1;
  return 0;
}
