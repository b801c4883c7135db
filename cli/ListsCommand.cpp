// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListsCommand.h"

#include "CliTexts.h"
#include "DocumentModel.h"
#include "PageSelection.h"
#include "RelationListTexts.h"
#include "RelationLists.h"
#include "TextExpansion.h"

namespace {
// None marks a missing "--kind", which the argument check refuses.
enum class TListKind { None, Parents, Contacts, Links };

struct TListsOptions {
  QString In;
  TListKind Kind = TListKind::None;
  QString Pages; // empty: all pages
  bool Contacts = false;
};

// Returns an empty string when the arguments are fine. A repeated "--kind" or "--pages" keeps the
// last value, and an unknown kind name ends parsing at once.
QString ParseListsArguments(const QStringList& args, TListsOptions& options, int l) {
  QStringList positional;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == u"--kind" || arg == u"--pages") {
      if (i + 1 >= args.size()) return UiText(txCliOptionValue, l, arg);
      const QString value = args[++i];
      if (arg == u"--pages") {
        options.Pages = value;
      } else if (value == u"parents") {
        options.Kind = TListKind::Parents;
      } else if (value == u"contacts") {
        options.Kind = TListKind::Contacts;
      } else if (value == u"links") {
        options.Kind = TListKind::Links;
      } else {
        return UiText(txCliListsBadKind, l, value);
      }
    } else if (arg == u"--contacts") {
      options.Contacts = true;
    } else if (arg.startsWith(u"--")) {
      return UiText(txCliUnknownOption, l, arg);
    } else {
      positional << arg;
    }
  }
  // Exactly one input file and a kind are required; an empty argument list therefore fails here.
  if (positional.size() != 1 || options.Kind == TListKind::None)
    return UiText(txCliListsArguments, l);
  options.In = positional[0];
  return {};
}
} // namespace

int Lists(const TCli& cli, const QStringList& arguments) {
  const int l = cli.Language;
  TListsOptions options;
  if (const QString why = ParseListsArguments(arguments, options, l); !why.isEmpty())
    return Usage(cli, why);
  std::optional<std::vector<int>> chosen;
  if (!options.Pages.isEmpty()) {
    chosen = ParsePageSelection(options.Pages);
    if (!chosen) return Usage(cli, UiText(txCliListsBadPages, l, options.Pages));
  }
  TDocument document;
  if (const TFileError error = TDocumentModel::LoadInto(document, options.In, l))
    return Report(cli, error, CliCannotRead);
  const TDocumentTextExpansion expansion(document);
  const int pageCount = int(document.Pages.size());
  // Every chosen index is checked, and the first one beyond the document stops the command before
  // any output.
  if (chosen)
    for (const int page : *chosen)
      if (page >= pageCount)
        return Usage(
            cli, UiText(txCliNoSuchPage, l, QString::number(page + 1), QString::number(pageCount)));
  // Without "--pages", every page of the document takes part.
  const std::vector<int> pages = chosen ? *chosen : AllPageIndices(document);

  switch (options.Kind) {
  case TListKind::Parents:
    // The "--contacts" flag only affects the parent-child tree; the two tables ignore it.
    cli.Out << ParentChildText(ParentChildTree(document, pages, options.Contacts));
    break;
  case TListKind::Contacts:
    // The contact table gets the expander, so its texts show this document's variable values.
    cli.Out << TableText(ContactTable(document, pages, l, &expansion.Expander));
    break;
  // Covers Links; None never reaches this point because parsing refuses it.
  default:
    cli.Out << TableText(LinkTable(document, pages, l));
    break;
  }
  cli.Out.flush();
  return CliOk;
}
