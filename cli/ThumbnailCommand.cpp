// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThumbnailCommand.h"

#include "CliTexts.h"
#include "DesktopTexts.h"
#include "DocumentModel.h"
#include "EditorSettings.h"
#include "PagePainter.h"
#include "VeltoVersion.h"
#include "ViewState.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// The desktop asks for 128, 256, 512 or 1024; anything larger is no longer a thumbnail.
constexpr int MaxThumbnailSize = 4096;
constexpr int DefaultThumbnailSize = 128;

struct TThumbnailOptions {
  QString In, Out;
  int Size = DefaultThumbnailSize;
};

// Reads the arguments of thumbnail; an empty result means they are fine.
QString ParseThumbnailArguments(const QStringList& args, TThumbnailOptions& options, int l) {
  QStringList positional;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == u"--size") {
      if (i + 1 >= args.size()) return UiText(txCliOptionValue, l, arg);
      const QString value = args[++i];
      bool ok = false;
      options.Size = value.toInt(&ok);
      if (!ok || options.Size < 1 || options.Size > MaxThumbnailSize)
        return UiText(txCliBadThumbnailSize, l, value);
    } else if (arg.startsWith(u"--")) {
      return UiText(txCliUnknownOption, l, arg);
    } else {
      positional << arg;
    }
  }
  if (positional.size() != 2) return UiText(txCliThumbnailArguments, l);
  options.In = positional[0];
  options.Out = positional[1];
  return {};
}

// The page drawn straight at the zoom that fits it into size x size pixels: painting a large
// page and scaling it down would cost the time of the large picture.
QImage DrawThumbnail(const TPageData& page, int size) {
  const double longer = std::max(page.Width, page.Height) * 10.0;
  const double zoom = size / longer;
  const int width = std::clamp(static_cast<int>(std::lround(page.Width * 10.0 * zoom)), 1, size);
  const int height = std::clamp(static_cast<int>(std::lround(page.Height * 10.0 * zoom)), 1, size);
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(Qt::white);
  TViewStateScope scope(View());
  QPainter canvas(&image);
  // Hairlines and small texts stay readable when smoothed at this scale.
  canvas.setRenderHint(QPainter::Antialiasing);
  canvas.setRenderHint(QPainter::TextAntialiasing);
  TPagePainter(page, EditorSettings())
      .PaintOnCanvas(canvas, TPageMapping::Uniform(zoom), true, false);
  return image;
}
} // namespace

int Thumbnail(const TCli& cli, const QStringList& arguments) {
  const int l = cli.Language;
  TThumbnailOptions options;
  if (const QString why = ParseThumbnailArguments(arguments, options, l); !why.isEmpty())
    return Usage(cli, why);
  TDocumentModel model;
  if (const TFileError error =
          LoadAnyFile(cli, options.In, VariantOfPath(options.In), model, DrawingReadOptions()))
    return Report(cli, error, CliCannotRead);
  const TDocument& document = model.Document();
  if (document.Pages.empty())
    return Usage(cli, UiText(txCliNoSuchPage, l, QString::number(1), QString::number(0)));
  const TPageData& page = *document.Pages.front();
  if (!(page.Width >= 1 && page.Height >= 1)) {
    cli.Err << "velto-cli: " << UiText(txCliPageNoArea, l, QString::number(1)) << "\n";
    return CliCannotRead;
  }
  return WritePng(cli, DrawThumbnail(page, options.Size), options.Out);
}

int Version(const TCli& cli) {
  cli.Out << UiText(txVersionLine, cli.Language, QStringLiteral("velto-cli"), VeltoVersion())
          << "\n";
  return CliOk;
}
