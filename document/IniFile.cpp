// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include "SafeFileWriter.h"
#include "Windows1252.h"

#include <limits>

namespace {
bool SameName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsBlank(const QString& text) {
  return text.trimmed().isEmpty();
}

// Removes a pair only when both ends hold the same quote: "'a'" gives a, while "\"a'" and a lone
// quote stay as they are.
QString Unquoted(const QString& value) {
  if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
      value.back() == value.front())
    return value.mid(1, value.size() - 2);
  return value;
}

// Sign, then an "0x" or "$" prefix, then digits: "-0x1F" gives -31, "$" or "-" alone gives
// nothing, and "12abc" or "1 2" fail the digit loop.
std::optional<int> ParseInteger(QStringView text) {
  bool negative = false;
  if (text.startsWith(u'-') || text.startsWith(u'+')) {
    negative = text.front() == u'-';
    text = text.mid(1);
  }
  int base = 10;
  if (text.startsWith(u"0x", Qt::CaseInsensitive)) {
    base = 16;
    text = text.mid(2);
  } else if (text.startsWith(u'$')) {
    base = 16;
    text = text.mid(1);
  }
  // Longer texts are refused before conversion; a hexadecimal value too large for qlonglong fails
  // inside toLongLong, where ok turns false.
  if (text.isEmpty() || text.size() > 18) return std::nullopt;
  for (QChar c : text)
    if (!(c.isDigit() || (base == 16 && QStringLiteral("abcdefABCDEF").contains(c))))
      return std::nullopt;
  bool ok = false;
  qlonglong n = text.toLongLong(&ok, base);
  if (!ok) return std::nullopt;
  // Negating before the range test lets "-2147483648" fit while "2147483648" is refused.
  if (negative) n = -n;
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(n);
}
} // namespace

// Text is always kept, so ToBytes writes every line back exactly as read. A '[' line without a
// later ']' is Other, and "[]" is a section with an empty name. A value is split at the first '='
// ("a=b=c" gives key a, value "b=c"); a line starting with '=' is Other.
TIniFile::TLine TIniFile::ParseLine(const QString& text) {
  TLine line;
  line.Text = text;
  const QString trimmed = text.trimmed();
  if (trimmed.startsWith(u'[')) {
    const qsizetype close = trimmed.indexOf(u']');
    if (close > 0) {
      line.Kind = TLine::Section;
      line.Name = trimmed.mid(1, close - 1).trimmed();
    }
    return line;
  }
  if (trimmed.startsWith(u';') || trimmed.startsWith(u'#')) return line;
  const qsizetype equals = trimmed.indexOf(u'=');
  if (equals <= 0) return line;
  line.Name = trimmed.left(equals).trimmed();
  if (line.Name.isEmpty()) return line;
  line.Kind = TLine::Entry;
  line.Value = Unquoted(trimmed.mid(equals + 1).trimmed());
  return line;
}

TIniFile TIniFile::FromBytes(const QByteArray& bytes) {
  TIniFile ini;
  for (const QString& text : FromWindows1252Lines(bytes))
    ini.Lines.push_back(ParseLine(text));
  return ini;
}

QByteArray TIniFile::ToBytes() const {
  QStringList texts;
  texts.reserve(qsizetype(Lines.size()));
  for (const TLine& line : Lines)
    texts.append(line.Text);
  return ToWindows1252Lines(texts);
}

// On failure the object is reset, so no earlier content outlives a failed load.
bool TIniFile::Load(const QString& path, QString* why) {
  QByteArray bytes;
  const bool read = ReadWholeFile(path, bytes, why);
  *this = read ? FromBytes(bytes) : TIniFile();
  return read;
}

bool TIniFile::Save(const QString& path, QString* why) const {
  return WriteFileSafely(path, ToBytes(), false, why);
}

// Stops at the first section of that name; any later section of the same name is never looked at
// here.
std::optional<std::pair<size_t, size_t>> TIniFile::SectionBody(const QString& section) const {
  size_t i = 0;
  while (i < Lines.size() && !(Lines[i].Kind == TLine::Section && SameName(Lines[i].Name, section)))
    ++i;
  if (i == Lines.size()) return std::nullopt;
  size_t end = i + 1;
  while (end < Lines.size() && Lines[end].Kind != TLine::Section)
    ++end;
  return std::pair{i + 1, end};
}

const TIniFile::TLine* TIniFile::FindEntry(const QString& section, const QString& key) const {
  const auto body = SectionBody(section);
  if (!body) return nullptr;
  for (size_t i = body->first; i < body->second; ++i)
    if (Lines[i].Kind == TLine::Entry && SameName(Lines[i].Name, key)) return &Lines[i];
  return nullptr;
}

bool TIniFile::SectionExists(const QString& section) const {
  return SectionBody(section).has_value();
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
  return FindEntry(section, key) != nullptr;
}

std::optional<QString> TIniFile::Value(const QString& section, const QString& key) const {
  if (const TLine* line = FindEntry(section, key)) return line->Value;
  return std::nullopt;
}

std::optional<int> TIniFile::IntValue(const QString& section, const QString& key) const {
  if (const TLine* line = FindEntry(section, key)) return ParseInteger(line->Value);
  return std::nullopt;
}

QString TIniFile::ReadString(const QString& section, const QString& key,
                             const QString& fallback) const {
  return Value(section, key).value_or(fallback);
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
  return IntValue(section, key).value_or(fallback);
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
  const std::optional<int> value = IntValue(section, key);
  return value ? *value != 0 : fallback;
}

// Only the first matching key of the first matching section is changed, keeping the key's spelling
// as written in the file.
void TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
  QString clean = value;
  clean.replace(u'\r', u' ').replace(u'\n', u' ');
  const auto body = SectionBody(section);
  if (!body) {
    // A new section is set off by one blank line unless the file is empty or already ends with a
    // blank line.
    if (!Lines.empty() && !IsBlank(Lines.back().Text)) Lines.push_back(ParseLine({}));
    Lines.push_back(ParseLine(u'[' + section + u']'));
    Lines.push_back(ParseLine(key + u'=' + clean));
    return;
  }
  for (size_t i = body->first; i < body->second; ++i) {
    TLine& line = Lines[i];
    if (line.Kind != TLine::Entry || !SameName(line.Name, key)) continue;
    if (line.Value != clean) line = ParseLine(line.Name + u'=' + clean);
    return;
  }
  // Steps back over blank lines at the end of the body, so for "A=1", "", "[B]" the new key lands
  // after "A=1" and the blank line still separates the sections.
  size_t at = body->second;
  while (at > body->first && IsBlank(Lines[at - 1].Text))
    --at;
  Lines.insert(Lines.begin() + std::ptrdiff_t(at), ParseLine(key + u'=' + clean));
}

void TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
  WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& key, bool value) {
  WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// Keys above the first section line are reported with an empty section name.
std::vector<TIniFile::TEntry> TIniFile::Entries() const {
  std::vector<TEntry> entries;
  QString section;
  for (const TLine& line : Lines) {
    if (line.Kind == TLine::Section) section = line.Name;
    if (line.Kind == TLine::Entry) entries.push_back({section, line.Name, line.Value});
  }
  return entries;
}

// Lines before the first body are kept; in the first body only blank lines remain; every later
// section of the same name is dropped with its header and all its lines, blanks included; other
// sections are kept whole.
void TIniFile::EraseSection(const QString& section) {
  const auto body = SectionBody(section);
  if (!body) return;
  std::vector<TLine> kept(Lines.begin(), Lines.begin() + std::ptrdiff_t(body->first));
  bool inDuplicate = false;
  for (size_t i = body->first; i < Lines.size(); ++i) {
    const TLine& line = Lines[i];
    if (line.Kind == TLine::Section) inDuplicate = SameName(line.Name, section);
    const bool inFirst = i < body->second;
    if (inDuplicate || (inFirst && !IsBlank(line.Text))) continue;
    kept.push_back(line);
  }
  Lines = std::move(kept);
}
