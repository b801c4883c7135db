// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportCommand.h"

#include "CliTexts.h"
#include "DocumentFileIO.h"
#include "DocumentModel.h"
#include "ExportTexts.h"
#include "PictureExport.h"
#include "TextExpansion.h"

namespace {
// The command line reaches further than the dialog's track bar, for print shops.
constexpr int MaxCliDpi = 1200;

// Page 0 stands for the document's current page; Export sets Settings' type before the options are
// parsed.
struct TExportOptions {
  QString In, Out;
  int Page = 0; // from 1; 0 for the document's current page
  TExportSettings Settings;
};

// Reads the arguments after the format; an empty result means they are fine.
QString ParseExportArguments(const QStringList& args, TExportOptions& options, int l) {
  QStringList positional;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == u"--page" || arg == u"--area" || arg == u"--dpi") {
      if (i + 1 >= args.size()) return UiText(txCliOptionValue, l, arg);
      const QString value = args[++i];
      bool ok = false;
      if (arg == u"--page") {
        options.Page = value.toInt(&ok);
        // The page must be a whole number of at least 1; the upper bound is checked only once the
        // document is loaded and its page count is known.
        if (!ok || options.Page < 1) return UiText(txCliBadPage, l, value);
      } else if (arg == u"--area") {
        if (value == u"page")
          options.Settings.Area = TExportArea::WholePage;
        else if (value == u"elements")
          options.Settings.Area = TExportArea::AllElements;
        else
          return UiText(txCliExportArea, l, value);
      } else {
        options.Settings.Dpi = value.toInt(&ok);
        // The resolution must lie from MinExportDpi to MaxCliDpi; for example, 1500 is refused.
        if (!ok || options.Settings.Dpi < MinExportDpi || options.Settings.Dpi > MaxCliDpi)
          return UiText(txCliExportDpi, l, value);
      }
    } else if (arg == u"--bw") {
      // This check relies on the type having been set before parsing; for a type without a colour
      // choice, "--bw" is an error and not ignored.
      if (!OffersColorChoice(options.Settings.Type)) return UiText(txCliExportBlackWhite, l);
      options.Settings.Colored = false;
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
  const std::optional<TExportFileType> type = ExportFileTypeNamed(arguments.first());
  if (!type) return Usage(cli, UiText(txCliExportFormat, l, arguments.first()));
  TExportOptions options;
  // In colour unless --bw asks otherwise.
  options.Settings = WithType(options.Settings, *type);
  options.Settings.Colored = true;
  if (const QString why = ParseExportArguments(arguments.mid(1), options, l); !why.isEmpty())
    return Usage(cli, why);
  TDocument document;
  if (const TFileError error =
          TDocumentModel::LoadInto(document, options.In, l, DrawingReadOptions()))
    return Report(cli, error, CliCannotRead);
  ReportNotes(cli, options.In, document.ReadNotes);
  const TDocumentTextExpansion expansion(document);
  const int pageCount = static_cast<int>(document.Pages.size());
  // The result is one-based. Without "--page", a document whose CurrentPage is 2 exports page 3.
  const int pageNumber = options.Page > 0 ? options.Page : document.CurrentPage + 1;
  if (pageNumber > pageCount)
    return Usage(
        cli, UiText(txCliNoSuchPage, l, QString::number(pageNumber), QString::number(pageCount)));
  TPageData& page = *document.Pages[pageNumber - 1];
  // With the area "elements", a page without elements leaves nothing to export, so the command
  // stops with CliCannotRead.
  if (options.Settings.Area == TExportArea::AllElements && page.Elements.empty()) {
    cli.Err << "velto-cli: " << UiText(txCliExportNoElements, l, QString::number(pageNumber))
            << "\n";
    return CliCannotRead;
  }
  QString why;
  if (ExportPicture(page, options.Settings, OutputPath(options.Out), l, &why)) return CliOk;
  // The message names the output as given, so "-" appears instead of /dev/stdout.
  return Report(cli, {TFileError::CannotWrite, options.Out, why}, CliCannotWrite);
}
