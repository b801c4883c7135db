// SPDX-License-Identifier: GPL-3.0-or-later
#include "PartsListCommand.h"

#include "CommandTable.h"
#include "Form1.h"
#include "PartsListTexts.h"
#include "Prompts.h"
#include "SListForm.h"

#include <QAction>

// The list window is made once with the main window as its parent, so its options last across
// runs.
TPartsListCommand::TPartsListCommand(TForm1& window, TPrompts& prompts, int language)
    : Window(window), Prompts(prompts), Language(language),
      ListForm(new TSListForm(prompts, language, &window)) {}

TPartsListCommand::~TPartsListCommand() = default;

void TPartsListCommand::Bind() {
  TCommandTable& table = Window.Commands();
  table.Bind(TCommandId::PartsList, [this] { Run(); });
}

void TPartsListCommand::Run() {
  const TDocument& document = Window.Pages().Document();
  QStringList captions;
  for (const auto& page : document.Pages)
    captions << page->Name.trimmed();
  const QIcon icon = Window.Commands().Action(TCommandId::PartsList).icon();
  const std::optional<std::vector<int>> pages = Prompts.AskPages(
      &Window, UiText(txPartsListPagesTitle, Language), icon, captions, document.CurrentPage);
  // Nothing is collected when the user cancels the page choice.
  if (!pages) return;
  ListForm->Execute(CollectPartsList(document, *pages));
}
