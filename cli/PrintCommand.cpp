// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintCommand.h"

#include "CliTexts.h"
#include "DocumentFileIO.h"
#include "DocumentModel.h"
#include "PageSelection.h"
#include "PrintJob.h"
#include "PrintLayout.h"
#include "PrintTexts.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace {
// Percent unset means no free scale. One column and one row print each page on a single sheet;
// Overlap is in millimetres, from 0 to 20.
struct TPrintOptions {
  QString In, Out;
  QString Pages; // empty: all pages
  bool Fit = false;
  std::optional<int> Percent;
  std::optional<bool> Portrait; // unset: each page's own orientation
  int Columns = 1;
  int Rows = 1;
  int Overlap = 0;
};

// Reads a whole number from min to max.
std::optional<int> Number(const QString& text, int min, int max) {
  bool ok = false;
  const int value = text.toInt(&ok);
  // Text that is not a whole number is refused like a value out of range; "5" with the limits 10
  // to 400 gives no value.
  if (!ok || value < min || value > max) return std::nullopt;
  return value;
}

// Reads the arguments of print; an empty result means they are fine.
QString ParsePrintArguments(const QStringList& args, TPrintOptions& options, int l) {
  QStringList positional;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == u"--pages" || arg == u"--scale" || arg == u"--banner" || arg == u"--overlap") {
      if (i + 1 >= args.size()) return UiText(txCliOptionValue, l, arg);
      const QString value = args[++i];
      if (arg == u"--pages") {
        // The selection is checked here, so Print can later dereference the parse result without
        // checking again.
        if (!ParsePageSelection(value)) return UiText(txCliPrintPages, l, value);
        options.Pages = value;
      } else if (arg == u"--scale") {
        // The scale is a percentage from 10 to 400.
        options.Percent = Number(value, 10, 400);
        if (!options.Percent) return UiText(txCliBadScale, l, value);
      } else if (arg == u"--overlap") {
        const std::optional<int> mm = Number(value, 0, 20);
        if (!mm) return UiText(txCliBadOverlap, l, value);
        options.Overlap = *mm;
      } else {
        // The banner value is columns, an x in either case, then rows, each from 1 to 6; "3x2"
        // gives three columns and two rows, while "7x1" is refused.
        static const QRegularExpression banner(QStringLiteral("^([1-6])[xX]([1-6])$"));
        const QRegularExpressionMatch match = banner.match(value);
        if (!match.hasMatch()) return UiText(txCliBadBanner, l, value);
        options.Columns = match.captured(1).toInt();
        options.Rows = match.captured(2).toInt();
      }
    } else if (arg == u"--fit") {
      options.Fit = true;
    } else if (arg == u"--landscape" || arg == u"--portrait") {
      const bool portrait = arg == u"--portrait";
      // Repeating the same orientation is allowed; only giving both "--landscape" and "--portrait"
      // is an error.
      if (options.Portrait && *options.Portrait != portrait)
        return UiText(txCliOptionsExclusive, l, QStringLiteral("--landscape"),
                      QStringLiteral("--portrait"));
      options.Portrait = portrait;
    } else if (arg.startsWith(u"--")) {
      return UiText(txCliUnknownOption, l, arg);
    } else {
      positional << arg;
    }
  }
  // Checked after the loop, so "--fit" and "--scale" conflict in either order.
  if (options.Fit && options.Percent)
    return UiText(txCliOptionsExclusive, l, QStringLiteral("--fit"), QStringLiteral("--scale"));
  if (positional.size() != 2) return UiText(txCliPrintArguments, l);
  options.In = positional[0];
  options.Out = positional[1];
  return {};
}

// A page's settings as the options give them, laid out on the PDF paper.
TPrintSettings PageSettings(const TPrintOptions& options, const TPageData& page,
                            const TPdfOptions& pdf) {
  TPrintSettings settings;
  // Without an orientation option, each page keeps its own, where any non-zero Portrait means
  // portrait.
  settings.Portrait = options.Portrait.value_or(page.Portrait != 0);
  settings.BannerColumns = options.Columns;
  settings.BannerRows = options.Rows;
  settings.Overlap = options.Overlap;
  if (options.Percent) {
    settings.FreeScale = true;
    settings.Percent = *options.Percent;
  }
  if (options.Fit) {
    // Fitting uses a copy of the PDF layout turned to this page's orientation. A page with no
    // drawing box keeps its settings unfitted.
    QPageLayout layout = pdf.Layout;
    layout.setOrientation(settings.Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    if (const std::optional<TFloatRect> box = DrawingBox(page))
      FitToPage(settings, MetricsOf(layout, pdf.Resolution), *box);
  }
  return settings;
}
} // namespace

int Print(const TCli& cli, const QStringList& arguments) {
  const int l = cli.Language;
  TPrintOptions options;
  if (const QString why = ParsePrintArguments(arguments, options, l); !why.isEmpty())
    return Usage(cli, why);
  TDocument document;
  // Dimensions measure with the scale of the page they lie on.
  TDocumentReadOptions read;
  // The same scale context as DrawingReadOptions: dimensions read the Scale of their own page.
  read.ContextForPage = [](TPageData& page) {
    TElementReadContext context;
    context.OnGetScale = [&page] { return page.Scale; };
    return context;
  };
  if (const TFileError error = TDocumentModel::LoadInto(document, options.In, l, read))
    return Report(cli, error, CliCannotRead);
  const int pageCount = int(document.Pages.size());
  std::vector<int> chosen;
  if (options.Pages.isEmpty()) {
    for (int page = 0; page < pageCount; ++page)
      chosen.push_back(page);
  } else {
    chosen = *ParsePageSelection(options.Pages);
    // Only the last chosen index is compared with the page count; with 3 pages, a selection ending
    // in index 3 is reported as page 4 of 3.
    if (!chosen.empty() && chosen.back() >= pageCount)
      return Usage(cli, UiText(txCliNoSuchPage, l, QString::number(chosen.back() + 1),
                               QString::number(pageCount)));
  }

  TPdfOptions pdf = DefaultPdfOptions();
  pdf.Title = UiText(txPrintJobTitle, l, QFileInfo(options.In).absoluteFilePath());
  std::vector<TPrintPage> pages;
  for (const int index : chosen) {
    const TPageData& page = *document.Pages[index];
    // Each chosen page keeps a pointer into the document, which stays alive until the PDF is
    // written below.
    pages.push_back({&page, PageSettings(options, page, pdf), {}});
  }
  QString why;
  // Any outcome other than Printed is reported as a failure to write the output file.
  if (PrintToPdfFile(options.Out, pages, pdf, {}, &why) == TPrintOutcome::Printed) return CliOk;
  return Report(cli, {TFileError::CannotWrite, options.Out, why}, CliCannotWrite);
}
