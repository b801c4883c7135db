// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliCommands.h"

#include "DocumentFileIO.h"
#include "DocumentStream.h"
#include "ElementListStream.h"
#include "SafeFileWriter.h"
#include "Stream.h"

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
    "                   number of elements of each kind.\n"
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
  for (const TElementPtr& element : elements)
    ++counts[element->Kind];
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
  io.Out << "Elements by kind:\n";
  for (const auto& [kind, count] : total)
    io.Out << "  " << ElementKindName(static_cast<uint8_t>(kind)) << " (" << kind << "): " << count
           << "\n";
  return CliOk;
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
  return Usage(io, QStringLiteral("unknown command \"%1\"").arg(command));
}
