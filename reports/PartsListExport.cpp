// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartsListExport.h"

#include "PartsListTexts.h"
#include "Windows1252.h"

#include <algorithm>

namespace {
// Identifier lists and values are cut to what a component can hold, comments to what fits a
// line.
constexpr int MaxValueChars = 200;
constexpr int MaxRestChars = 250;

// Strips every character up to U+0020 from both ends, which covers blanks, tabs and line-end
// characters. For example, "\t R1 \r" becomes "R1".
QString TrimmedBlankOrControl(const QString& text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && text[begin].unicode() <= 0x20)
    ++begin;
  while (end > begin && text[end - 1].unicode() <= 0x20)
    --end;
  return text.mid(begin, end - begin);
}

// Everything in front of the blank or tab that stands before the "=".
QString IdentifierPart(const QString& line, qsizetype equals) {
  // Drops the one character in front of the "=", and max keeps the count from going negative when
  // "=" stands first. In "R1 R2 = 3 x 10k" the "=" is at 6, so left(5) gives "R1 R2".
  return line.left(std::max<qsizetype>(0, equals - 1));
}

TPartsRow CollectedRow(const QString& kept, const QString& line, qsizetype equals) {
  TPartsRow row;
  // Lines without "=" gathered before this one are put in front, so an identifier list wrapped
  // over several lines is read as one.
  row[0] = TrimmedBlankOrControl(kept + IdentifierPart(line, equals));
  qsizetype start = line.indexOf(u"= ", equals);
  // The value starts after "= " when a blank follows the "=", otherwise right after the "=". With
  // "=" at 6 and a blank at 7, the value starts at 8.
  start = start == equals ? equals + 2 : equals + 1;
  // " x " splits the number from the value: "3 x 10k" gives "3" and "10k". Without it, the whole
  // rest goes to the number column.
  const qsizetype times = line.indexOf(u" x ", start);
  if (times < 0) {
    row[1] = line.mid(start);
  } else {
    row[1] = line.mid(start, times - start);
    row[2] = line.mid(times + 3).left(MaxValueChars);
  }
  return row;
}

TPartsRow SingleRow(const QString& line, qsizetype equals) {
  TPartsRow row;
  row[0] = TrimmedBlankOrControl(IdentifierPart(line, equals));
  // The rest is cut to MaxRestChars before trimming. The text before the first "(" is the value,
  // and the text up to the next ")" is the comment: "10k (metal film)" gives "10k" and "metal
  // film". Without a ")", the whole rest is the value.
  const QString rest = TrimmedBlankOrControl(line.mid(equals + 1).left(MaxRestChars));
  const qsizetype open = rest.indexOf(u'(');
  const qsizetype close = open >= 0 ? rest.indexOf(u')', open + 1) : -1;
  if (close < 0) {
    row[1] = rest;
  } else {
    row[1] = TrimmedBlankOrControl(rest.left(open));
    row[2] = TrimmedBlankOrControl(rest.mid(open + 1, close - open - 1));
  }
  return row;
}
} // namespace

TPartsRow PartsFieldNames(bool collectValues, int language) {
  // The column order depends on the mode: identifier, number and value with collected values;
  // otherwise identifier, value and comment.
  if (collectValues)
    return {UiText(txPartsFieldIdentifier, language), UiText(txPartsFieldNumber, language),
            UiText(txPartsFieldValue, language)};
  return {UiText(txPartsFieldIdentifier, language), UiText(txPartsFieldValue, language),
          UiText(txPartsFieldComment, language)};
}

std::vector<TPartsRow> ParsePartsList(const QStringList& lines, const TPartsExportOptions& options,
                                      int language) {
  std::vector<TPartsRow> rows;
  rows.push_back(PartsFieldNames(options.CollectValues, language));
  // Row 0 is always the heading and is never exported. A copy of it becomes the first exported row
  // when field names are wanted.
  if (options.FieldNames) rows.push_back(rows.front());
  rows.emplace_back(); // the row being filled

  // Before the components stand the title and the first group's blank line, with file data
  // also an empty line, the date, the file and one line per page.
  const qsizetype first = options.FileData ? 5 + std::max(0, options.PageCount) : 2;
  QString kept;
  for (qsizetype i = first; i < lines.size(); ++i) {
    const QString line = TrimmedBlankOrControl(lines[i]);
    if (line.isEmpty()) {
      // The open row stays empty as the blank row, and a new row is opened for the next component.
      if (options.EmptyLines) rows.emplace_back();
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) {
      // Without collected values, lines lacking "=" are dropped.
      if (options.CollectValues) kept += line;
      continue;
    }
    rows.back() =
        options.CollectValues ? CollectedRow(kept, line, equals) : SingleRow(line, equals);
    kept.clear();
    rows.emplace_back();
  }
  // The row left open after the last line is dropped when more than two rows exist and its
  // identifier is empty.
  if (rows.size() > 2 && rows.back()[0].isEmpty()) rows.pop_back();
  return rows;
}

QString DelimitedCell(const QString& cell, QChar separator) {
  if (!cell.contains(separator) && !cell.contains(u'"') && !cell.contains(u'\n') &&
      !cell.contains(u'\r'))
    return cell;
  QString quoted = cell;
  // Quotes inside a cell are doubled and the cell is wrapped in quotes: 10" x becomes "10"" x".
  quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return QChar(u'"') + quoted + QChar(u'"');
}

QByteArray DelimitedPartsList(const std::vector<TPartsRow>& rows, QChar separator) {
  QStringList lines;
  // Starting at 1 skips the heading row.
  for (size_t i = 1; i < rows.size(); ++i) {
    const TPartsRow& row = rows[i];
    lines << DelimitedCell(row[0], separator) + separator + DelimitedCell(row[1], separator) +
                 separator + DelimitedCell(row[2], separator);
  }
  return ToWindows1252Lines(lines);
}
