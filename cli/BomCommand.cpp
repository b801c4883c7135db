// SPDX-License-Identifier: GPL-3.0-or-later
#include "BomCommand.h"

#include "CliTexts.h"
#include "DocumentFileIO.h"
#include "DocumentModel.h"
#include "PageSelection.h"
#include "PartsListExport.h"
#include "PartsListLines.h"
#include "PartsListSource.h"
#include "PartsListTexts.h"
#include "TextExpansion.h"
#include "Windows1252.h"

#include <optional>

namespace {
// Pages holds the raw selection text; Bom parses it only after all arguments have been read.
struct TBomOptions {
  QString In;
  QString Pages; // empty: all pages
  bool Collect = false;
  QChar Separator = u';';
  bool Names = false;
};

// Returns an empty string when the arguments are fine, otherwise the message for Usage. Each
// option that takes a value consumes the next argument; any other argument starting with "--" is
// rejected, and exactly one positional argument, the input file, must remain.
QString ParseBomArguments(const QStringList& args, TBomOptions& options, int l) {
  QStringList positional;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == u"--pages" || arg == u"--separator") {
      if (i + 1 >= args.size()) return UiText(txCliOptionValue, l, arg);
      const QString value = args[++i];
      if (arg == u"--pages") {
        options.Pages = value;
      } else if (value == u"semicolon") {
        options.Separator = u';';
      } else if (value == u"tab") {
        options.Separator = u'\t';
      } else {
        return UiText(txCliBomBadSeparator, l, value);
      }
    } else if (arg == u"--collect") {
      options.Collect = true;
    } else if (arg == u"--names") {
      options.Names = true;
    } else if (arg.startsWith(u"--")) {
      return UiText(txCliUnknownOption, l, arg);
    } else {
      positional << arg;
    }
  }
  if (positional.size() != 1) return UiText(txCliBomArguments, l);
  options.In = positional[0];
  return {};
}

} // namespace

int Bom(const TCli& cli, const QStringList& arguments) {
  const int l = cli.Language;
  TBomOptions options;
  if (const QString why = ParseBomArguments(arguments, options, l); !why.isEmpty())
    return Usage(cli, why);
  std::optional<std::vector<int>> pages;
  if (!options.Pages.isEmpty()) {
    // ParsePageSelection returns zero-based indices, or nothing when it cannot read the text.
    pages = ParsePageSelection(options.Pages);
    if (!pages) return Usage(cli, UiText(txCliBomBadPages, l, options.Pages));
  }
  TDocument document;
  if (const TFileError error = TDocumentModel::LoadInto(document, options.In, l))
    return Report(cli, error, CliCannotRead);
  ReportNotes(cli, options.In, document.ReadNotes);
  // Kept alive until the function returns, so texts with variables take this document's values
  // while the list is built.
  const TDocumentTextExpansion expansion(document);
  const int pageCount = int(document.Pages.size());
  std::vector<int> chosen;
  if (pages) {
    for (const int page : *pages) {
      // Each index is checked against the page count. With 3 pages, index 4 is reported as page 5
      // of 3, and the command stops with a usage error.
      if (page >= pageCount)
        return Usage(
            cli, UiText(txCliNoSuchPage, l, QString::number(page + 1), QString::number(pageCount)));
      chosen.push_back(page);
    }
  } else {
    for (int page = 0; page < pageCount; ++page)
      chosen.push_back(page);
  }

  const TPartsListSource source = CollectPartsList(document, chosen);
  TPartsListOptions listOptions;
  listOptions.CollectValues = options.Collect;
  QStringList lines;
  // The list is first built as text lines, with a null QDateTime, then parsed back into fields.
  // CollectValues is set in both option sets so that building and parsing agree.
  for (const TPartsListLine& line : BuildPartsListLines(source, listOptions, l, QDateTime()))
    lines << line.Text;
  TPartsExportOptions exportOptions;
  exportOptions.CollectValues = options.Collect;
  exportOptions.FieldNames = options.Names;
  const QByteArray bytes =
      DelimitedPartsList(ParsePartsList(lines, exportOptions, l), options.Separator);
  // The delimited export comes as Windows-1252 bytes, which are decoded back to text before they
  // go to the stream.
  cli.Out << FromWindows1252(bytes);
  cli.Out.flush();
  return CliOk;
}
