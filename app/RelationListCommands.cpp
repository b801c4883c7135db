// SPDX-License-Identifier: GPL-3.0-or-later
#include "RelationListCommands.h"

#include "CommandTable.h"
#include "Form1.h"
#include "PageCaption.h"
#include "Prompts.h"
#include "RelationListDialogs.h"
#include "RelationListTexts.h"
#include "TextExpansion.h"

#include <QAction>

// The three dialogs are created once as children of the window, which deletes them with itself.
// They keep their option states between uses.
TRelationListCommands::TRelationListCommands(TForm1& window, TPrompts& prompts, int language)
    : Window(window), Prompts(prompts), Language(language),
      ChildlisteDlg(new TChildlisteDlg(prompts, language, &window)),
      KontaktListeDlg(
          new TReportTableDlg(prompts, language, txContactListTitle, txContactListCopied, &window)),
      LinkListeDlg(
          new TReportTableDlg(prompts, language, txLinkListTitle, txLinkListCopied, &window)) {}

void TRelationListCommands::Bind() {
  TCommandTable& table = Window.Commands();
  table.Bind(TCommandId::ParentChildList, [this] { ShowParentChildList(); });
  table.Bind(TCommandId::ContactList, [this] { ShowContactList(); });
  table.Bind(TCommandId::LinkList, [this] { ShowLinkList(); });
}

void TRelationListCommands::ShowParentChildList() {
  const TDocument& document = Window.Pages().Document();
  // The current page is passed for the dialog's "only current page" option.
  ChildlisteDlg->Execute(document, document.CurrentPage);
}

void TRelationListCommands::ShowContactList() {
  TDocument& document = Window.Pages().Document();
  QStringList captions;
  // There is one caption per page, in page order, so the chosen indices are page indices.
  for (int i = 0; i < int(document.Pages.size()); ++i)
    captions << PageCaption(document, i);
  const QIcon icon = Window.Commands().Action(TCommandId::ContactList).icon();
  const std::optional<std::vector<int>> pages = Prompts.AskPages(
      &Window, UiText(txContactListPagesTitle, Language), icon, captions, document.CurrentPage);
  if (!pages) return;
  // The expander is built from the document and lives only for this call, while the contact table
  // is made.
  const TTextExpander expander(document);
  KontaktListeDlg->Execute(ContactTable(document, *pages, Language, &expander));
}

void TRelationListCommands::ShowLinkList() {
  const TDocument& document = Window.Pages().Document();
  // The link list always covers every page, without asking.
  LinkListeDlg->Execute(LinkTable(document, AllPageIndices(document), Language));
}
