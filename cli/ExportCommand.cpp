// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportCommand.h"

#include "CliTexts.h"
#include "DocumentFileIO.h"
#include "SvgExport.h"

namespace {
struct TExportOptions {
  QString In, Out;
  int Page = 0; // from 1; 0 for the document's current page
};

// Reads the arguments after the format; an empty result means they are fine.
QString ParseExportArguments(const QStringList& args, TExportOptions& options, int l) {
  QStringList positional;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == u"--page") {
      if (i + 1 >= args.size()) return UiText(txCliOptionValue, l, arg);
      const QString value = args[++i];
      bool ok = false;
      options.Page = value.toInt(&ok);
      if (!ok || options.Page < 1) return UiText(txCliBadPage, l, value);
    } else if (arg.startsWith(u"--")) {
      return UiText(txCliUnknownOption, l, arg);
    } else {
      positional << arg;
    }
  }
  if (positional.size() != 2) return UiText(txCliExportArguments, l);
  options.In = positional[0];
  options.Out = positional[1];
  return {};
}
} // namespace

int Export(const TCli& cli, const QStringList& arguments) {
  const int l = cli.Language;
  if (arguments.isEmpty()) return Usage(cli, UiText(txCliExportArguments, l));
  if (arguments.first().compare(u"svg", Qt::CaseInsensitive) != 0)
    return Usage(cli, UiText(txCliExportFormat, l, arguments.first()));
  TExportOptions options;
  if (const QString why = ParseExportArguments(arguments.mid(1), options, l); !why.isEmpty())
    return Usage(cli, why);
  TDocument document;
  if (const TFileError error = LoadDocumentFile(options.In, document, {}, l))
    return Report(cli, error, CliCannotRead);
  ReportNotes(cli, options.In, document.ReadNotes);
  const int pageCount = static_cast<int>(document.Pages.size());
  const int pageNumber = options.Page > 0 ? options.Page : document.CurrentPage + 1;
  if (pageNumber > pageCount)
    return Usage(
        cli, UiText(txCliNoSuchPage, l, QString::number(pageNumber), QString::number(pageCount)));
  QString why;
  if (ExportSvg(*document.Pages[pageNumber - 1], TExportArea::WholePage, OutputPath(options.Out),
                &why))
    return CliOk;
  return Report(cli, {TFileError::CannotWrite, options.Out, why}, CliCannotWrite);
}
