// SPDX-License-Identifier: GPL-3.0-or-later
#include "BomCommand.h"

#include "CliTexts.h"
#include "DocumentFileIO.h"
#include "PartsListExport.h"
#include "PartsListLines.h"
#include "PartsListSource.h"
#include "PartsListTexts.h"
#include "Windows1252.h"

#include <optional>
#include <set>

namespace {
struct TBomOptions {
  QString In;
  QString Pages; // empty: all pages
  bool Collect = false;
  QChar Separator = u';';
  bool Names = false;
};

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

// "1,3-5" as page indices from 0; nothing when the list is not made of numbers from 1 on.
std::optional<std::set<int>> ParsePageList(const QString& list) {
  std::set<int> pages;
  for (const QString& part : list.split(u',')) {
    const QStringList ends = part.trimmed().split(u'-');
    if (ends.size() > 2) return std::nullopt;
    bool okFirst = false, okLast = false;
    const int first = ends.front().toInt(&okFirst);
    const int last = ends.back().toInt(&okLast);
    if (!okFirst || !okLast || first < 1 || last < first) return std::nullopt;
    // A range is checked against the document later; this bounds the work for absurd ones.
    if (last - first > 100000) return std::nullopt;
    for (int page = first; page <= last; ++page)
      pages.insert(page - 1);
  }
  return pages;
}
} // namespace

int Bom(const TCli& cli, const QStringList& arguments) {
  const int l = cli.Language;
  TBomOptions options;
  if (const QString why = ParseBomArguments(arguments, options, l); !why.isEmpty())
    return Usage(cli, why);
  std::optional<std::set<int>> pages;
  if (!options.Pages.isEmpty()) {
    pages = ParsePageList(options.Pages);
    if (!pages) return Usage(cli, UiText(txCliBomBadPages, l, options.Pages));
  }
  TDocument document;
  if (const TFileError error = LoadDocumentFile(options.In, document, {}, l))
    return Report(cli, error, CliCannotRead);
  ReportNotes(cli, options.In, document.ReadNotes);
  const int pageCount = int(document.Pages.size());
  std::vector<int> chosen;
  if (pages) {
    for (const int page : *pages) {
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
  for (const TPartsListLine& line : BuildPartsListLines(source, listOptions, l, QDateTime()))
    lines << line.Text;
  TPartsExportOptions exportOptions;
  exportOptions.CollectValues = options.Collect;
  exportOptions.FieldNames = options.Names;
  const QByteArray bytes =
      DelimitedPartsList(ParsePartsList(lines, exportOptions, l), options.Separator);
  cli.Out << FromWindows1252(bytes);
  cli.Out.flush();
  return CliOk;
}
