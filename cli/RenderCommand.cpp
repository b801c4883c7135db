// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderCommand.h"

#include "CliTexts.h"
#include "DocumentFileIO.h"
#include "DocumentModel.h"
#include "EditorSettings.h"
#include "PagePainter.h"
#include "SafeFileWriter.h"
#include "TextExpansion.h"
#include "ViewState.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {
// The zoom range of the page view.
constexpr double MinZoom = 0.05;
// Zoom multiplies ten pixels per page unit: a page 297 units wide at zoom 2 becomes 5940 pixels
// wide.
constexpr double MaxZoom = 30;
// Larger pictures would take more memory than a command-line tool should ask for.
constexpr int64_t MaxRenderPixels = 64 * 1024 * 1024;

// The render options as read from the command line; fields not given keep these defaults.
struct TRenderOptions {
  QString In, Out;
  int Page = 0; // from 1; 0 for the document's current page
  double Zoom = 1;
  bool Grid = false;
};

// Reads the arguments of render; an empty result means they are fine.
QString ParseRenderArguments(const QStringList& args, TRenderOptions& options, int l) {
  QStringList positional;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    // Both options take the next argument as their value; advancing i here keeps that value from
    // being counted as a positional argument.
    if (arg == u"--page" || arg == u"--zoom") {
      if (i + 1 >= args.size()) return UiText(txCliOptionValue, l, arg);
      const QString value = args[++i];
      bool ok = false;
      if (arg == u"--page") {
        options.Page = value.toInt(&ok);
        if (!ok || options.Page < 1) return UiText(txCliBadPage, l, value);
      } else {
        options.Zoom = value.toDouble(&ok);
        // Written as a negated range test so that a NaN value, for which every comparison is
        // false, is rejected too.
        if (!ok || !(options.Zoom >= MinZoom && options.Zoom <= MaxZoom))
          return UiText(txCliBadZoom, l, value);
      }
    } else if (arg == u"--grid") {
      options.Grid = true;
    } else if (arg.startsWith(u"--")) {
      return UiText(txCliUnknownOption, l, arg);
    } else {
      positional << arg;
    }
  }
  // Exactly an input and an output are required; any more or fewer stray words give the usage
  // text.
  if (positional.size() != 2) return UiText(txCliRenderArguments, l);
  options.In = positional[0];
  options.Out = positional[1];
  return {};
}
} // namespace

// Parses the arguments, loads the document, picks the page, sizes the picture from page size and
// zoom, paints it and writes a PNG. Argument problems return through Usage, load failures as
// CliCannotRead.
int Render(const TCli& cli, const QStringList& arguments) {
  const int l = cli.Language;
  TRenderOptions options;
  if (const QString why = ParseRenderArguments(arguments, options, l); !why.isEmpty())
    return Usage(cli, why);
  TDocument document;
  if (const TFileError error =
          TDocumentModel::LoadInto(document, options.In, l, DrawingReadOptions()))
    return Report(cli, error, CliCannotRead);
  // Reading notes are reported before the page check, so they appear even when the page number is
  // then rejected.
  ReportNotes(cli, options.In, document.ReadNotes);
  // Held until the function returns, so it spans the painting below.
  const TDocumentTextExpansion expansion(document);
  const int pageCount = static_cast<int>(document.Pages.size());
  // The parser ensures Page is 0 or at least 1, so only the upper bound needs checking below; with
  // no --page and CurrentPage 0, page 1 is drawn. An empty document has pageCount 0 and fails
  // every page.
  const int pageNumber = options.Page > 0 ? options.Page : document.CurrentPage + 1;
  if (pageNumber > pageCount)
    return Usage(
        cli, UiText(txCliNoSuchPage, l, QString::number(pageNumber), QString::number(pageCount)));
  const TPageData& page = *document.Pages[pageNumber - 1];
  const double width = std::round(page.Width * 10.0 * options.Zoom);
  const double height = std::round(page.Height * 10.0 * options.Zoom);
  // The negated test also stops NaN; a side under half a pixel rounds to 0 and is refused.
  if (!(width >= 1 && height >= 1)) {
    cli.Err << "velto-cli: " << UiText(txCliPageNoArea, l, QString::number(pageNumber)) << "\n";
    return CliCannotRead;
  }
  // Computed in double so the product cannot overflow; 8192 x 8192 equals the limit exactly and
  // still passes.
  if (width * height > double(MaxRenderPixels))
    return Usage(cli, UiText(txCliPageTooLarge, l, QString::number(pageNumber),
                             QString::number(width), QString::number(height)));
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  // A null image means the memory could not be had; it is reported as a failure to write the
  // output.
  if (image.isNull())
    return Report(cli, {TFileError::CannotWrite, options.Out, {}}, CliCannotWrite);
  image.fill(Qt::white);
  {
    // The page painter of the canvas, at the zoom asked for, on white paper.
    TViewStateScope scope(View());
    QPainter canvas(&image);
    const TPagePainter painter(page, EditorSettings());
    TPagePaintOptions paint;
    paint.Mapping = TPageMapping::Uniform(options.Zoom);
    paint.Clip = image.rect();
    // The grid goes down first so the page content is drawn over it.
    if (options.Grid) painter.PaintGrid(canvas, paint);
    painter.PaintOnCanvas(canvas, paint.Mapping, false, false);
  }
  return WritePng(cli, image, OutputPath(options.Out));
}
