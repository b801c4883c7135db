// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// A Windows-style settings file: "[Section]" lines, each followed by "Key=Value" lines, in
// Windows-1252. Section and key names match without regard to case. Reading accepts LF or
// CR LF, blanks around names and values, comments (";" or "#") and lines it does not
// understand; writing changes only the lines of the keys written, so every other line, its
// spelling and its spacing survive. Written files end every line with CR LF.
class TIniFile {
public:
  static TIniFile FromBytes(const QByteArray& bytes);
  QByteArray ToBytes() const;

  // Reads a file. A missing or unreadable file gives an empty one and returns false.
  bool Load(const QString& path, QString* why = nullptr);
  // Writes the whole file safely (an old file stays whole when writing fails).
  bool Save(const QString& path, QString* why = nullptr) const;

  bool SectionExists(const QString& section) const;
  bool ValueExists(const QString& section, const QString& key) const;

  // The value of a key as Windows reads it: without the blanks around it and without one
  // pair of quotes enclosing it. Of keys or sections given twice, the first counts.
  std::optional<QString> Value(const QString& section, const QString& key) const;
  // A decimal integer, or hexadecimal after "0x" or "$"; nothing for a missing key and for a
  // value that is not wholly such a number or does not fit 32 bits.
  std::optional<int> IntValue(const QString& section, const QString& key) const;

  QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
  int ReadInteger(const QString& section, const QString& key, int fallback) const;
  // True for any integer other than 0.
  bool ReadBool(const QString& section, const QString& key, bool fallback) const;

  // Sets a key's value. A key that already holds the value keeps its line as written; a new
  // key goes after the last line of its section, a new section at the end of the file.
  // Line breaks in the value become blanks, since they would end the line.
  void WriteString(const QString& section, const QString& key, const QString& value);
  void WriteInteger(const QString& section, const QString& key, int value);
  void WriteBool(const QString& section, const QString& key, bool value);

  // Every key in the order of the file, with its section; of keys or sections given twice,
  // each one.
  struct TEntry {
    QString Section, Key, Value;
  };
  std::vector<TEntry> Entries() const;

  // Removes every key and comment of a section; the section keeps its place in the file, so
  // keys written afterwards go where the old ones were. A second section of the same name
  // goes entirely.
  void EraseSection(const QString& section);

private:
  struct TLine {
    enum TKind { Other, Section, Entry };
    TKind Kind = Other;
    QString Text; // as read or written, without the line end
    QString Name; // section name or key
    QString Value;
  };
  static TLine ParseLine(const QString& text);

  // The first line of a section's body and the end of that body (index of the next section
  // line or the line count); nothing when there is no such section.
  std::optional<std::pair<size_t, size_t>> SectionBody(const QString& section) const;
  const TLine* FindEntry(const QString& section, const QString& key) const;

  std::vector<TLine> Lines;
};
