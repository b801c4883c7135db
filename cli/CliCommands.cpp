// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliCommands.h"

#include "BomCommand.h"
#include "CliContext.h"
#include "ExportCommand.h"
#include "ListsCommand.h"
#include "PrintCommand.h"
#include "RenderCommand.h"
#include "RenumberCommand.h"
#include "ThumbnailCommand.h"

#include "CliTexts.h"
#include "DataFolder.h"
#include "DesktopTexts.h"
#include "DocumentFileIO.h"
#include "DocumentModel.h"
#include "ElementListStream.h"
#include "ElementWalk.h"
#include "ExportTexts.h"
#include "PartsListTexts.h"
#include "PrintTexts.h"
#include "RelationListTexts.h"
#include "Settings.h"
#include "Stream.h"
#include "TextExpansion.h"

#include <QScopeGuard>
#include <map>
#include <memory>
#include <optional>

namespace {
// The help text: the commands of each area in turn, then the options and exit codes.
QString HelpText(int language) {
  // The general help comes first, then one block per command area, then the options and exit
  // codes.
  return UiText(txCliHelp, language) + UiText(txCliHelpBom, language) +
         UiText(txCliHelpExport, language) + UiText(txCliHelpPrint, language) +
         UiText(txCliHelpLists, language) + UiText(txCliHelpDesktop, language) +
         UiText(txCliHelpOptions, language);
}
} // namespace

int Usage(const TCli& cli, const QString& why) {
  // The reason stays in sight: the whole help would scroll it away.
  cli.Err << "velto-cli: " << why << "\n" << UiText(txCliUsageLine, cli.Language) << "\n";
  return CliUsage;
}

int Report(const TCli& cli, const TFileError& error, TCliExit exit) {
  cli.Err << "velto-cli: " << FileErrorText(error, cli.Language) << "\n";
  // The exit code is passed in, so each caller picks CliCannotRead or CliCannotWrite.
  return exit;
}

void ReportNotes(const TCli& cli, const QString& path, const TReadNotes& notes) {
  const QString text = ReadNotesText(path, notes, cli.Language);
  // Prints nothing when reading left no notes.
  if (!text.isEmpty()) cli.Err << "velto-cli: " << text << "\n";
}

QString OutputPath(const QString& argument) {
  // "-" is mapped to /dev/stdout, a path that exists on Unix-like systems.
  return argument == u"-" ? QStringLiteral("/dev/stdout") : argument;
}

// Page files, library pages and form sheets are told apart from documents by their extension
// alone: page files and library pages have a document's header and a form sheet has none at
// all.
TFileVariant VariantOfPath(const QString& path) {
  // The extensions are compared case-insensitively, so ".BLT" also counts as a page file; any
  // other path, with or without an extension, is read as a document.
  if (path.endsWith(QStringLiteral(".blt"), Qt::CaseInsensitive)) return TFileVariant::PageFile;
  if (path.endsWith(QStringLiteral(".lib"), Qt::CaseInsensitive)) return TFileVariant::Library;
  if (path.endsWith(QStringLiteral(".sbk"), Qt::CaseInsensitive)) return TFileVariant::FormSheet;
  return TFileVariant::Document;
}

TFileError LoadAnyFile(const TCli& cli, const QString& path, TFileVariant variant,
                       TDocumentModel& model, const TDocumentReadOptions& options) {
  // Form sheets and library pages have no pages of their own, so a first page is added and made
  // current before they are loaded onto it. Page files are appended through AppendPageFile, and
  // documents go through Load with all options. The library load receives only options.Version.
  switch (variant) {
  case TFileVariant::PageFile:
    return model.AppendPageFile(path, options);
  case TFileVariant::FormSheet:
    model.Document().AddPage(FirstPageName(cli.Language));
    model.Document().CurrentPage = 0;
    return model.LoadFormSheet(path, options);
  case TFileVariant::Library:
    model.Document().AddPage(FirstPageName(cli.Language));
    model.Document().CurrentPage = 0;
    return model.LoadLibraryPage(path, options.Version);
  default:
    return model.Load(path, cli.Language, options);
  }
}

namespace {

int Convert(const TCli& cli, const QString& in, const QString& out) {
  const TFileVariant variant = VariantOfPath(in);
  // The model is held on the heap, so the scope guard can give it up instead of deleting it.
  auto owned = std::make_unique<TDocumentModel>();
  // Freeing a large document element by element takes a good part of a conversion's time;
  // when the process ends right after, its end takes the memory back instead.
  const auto leave = qScopeGuard([&] {
    // With LeaveToProcessEnd, the pointer lets go of the model without freeing it. Because the
    // guard runs on every return, error returns skip the freeing as well.
    if (cli.Document == TCliDocument::LeaveToProcessEnd) (void)owned.release();
  });
  TDocumentModel& model = *owned;
  if (const TFileError error = LoadAnyFile(cli, in, variant, model))
    return Report(cli, error, CliCannotRead);
  ReportNotes(cli, in, model.Document().ReadNotes);
  // Texts with variables are laid out anew when written, with the values of this document.
  const TDocumentTextExpansion expansion(model.Document());
  // The file is written back as the same variant it was read as, so a page file stays a page file.
  if (const TFileError error = SaveDocumentFile(OutputPath(out), model.Document(), variant, false))
    return Report(cli, error, CliCannotWrite);
  return CliOk;
}

void CountKinds(const TElementList& elements, std::map<int, int>& counts) {
  // Counts every element by Kind, including those inside groups and bodies. The std::map keeps the
  // kinds in ascending numeric order for the report.
  ForEachElement(elements, TWalkDepth::GroupsAndBodies,
                 [&](TElement& element) { ++counts[element.Kind]; });
}

int Info(const TCli& cli, const QString& path) {
  const TFileVariant variant = VariantOfPath(path);
  // The reader says which version it read, so that the file is read once.
  int version = 0;
  TDocumentReadOptions options;
  // The reader fills version while loading, so the file does not have to be opened a second time
  // to learn it.
  options.Version = &version;
  TDocumentModel model;
  if (const TFileError error = LoadAnyFile(cli, path, variant, model, options))
    return Report(cli, error, CliCannotRead);
  const TDocument& document = model.Document();

  const int l = cli.Language;
  auto number = [](auto n) { return QString::number(n); };
  const TUiText& kind = variant == TFileVariant::PageFile    ? txCliKindPageFile
                        : variant == TFileVariant::FormSheet ? txCliKindFormSheet
                        : variant == TFileVariant::Library   ? txCliKindLibrary
                                                             : txCliKindDocument;
  const auto elements = [&](size_t count) {
    // Uses a separate text for exactly one element, so the output never reads "1 elements".
    return count == 1 ? UiText(txCliOneElement, l) : UiText(txCliElements, l, number(count));
  };
  cli.Out << UiText(txCliInfoFile, l, path) << "\n";
  cli.Out << UiText(txCliInfoKind, l, UiText(kind, l)) << "\n";
  cli.Out << UiText(txCliInfoVersion, l, number(version)) << "\n";
  std::map<int, int> total;
  if (variant == TFileVariant::FormSheet) {
    // LoadAnyFile put the form sheet on the one page it added, so front always exists here.
    const TPageData& page = *document.Pages.front();
    cli.Out << (page.Elements.size() == 1
                    ? UiText(txCliInfoFormSheetOne, l)
                    : UiText(txCliInfoFormSheet, l, number(page.Elements.size())))
            << "\n";
    CountKinds(page.Elements, total);
  } else {
    // CurrentPage is zero-based, so 1 is added to show it the way the page lines number pages.
    cli.Out << UiText(txCliInfoPages, l, number(document.Pages.size()),
                      number(document.CurrentPage + 1))
            << "\n";
    for (size_t i = 0; i < document.Pages.size(); ++i) {
      const TPageData& page = *document.Pages[i];
      cli.Out << UiText(txCliInfoPage, l, number(i + 1), page.Name, number(page.Width),
                        number(page.Height), elements(page.Elements.size()))
              << "\n";
      CountKinds(page.Elements, total);
    }
  }
  cli.Out << UiText(txCliInfoKinds, l) << "\n";
  // One line per kind in ascending kind number, with its name, number and count, summed over all
  // pages.
  for (const auto& [kind, count] : total)
    cli.Out << "  " << ElementKindName(static_cast<uint8_t>(kind)) << " (" << kind << "): " << count
            << "\n";
  if (const QString notes = ReadNotesText(document.ReadNotes, l); !notes.isEmpty())
    cli.Out << notes << "\n";
  return CliOk;
}

// Takes the global options off the front of the arguments. Returns false when one is wrong.
bool TakeOptions(QStringList& arguments, std::optional<int>& language) {
  // Accepts both "--lang de" and "--lang=de" and repeats while such options lead the list, so a
  // later one overrides an earlier one. For "--lang=en", mid(7) skips the six characters of the
  // name and the "=" and yields "en". The loop stops at the first other argument, so a "--lang"
  // after the command reaches the command.
  const QString name = QStringLiteral("--lang");
  while (!arguments.isEmpty() &&
         (arguments.first() == name || arguments.first().startsWith(name + u'='))) {
    const QString option = arguments.takeFirst();
    QString code = option.mid(name.size() + 1);
    if (option == name) {
      // A "--lang" with nothing after it, or a code that LanguageFromCode rejects, fails the whole
      // option parse.
      if (arguments.isEmpty()) return false;
      code = arguments.takeFirst();
    }
    language = LanguageFromCode(code);
    if (!language) return false;
  }
  return true;
}
} // namespace

int RunCli(const QStringList& arguments, QTextStream* out, QTextStream* err,
           const QString& languageFile, TCliDocument document) {
  QTextStream stdOut(stdout), stdErr(stderr);
  QStringList rest = arguments;
  std::optional<int> language;
  const bool optionsOk = TakeOptions(rest, language);
  // This fallback also runs when TakeOptions failed, so the usage message that follows is still in
  // a readable language.
  if (!language)
    language = ReadLanguageIndex(languageFile.isEmpty() ? LanguageFile() : languageFile);
  // Null stream pointers fall back to the local stdout and stderr streams, which live until RunCli
  // returns.
  const TCli cli{out ? *out : stdOut, err ? *err : stdErr, *language, document};
  if (!optionsOk) return Usage(cli, UiText(txCliLanguageArgument, cli.Language));
  if (rest.isEmpty()) return Usage(cli, UiText(txCliNoCommand, cli.Language));
  const QString command = rest.takeFirst();
  // Help and version are checked before the commands, so "help" cannot be mistaken for an input
  // file.
  if (command == u"--help" || command == u"-h" || command == u"help") {
    cli.Out << HelpText(cli.Language);
    return CliOk;
  }
  if (command == u"--version") return Version(cli);
  if (command == u"convert") {
    // Convert and info have fixed argument counts checked here; the commands below parse their own
    // arguments.
    if (rest.size() != 2) return Usage(cli, UiText(txCliConvertArguments, cli.Language));
    return Convert(cli, rest[0], rest[1]);
  }
  if (command == u"info") {
    if (rest.size() != 1) return Usage(cli, UiText(txCliInfoArguments, cli.Language));
    return Info(cli, rest[0]);
  }
  if (command == u"render") return Render(cli, rest);
  if (command == u"export") return Export(cli, rest);
  if (command == u"renumber") return Renumber(cli, rest);
  if (command == u"bom") return Bom(cli, rest);
  if (command == u"lists") return Lists(cli, rest);
  if (command == u"print") return Print(cli, rest);
  if (command == u"thumbnail") return Thumbnail(cli, rest);
  return Usage(cli, UiText(txCliUnknownCommand, cli.Language, command));
}
