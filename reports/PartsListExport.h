// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>
#include <array>
#include <vector>

// How the text of a list is read back into columns: the options the list was built with and
// the two of the export dialog.
struct TPartsExportOptions {
  bool CollectValues = false;
  bool FileData = false;
  int PageCount = 0; // pages listed in the file data
  bool FieldNames = false;
  bool EmptyLines = false;
};

using TPartsRow = std::array<QString, 3>;

// The field names of the three columns in a language.
TPartsRow PartsFieldNames(bool collectValues, int language);

// Reads the lines of a list into rows of three cells; the first row holds the field names,
// as the heading of the preview, and is not part of the export. Lines that do not follow the
// list's pattern are skipped, or with collected values taken as the front part of the next
// identifier list, so that text the user edited still exports as far as it can be read.
std::vector<TPartsRow> ParsePartsList(const QStringList& lines, const TPartsExportOptions& options,
                                      int language);

// The rows after the heading as lines of three separated cells, CR LF after each, in
// Windows-1252. A cell holding the separator, a double quote or a line break is quoted the way
// spreadsheets read it; every other cell is written as it stands.
QByteArray DelimitedPartsList(const std::vector<TPartsRow>& rows, QChar separator);
QString DelimitedCell(const QString& cell, QChar separator);
