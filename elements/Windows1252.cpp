// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows1252.h"

#include <array>

namespace {
// 0x80..0x9F differ from Latin-1; the five unassigned codes map to the C1 controls as
// Windows itself does, so every byte survives a round trip.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes below 0x80 and from 0xA0 to 0xFF share their code with Unicode. A character between them
// is looked up in the table, and its index is added to 0x80. Anything else becomes '?', including
// a C1 control that the table does not list.
char EncodeChar(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (size_t i = 0; i < HighControls.size(); ++i)
    if (HighControls[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}
} // namespace

QString FromWindows1252(const char* data, qsizetype size) {
  QString text(size, Qt::Uninitialized);
  QChar* out = text.data();
  for (qsizetype i = 0; i < size; ++i) {
    const auto b = static_cast<unsigned char>(data[i]);
    // Only 0x80..0x9F go through the table, and every other byte is its own code point, so one
    // byte gives one QChar and the length equals size.
    out[i] = (b >= 0x80 && b < 0xA0) ? QChar(HighControls[b - 0x80]) : QChar(b);
  }
  return text;
}

QByteArray ToWindows1252(const QString& text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  ToWindows1252(text, bytes.data());
  return bytes;
}

void ToWindows1252(QStringView text, char* out) {
  for (const QChar c : text)
    *out++ = EncodeChar(c.unicode());
}

QStringList FromWindows1252Lines(const QByteArray& bytes) {
  QStringList lines;
  qsizetype start = 0;
  // Example: "a\r\nb" gives "a", with the CR before the LF dropped, and then "b" from the
  // unterminated rest. A final LF adds no empty line, and empty input gives an empty list.
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    const qsizetype next = end < 0 ? bytes.size() : end + 1;
    if (end < 0) end = bytes.size();
    if (end > start && bytes[end - 1] == '\r') --end;
    lines.append(FromWindows1252(bytes.constData() + start, end - start));
    start = next;
  }
  return lines;
}

QByteArray ToWindows1252Lines(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines)
    bytes += ToWindows1252(line) + "\r\n";
  return bytes;
}
