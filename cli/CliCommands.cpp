// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliCommands.h"

#include "DocumentFileIO.h"
#include "DocumentStream.h"
#include "ElementListStream.h"
#include "ElementWalk.h"
#include "SafeFileWriter.h"
#include "Stream.h"
#include "ViewState.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <map>

namespace {
// The CLI speaks English until the language settings reach it.
constexpr int CliLanguage = 1;

const char* const HelpText =
    "Usage: velto-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  convert IN OUT   Read a Velto document of any version (.vlt, .vlt7) and write it\n"
    "                   as a current .vlt7 document.\n"
    "  info FILE        Print the file's version, its pages with their sizes and the\n"
    "                   number of elements of each kind, counting the elements inside\n"
    "                   groups and component bodies too.\n"
    "  render IN OUT.png [--page N] [--zoom Z]\n"
    "                   Draw one page of a document into a PNG picture as the page shows\n"
    "                   it on screen, on white and without the grid. N counts from 1 and\n"
    "                   defaults to the document's current page; Z is device pixels per\n"
    "                   0.1 mm, from 0.05 to 30, default 1.\n"
    "  --help           Show this text.\n"
    "\n"
    "Exit codes: 0 success, 1 wrong arguments, 2 the input cannot be read,\n"
    "3 the output cannot be written.\n";

struct TStreams {
  QTextStream& Out;
  QTextStream& Err;
};

int Usage(TStreams io, const QString& why) {
  io.Err << "velto-cli: " << why << "\n" << HelpText;
  return CliUsage;
}

int ReportRead(TStreams io, const TFileError& error) {
  io.Err << "velto-cli: " << FileErrorText(error, CliLanguage) << "\n";
  return CliCannotRead;
}

int Convert(TStreams io, const QString& in, const QString& out) {
  TDocument document;
  if (const TFileError error = LoadDocumentFile(in, document, {}, CliLanguage))
    return ReportRead(io, error);
  if (const TFileError error = SaveDocumentFile(out, document, TFileVariant::Document, true)) {
    io.Err << "velto-cli: " << FileErrorText(error, CliLanguage) << "\n";
    return CliCannotWrite;
  }
  return CliOk;
}

void CountKinds(const TElementList& elements, std::map<int, int>& counts) {
  ForEachElement(elements, TWalkDepth::GroupsAndBodies,
                 [&](TElement& element) { ++counts[element.Kind]; });
}

int Info(TStreams io, const QString& path) {
  QByteArray bytes;
  QString why;
  if (!ReadWholeFile(path, bytes, &why)) return ReportRead(io, {TFileError::CannotRead, path, why});
  int version = 0;
  try {
    TStreamReader stream(bytes);
    version = ReadHeader(stream).Version;
  } catch (const TReadError& e) {
    return ReportRead(io, {TFileError::Damaged, path, e.Message()});
  }
  TDocument document;
  if (const TFileError error = LoadDocumentFile(path, document, {}, CliLanguage))
    return ReportRead(io, error);

  io.Out << "File: " << path << "\n";
  io.Out << "Version: " << version << "\n";
  io.Out << "Pages: " << document.Pages.size() << " (current " << document.CurrentPage + 1 << ")\n";
  std::map<int, int> total;
  for (size_t i = 0; i < document.Pages.size(); ++i) {
    const TPageData& page = *document.Pages[i];
    io.Out << "  " << i + 1 << ": \"" << page.Name << "\" " << page.Width << " x " << page.Height
           << " mm, " << page.Elements.size() << " elements\n";
    CountKinds(page.Elements, total);
  }
  io.Out << "Elements by kind (inside groups and component bodies included):\n";
  for (const auto& [kind, count] : total)
    io.Out << "  " << ElementKindName(static_cast<uint8_t>(kind)) << " (" << kind << "): " << count
           << "\n";
  return CliOk;
}
// The zoom range of the page view.
constexpr double MinZoom = 0.05;
constexpr double MaxZoom = 30;
// Larger pictures would take more memory than a command-line tool should ask for.
constexpr int64_t MaxRenderPixels = 64 * 1024 * 1024;

struct TRenderOptions {
  QString In, Out;
  int Page = 0; // from 1; 0 for the document's current page
  double Zoom = 1;
};

// Reads the arguments of render; an empty result means they are fine.
QString ParseRenderArguments(const QStringList& args, TRenderOptions& options) {
  QStringList positional;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == u"--page" || arg == u"--zoom") {
      if (i + 1 >= args.size()) return QStringLiteral("%1 needs a value").arg(arg);
      const QString value = args[++i];
      bool ok = false;
      if (arg == u"--page") {
        options.Page = value.toInt(&ok);
        if (!ok || options.Page < 1)
          return QStringLiteral("the page \"%1\" is not a number from 1 on").arg(value);
      } else {
        options.Zoom = value.toDouble(&ok);
        if (!ok || !(options.Zoom >= MinZoom && options.Zoom <= MaxZoom))
          return QStringLiteral("the zoom \"%1\" is not a number from %2 to %3")
              .arg(value)
              .arg(MinZoom)
              .arg(MaxZoom);
      }
    } else if (arg.startsWith(u"--")) {
      return QStringLiteral("unknown option \"%1\"").arg(arg);
    } else {
      positional << arg;
    }
  }
  if (positional.size() != 2) return QStringLiteral("render needs an input and an output file");
  options.In = positional[0];
  options.Out = positional[1];
  return {};
}

int Render(TStreams io, const QStringList& args) {
  TRenderOptions options;
  if (const QString why = ParseRenderArguments(args, options); !why.isEmpty())
    return Usage(io, why);
  TDocument document;
  if (const TFileError error = LoadDocumentFile(options.In, document, {}, CliLanguage))
    return ReportRead(io, error);
  const int pageCount = static_cast<int>(document.Pages.size());
  const int pageNumber = options.Page > 0 ? options.Page : document.CurrentPage + 1;
  if (pageNumber > pageCount)
    return Usage(
        io,
        QStringLiteral("there is no page %1: the document has %2").arg(pageNumber).arg(pageCount));
  const TPageData& page = *document.Pages[pageNumber - 1];
  const double width = std::round(page.Width * 10.0 * options.Zoom);
  const double height = std::round(page.Height * 10.0 * options.Zoom);
  if (!(width >= 1 && height >= 1)) {
    io.Err << "velto-cli: page " << pageNumber << " of " << options.In << " has no area ("
           << page.Width << " x " << page.Height << " mm)\n";
    return CliCannotRead;
  }
  if (width * height > double(MaxRenderPixels))
    return Usage(io, QStringLiteral("page %1 would be %2 x %3 pixels at zoom %4; choose a "
                                    "smaller zoom")
                         .arg(pageNumber)
                         .arg(width)
                         .arg(height)
                         .arg(options.Zoom));
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  if (image.isNull()) {
    io.Err << "velto-cli: there is not enough memory for a picture of page " << pageNumber << "\n";
    return CliCannotWrite;
  }
  image.fill(Qt::white);
  {
    // The page's own drawing code, at the zoom asked for, as on screen.
    TViewState view;
    view.ZoomX = view.ZoomY = options.Zoom;
    TViewStateScope scope(view);
    QPainter painter(&image);
    for (const TElementPtr& element : page.Elements)
      element->Draw(painter);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QString why;
  if (!image.save(&buffer, "PNG")) why = QStringLiteral("the picture cannot be encoded");
  if (why.isEmpty() && WriteFileSafely(options.Out, png, false, &why)) return CliOk;
  io.Err << "velto-cli: " << FileErrorText({TFileError::CannotWrite, options.Out, why}, CliLanguage)
         << "\n";
  return CliCannotWrite;
}
} // namespace

int RunCli(const QStringList& arguments, QTextStream* out, QTextStream* err) {
  QTextStream stdOut(stdout), stdErr(stderr);
  TStreams io{out ? *out : stdOut, err ? *err : stdErr};
  if (arguments.isEmpty()) return Usage(io, QStringLiteral("no command given"));
  const QString command = arguments.first();
  const QStringList rest = arguments.mid(1);
  if (command == u"--help" || command == u"-h" || command == u"help") {
    io.Out << HelpText;
    return CliOk;
  }
  if (command == u"convert") {
    if (rest.size() != 2)
      return Usage(io, QStringLiteral("convert needs an input and an output file"));
    return Convert(io, rest[0], rest[1]);
  }
  if (command == u"info") {
    if (rest.size() != 1) return Usage(io, QStringLiteral("info needs one file"));
    return Info(io, rest[0]);
  }
  if (command == u"render") return Render(io, rest);
  return Usage(io, QStringLiteral("unknown command \"%1\"").arg(command));
}
