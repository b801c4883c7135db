// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartsListSupport.h"

#include "PartsListExport.h"
#include "PartsListLines.h"
#include "PartsListSource.h"
#include "Windows1252.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Builds a one-page document from the rows and returns the English list text. It has no file data
// and no quantity order, and values are collected or listed one by one as collect says.
QStringList LinesOf(const std::vector<TPartRow>& parts, bool collect) {
  const auto document = MakePartsDocument({parts});
  const TPartsListSource source = CollectPartsList(*document, AllPages(*document));
  QStringList lines;
  for (const TPartsListLine& line : BuildPartsListLines(source, {false, collect, false}, 1, {}))
    lines << line.Text;
  return lines;
}

// Reads the list text back with the options and writes it as delimited rows with the separator. It
// then decodes the Windows-1252 bytes so tests compare plain strings.
QString Export(const QStringList& lines, TPartsExportOptions options, QChar separator = u';') {
  return FromWindows1252(DelimitedPartsList(ParsePartsList(lines, options, 1), separator));
}

// Reads delimited text the way spreadsheets do: fields in double quotes may hold the
// separator, quotes doubled and line breaks.
std::vector<QStringList> ReadCsv(const QString& text, QChar separator) {
  // rows starts with one open row. quoted is true inside double quotes, and wasQuoted keeps a
  // second quote from opening again in the same field.
  std::vector<QStringList> rows(1);
  QString field;
  bool quoted = false, wasQuoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      // Inside quotes, a doubled quote stands for one quote character.
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
        field += c;
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"' && field.isEmpty() && !wasQuoted) {
      quoted = wasQuoted = true;
    } else if (c == separator) {
      rows.back() << field;
      field.clear();
      wasQuoted = false;
    } else if (c == u'\r') {
      continue;
    } else if (c == u'\n') {
      rows.back() << field;
      field.clear();
      wasQuoted = false;
      rows.emplace_back();
    } else {
      field += c;
    }
  }
  // A final line break leaves an empty row behind, which is removed here.
  if (rows.back().isEmpty()) rows.pop_back();
  return rows;
}

// Collect is used both to build the list text and to read it back; Expected is the exact delimited
// output.
struct ExportCase {
  const char* Name;
  std::vector<TPartRow> Parts;
  bool Collect;
  bool FieldNames;
  bool EmptyLines;
  QString Expected;
};

class PartsListExport : public ::testing::TestWithParam<ExportCase> {};

TEST_P(PartsListExport, WritesTheRowsOfTheListText) {
  const ExportCase& c = GetParam();
  TPartsExportOptions options;
  options.CollectValues = c.Collect;
  options.FieldNames = c.FieldNames;
  options.EmptyLines = c.EmptyLines;
  EXPECT_EQ(Export(LinesOf(c.Parts, c.Collect), options), c.Expected);
}

// Collected rows give identifiers, count and value, and eight identifiers broken over two lines of
// list text come out joined in one cell. A trailing bracketed part of a value becomes the comment
// column, and EmptyLines puts an all-empty row between groups. A value holding the separator or a
// quote is put in quotes, with inner quotes doubled.
INSTANTIATE_TEST_SUITE_P(
    Table, PartsListExport,
    ::testing::Values(ExportCase{"CollectedWithFieldNames",
                                 {{"R5", "10k"}, {"C1", "100n"}, {"R1", "10k"}, {"R2", "10k"}},
                                 true,
                                 true,
                                 false,
                                 "Identifier;Number;Value\r\nC1;1;100n\r\nR1,R2,R5;3;10k\r\n"},
                      ExportCase{"BrokenIdentifierListJoinedAgain",
                                 {{"R1", "1k"},
                                  {"R2", "1k"},
                                  {"R3", "1k"},
                                  {"R4", "1k"},
                                  {"R5", "1k"},
                                  {"R6", "1k"},
                                  {"R7", "1k"},
                                  {"R8", "1k"},
                                  {"R9", "2k"}},
                                 true,
                                 false,
                                 false,
                                 "R9;1;2k\r\nR1,R2,R3,R4,R5,R6,R7,R8;8;1k\r\n"},
                      ExportCase{"SingleWithComment",
                                 {{"R1", "10k", true, "1 %"}, {"R2", "4k7"}},
                                 false,
                                 true,
                                 false,
                                 "Identifier;Value;Comment\r\nR1;10k;1 %\r\nR2;4k7;\r\n"},
                      ExportCase{"ValueWithParenthesesPutsThemInTheComment",
                                 {{"T1", "BC547 (NPN)"}},
                                 false,
                                 false,
                                 false,
                                 "T1;BC547;NPN\r\n"},
                      ExportCase{"GroupsSeparatedByEmptyRows",
                                 {{"R1", "1k"}, {"C1", "1n"}},
                                 false,
                                 false,
                                 true,
                                 "C1;1n;\r\n;;\r\nR1;1k;\r\n"},
                      ExportCase{"ValueHoldingTheSeparatorIsQuoted",
                                 {{"X1", "Stecker; 4-polig"}, {"X2", "sagt \"ja\""}},
                                 false,
                                 false,
                                 false,
                                 "X1;\"Stecker; 4-polig\";\r\nX2;\"sagt \"\"ja\"\"\";\r\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

// With a tab separator and no header, every row, the empty separator rows included, has exactly
// three columns, whether values are collected or not.
TEST(PartsListExport, TabsWithoutFieldNamesGiveTwoTabsPerLine) {
  for (const bool collect : {false, true}) {
    const QStringList lines = LinesOf({{"R1", "10k", true, "1 %"},
                                       {"R2", "10k"},
                                       {"C1", "1n"},
                                       {"T1", "BC547 (NPN)"},
                                       {"R3", "10k"},
                                       {"R4", "10k"},
                                       {"R5", "10k"},
                                       {"R6", "10k"},
                                       {"R7", "10k"}},
                                      collect);
    TPartsExportOptions options;
    options.CollectValues = collect;
    options.EmptyLines = true;
    const QString text = Export(lines, options, u'\t');
    ASSERT_TRUE(text.endsWith("\r\n"));
    // chopped(2) drops the last CR LF, so split gives no empty final line.
    for (const QString& line : text.chopped(2).split("\r\n"))
      EXPECT_EQ(line.count(u'\t'), 2) << line.toStdString();
  }
}

// The value holds the separator, a comma, a non-ASCII character and quotes. Read back as a
// spreadsheet would read it, it must stay whole in one cell, with Hutschiene in the comment
// column.
TEST(PartsListExport, AValueWithASemicolonReadsBackAsOneCell) {
  const QString value = "Klemme; 2,5 mm² \"grün\"";
  for (const QChar separator : {QChar(u';'), QChar(u'\t')}) {
    TPartsExportOptions options;
    options.FieldNames = true;
    const QString text = Export(LinesOf({{"X1", value + " (Hutschiene)"}, {"X2", "frei"}}, false),
                                options, separator);
    const std::vector<QStringList> rows = ReadCsv(text, separator);
    // The header plus one row per part.
    ASSERT_EQ(rows.size(), 3u) << text.toStdString();
    EXPECT_EQ(rows[1], (QStringList{"X1", value, "Hutschiene"}));
    EXPECT_EQ(rows[2], (QStringList{"X2", "frei", ""}));
  }
}

// With FileData and PageCount 2, the title, blank line, date, file and two page lines are passed
// over as the head. Spaces around a line are trimmed, and "R1,R2," continues into the next line,
// giving R1,R2,R3.
TEST(PartsListExport, ReadsTheTextAsTheUserEditedIt) {
  // After the file data of two pages; a line without "=" starts the next identifier list.
  const QStringList collected{"Component list", "",  "Date:\tx", "File:\ty",         "Page:\t\"1\"",
                              "Page:\t\"2\"",   " ", "R1,R2,",   "  R3\t= 3 x 1k  ", "junk",
                              "C1\t= 1 x 1n"};
  TPartsExportOptions options;
  options.CollectValues = true;
  options.FileData = true;
  options.PageCount = 2;
  // "junk" has no "=", so it starts the next identifier list and is joined to C1.
  EXPECT_EQ(Export(collected, options), "R1,R2,R3;3;1k\r\njunkC1;1;1n\r\n");

  // Without collecting, "a note" gives no row. "1k (x" keeps its unclosed bracket in the value,
  // and from "2k ) (y)" only the last bracketed part becomes the comment.
  const QStringList single{"Component list", " ", "a note", "R1\t= 1k (x", "R2\t= 2k ) (y)"};
  EXPECT_EQ(Export(single, {}), "R1;1k (x;\r\nR2;2k );y\r\n");
}

TEST(PartsListExport, AnEmptyListKeepsItsOneEmptyRow) {
  // A list holding only the title gives one empty row; with field names it gives the header alone.
  EXPECT_EQ(Export({"Component list"}, {}), ";;\r\n");
  TPartsExportOptions names;
  names.FieldNames = true;
  EXPECT_EQ(Export({"Component list"}, names), "Identifier;Value;Comment\r\n");
}
} // namespace
