// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenumberCommand.h"

#include "CliTexts.h"
#include "DocumentFileIO.h"
#include "DocumentModel.h"
#include "NumberingTexts.h"
#include "Renumbering.h"
#include "TextExpansion.h"

#include <algorithm>

namespace {
// The renumber options; Settings keeps its own defaults unless --sort or --grid is given.
struct TRenumberOptions {
  QString In, Out;
  std::vector<int> Pages; // from 1; empty for all
  TRenumberSettings Settings;
};

// Splits on commas and trims each part: "1, 3" gives 1 and 3. An empty value or an empty part such
// as "1,,3" fails; duplicates are kept. Pages are appended, so repeated --pages options add up.
bool ParsePages(const QString& value, std::vector<int>& pages) {
  for (const QString& part : value.split(u',')) {
    bool ok = false;
    const int page = part.trimmed().toInt(&ok);
    if (!ok || page < 1) return false;
    pages.push_back(page);
  }
  return true;
}

// Reads the arguments of renumber; an empty result means they are fine.
QString ParseRenumberArguments(const QStringList& args, TRenumberOptions& options, int l) {
  QStringList positional;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    // All three options take the next argument as their value, which is skipped as a positional.
    if (arg == u"--pages" || arg == u"--sort" || arg == u"--grid") {
      if (i + 1 >= args.size()) return UiText(txCliOptionValue, l, arg);
      const QString value = args[++i];
      if (arg == u"--pages") {
        if (!ParsePages(value, options.Pages)) return UiText(txCliBadPages, l, value);
      } else if (arg == u"--sort") {
        // The sort names are matched exactly, case included.
        if (value == u"none")
          options.Settings.Sort = TRenumberSort::None;
        else if (value == u"columns")
          options.Settings.Sort = TRenumberSort::Columns;
        else if (value == u"rows")
          options.Settings.Sort = TRenumberSort::Rows;
        else
          return UiText(txCliBadSort, l, value);
      } else {
        bool ok = false;
        const int mm = value.toInt(&ok);
        if (!ok || mm < RenumberGridMinMm || mm > RenumberGridMaxMm)
          return UiText(txCliBadGrid, l, value);
        // The grid is stored as ten times the millimetres given: --grid 5 gives 50.
        options.Settings.Grid = mm * 10;
      }
    } else if (arg.startsWith(u"--")) {
      return UiText(txCliUnknownOption, l, arg);
    } else {
      positional << arg;
    }
  }
  if (positional.size() != 2) return UiText(txCliRenumberArguments, l);
  options.In = positional[0];
  options.Out = positional[1];
  return {};
}
} // namespace

// Parses, loads, turns the page list into 0-based indices, renumbers, saves and reports how many
// were numbered.
int Renumber(const TCli& cli, const QStringList& arguments) {
  const int l = cli.Language;
  TRenumberOptions options;
  if (const QString why = ParseRenumberArguments(arguments, options, l); !why.isEmpty())
    return Usage(cli, why);
  TDocument document;
  if (const TFileError error = TDocumentModel::LoadInto(document, options.In, l))
    return Report(cli, error, CliCannotRead);
  ReportNotes(cli, options.In, document.ReadNotes);
  const TDocumentTextExpansion expansion(document);
  const int pageCount = static_cast<int>(document.Pages.size());
  std::vector<int> pages;
  // ParsePages already refused pages below 1, so only the upper bound is checked; the list keeps
  // its order and duplicates as given.
  for (const int page : options.Pages) {
    if (page > pageCount)
      return Usage(cli,
                   UiText(txCliNoSuchPage, l, QString::number(page), QString::number(pageCount)));
    pages.push_back(page - 1);
  }
  // With no --pages, every page is taken in document order.
  if (options.Pages.empty())
    for (int i = 0; i < pageCount; ++i)
      pages.push_back(i);
  // The count returned is only used for the message after a successful save.
  const int numbered = RenumberDocument(document, pages, options.Settings);
  if (const TFileError error =
          SaveDocumentFile(OutputPath(options.Out), document, TFileVariant::Document, false))
    return Report(cli, error, CliCannotWrite);
  // A document written to standard output must not be followed by text there.
  (options.Out == u"-" ? cli.Err : cli.Out)
      << UiText(txCliRenumbered, l, QString::number(numbered)) << "\n";
  return CliOk;
}
