// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageCommands.h"

#include "CommandTable.h"
#include "DocumentFileIO.h"
#include "Editor.h"
#include "Form1.h"
#include "FormSheetBanner.h"
#include "PageTabHints.h"
#include "PageTexts.h"
#include "Prompts.h"
#include "ShellTexts.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTabBar>

TPageCommands::TPageCommands(TForm1& window, TPrompts& prompts, int language)
    : Window(window), Prompt(prompts), Lang(language) {}

// EditFormSheet is made checkable before it is bound. A click on the form-sheet banner toggles
// editing the same way as the command.
void TPageCommands::Bind() {
  TCommandTable& table = Window.Commands();
  table.Bind(TCommandId::NewPage, [this] { NewPage(); });
  table.Bind(TCommandId::LoadPage, [this] { LoadPage(); });
  table.Bind(TCommandId::SavePage, [this] { SavePage(); });
  table.Bind(TCommandId::CopyPage, [this] { CopyPage(); });
  table.Bind(TCommandId::DeletePage, [this] { DeletePage(); });
  table.Bind(TCommandId::SortPages, [this] { SortPages(); });
  table.Bind(TCommandId::PageProperties, [this] { PageProperties(); });
  table.Action(TCommandId::EditFormSheet).setCheckable(true);
  table.Bind(TCommandId::EditFormSheet, [this] { ToggleFormSheetEditing(); });
  table.Bind(TCommandId::LoadFormSheet, [this] { LoadFormSheet(); });
  table.Bind(TCommandId::SaveFormSheet, [this] { SaveFormSheet(); });
  table.Bind(TCommandId::RemoveFormSheet, [this] { RemoveFormSheet(); });
  Window.FormSheetBanner().OnClick = [this] { ToggleFormSheetEditing(); };
}

// The go-to submenu is filled anew each time the page menu is about to show, so it lists the pages
// as they are then. The tab context menu holds the command table's own actions, so its items are
// enabled and behave like the menu's.
void TPageCommands::AddMenus() {
  TCommandTable& table = Window.Commands();
  if (QMenu* page = table.Menu(TMenuId::Page)) {
    QMenu* goTo = page->addMenu(UiText(txGoToPage, Lang));
    QObject::connect(page, &QMenu::aboutToShow, goTo, [this, goTo] { FillGoToMenu(*goTo); });
  }
  TabContextMenu = new QMenu(&Window);
  for (const TCommandId id : {TCommandId::PageProperties, TCommandId::NewPage, TCommandId::CopyPage,
                              TCommandId::DeletePage, TCommandId::SortPages})
    TabContextMenu->addAction(&table.Action(id));
  QMenu* goTo = TabContextMenu->addMenu(UiText(txGoToPage, Lang));
  QTabBar& tabs = Window.PageTabs();
  // The hint of a tab is its page's description; an index beyond the document's pages gives an
  // empty string.
  new TPageTabHints(tabs, [this](int index) {
    const TDocument& document = Window.Pages().Document();
    return index < int(document.Pages.size()) ? document.Pages[index]->Description : QString();
  });
  tabs.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&tabs, &QTabBar::customContextMenuRequested, TabContextMenu,
                   [this, goTo](const QPoint& at) { ShowTabMenu(at, *goTo); });
}

// A right click on a tab makes that page current before the menu opens; a click beside the tabs
// (tabAt gives -1) keeps the current page.
void TPageCommands::ShowTabMenu(const QPoint& at, QMenu& goTo) {
  QTabBar& tabs = Window.PageTabs();
  // The menu speaks of the page under the pointer.
  const int index = tabs.tabAt(at);
  if (index >= 0) Window.Pages().SwitchTo(index);
  FillGoToMenu(goTo);
  TabContextMenu->popup(tabs.mapToGlobal(at));
}

void TPageCommands::FillGoToMenu(QMenu& menu) {
  menu.clear();
  TDocumentPages& pages = Window.Pages();
  for (int i = 0; i < pages.Count(); ++i) {
    QAction* item = menu.addAction(pages.ListCaption(i));
    item->setCheckable(true);
    item->setChecked(i == pages.CurrentIndex());
    // The index is captured when the menu is filled and checked again when the item is chosen,
    // since pages may have been deleted in between.
    QObject::connect(item, &QAction::triggered, &menu, [this, i] {
      if (i < Window.Pages().Count()) Window.Pages().SwitchTo(i);
    });
  }
}

// The position offered is the one right after the current page: with current index 2 the prompt
// proposes 3. The page count goes along to the prompt. On a cancel, position stays untouched and
// false is returned.
bool TPageCommands::AskPosition(int& position) {
  TDocumentPages& pages = Window.Pages();
  const std::optional<int> answer =
      Prompt.AskInsertPosition(&Window, pages.Count(), pages.CurrentIndex() + 1);
  if (!answer) return false;
  position = *answer;
  return true;
}

// Every page command ends here so that the title and the state of the commands follow the change.
void TPageCommands::Changed() {
  Window.UpdateTitle();
  Window.RefreshCommands();
}

// After the page is inserted, its properties dialog opens on the current page.
void TPageCommands::NewPage() {
  int position = 0;
  if (!AskPosition(position)) return;
  Window.Pages().NewPage(UiText(txNewPageName, Lang), position);
  Changed();
  PageProperties();
}

void TPageCommands::PageProperties() {
  TEditor* page = Window.CurrentPage();
  if (!page) return;
  const std::optional<TPageProperties> properties =
      Prompt.AskPageProperties(&Window, PagePropertiesOf(page->Page()));
  if (!properties) return;
  Window.Pages().ApplyProperties(*properties);
  Changed();
}

void TPageCommands::CopyPage() {
  int position = 0;
  if (!AskPosition(position)) return;
  TDocumentPages& pages = Window.Pages();
  // The copy's name is made from the current page's name.
  const QString& name = pages.Document().Pages[pages.CurrentIndex()]->Name;
  pages.CopyCurrentPage(UiText(txCopyOf, Lang, name), position);
  Changed();
}

// A document keeps at least one page: with only one, the user is told and nothing is asked or
// deleted.
void TPageCommands::DeletePage() {
  TDocumentPages& pages = Window.Pages();
  if (pages.Count() <= 1) {
    Prompt.Tell(&Window, UiText(txLastPageNotDeleted, Lang), TPrompts::TSeverity::Information);
    return;
  }
  const QString& name = pages.Document().Pages[pages.CurrentIndex()]->Name;
  if (!Prompt.AskYesNo(&Window, UiText(txAskDeletePage, Lang, name))) return;
  pages.DeleteCurrentPage();
  Changed();
}

// The prompt gets the page names in their present order and returns them in the new order, by
// which the pages are then sorted.
void TPageCommands::SortPages() {
  TDocumentPages& pages = Window.Pages();
  QStringList names;
  for (const auto& page : pages.Document().Pages)
    names << page->Name;
  const std::optional<QStringList> order = Prompt.AskPageOrder(&Window, names);
  if (!order) return;
  pages.SortByNames(*order);
  Changed();
}

// Read notes are reported only after a successful read; Changed runs whether or not the file could
// be read.
void TPageCommands::LoadPage() {
  int position = 0;
  if (!AskPosition(position)) return;
  const QString path = Prompt.AskFileName(&Window, false, Window.Settings().General.VLT_Verz,
                                          UiText(txPageFileFilter, Lang), QStringLiteral("blt"));
  if (path.isEmpty()) return;
  if (const TFileError error =
          Window.Pages().InsertPageFile(path, position, Window.FileReadOptions()))
    Prompt.Tell(&Window, FileErrorText(error, Lang), TPrompts::TSeverity::Error);
  else
    TellReadNotes(path);
  Changed();
}

// Errors are reported. The page folder setting is not changed by saving.
void TPageCommands::SavePage() {
  const QString path = Prompt.AskFileName(&Window, true, Window.Settings().General.VLT_Verz,
                                          UiText(txPageFileFilter, Lang), QStringLiteral("blt"));
  if (path.isEmpty()) return;
  if (const TFileError error =
          SaveDocumentFile(path, Window.Pages().Document(), TFileVariant::PageFile,
                           Window.Settings().General.Dateiinfo))
    Prompt.Tell(&Window, FileErrorText(error, Lang), TPrompts::TSeverity::Error);
}

// Layer 1 is the form-sheet layer: it turns to 0, any other layer turns to 1, and the banner shows
// exactly while layer 1 is active.
void TPageCommands::ToggleFormSheetEditing() {
  TEditor* page = Window.CurrentPage();
  if (!page) return;
  page->SetEditLayer(page->EditLayer() == 1 ? 0 : 1);
  Window.FormSheetBanner().setVisible(page->EditLayer() == 1);
  Window.RefreshCommands();
}

void TPageCommands::LoadFormSheet() {
  TEditor* page = Window.CurrentPage();
  if (!page) return;
  QString& folder = Window.Settings().General.Formblatt_Verz;
  const QString path = Prompt.AskFileName(&Window, false, folder, UiText(txFormSheetFilter, Lang),
                                          QStringLiteral("sbk"));
  if (path.isEmpty()) return;
  // The sheet is read aside first, so that a file that cannot be read leaves the page's
  // form sheet as it was.
  TDocumentModel& model = Window.Pages().Model();
  TPageData sheet;
  TDocumentReadOptions options = Window.FileReadOptions();
  // Elements of the sheet are read with the current page's reading context.
  options.ContextForPage = [page](TPageData&) { return page->ReadContext(); };
  if (const TFileError error = model.LoadFormSheet(path, sheet, options)) {
    Prompt.Tell(&Window, FileErrorText(error, Lang), TPrompts::TSeverity::Error);
    return;
  }
  TElementList& elements = page->Page().Elements;
  // The page's form-sheet elements are removed only after the new sheet was read. The new elements
  // arrive unselected, so nothing of the sheet is left selected on the page.
  std::erase_if(elements, [](const TElementPtr& e) { return e->FormSheet; });
  for (TElementPtr& element : sheet.Elements)
    element->SetSelected(false);
  // The form sheet lies beneath the drawing.
  elements.insert(elements.begin(), std::make_move_iterator(sheet.Elements.begin()),
                  std::make_move_iterator(sheet.Elements.end()));
  // The folder is remembered, with a trailing slash, only after a successful read.
  folder = QFileInfo(path).absolutePath() + u'/';
  page->update();
  Changed();
  TellReadNotes(path);
}

// The notes collected while reading go to the user as a warning, and only when ReadNotesText has
// something to say.
void TPageCommands::TellReadNotes(const QString& path) {
  const QString text = ReadNotesText(path, Window.Pages().Document().ReadNotes, Lang);
  if (!text.isEmpty()) Prompt.Tell(&Window, text, TPrompts::TSeverity::Warning);
}

// The form-sheet folder is remembered only when the save succeeded; a failed save keeps the old
// folder.
void TPageCommands::SaveFormSheet() {
  QString& folder = Window.Settings().General.Formblatt_Verz;
  const QString path = Prompt.AskFileName(&Window, true, folder, UiText(txFormSheetFilter, Lang),
                                          QStringLiteral("sbk"));
  if (path.isEmpty()) return;
  if (const TFileError error =
          SaveDocumentFile(path, Window.Pages().Document(), TFileVariant::FormSheet,
                           Window.Settings().General.Dateiinfo)) {
    Prompt.Tell(&Window, FileErrorText(error, Lang), TPrompts::TSeverity::Error);
    return;
  }
  folder = QFileInfo(path).absolutePath() + u'/';
}

// The page's form-sheet elements are removed after the user agrees; the model hears of it only
// when at least one element was removed. The page is repainted and the commands refreshed either
// way.
void TPageCommands::RemoveFormSheet() {
  TEditor* page = Window.CurrentPage();
  if (!page) return;
  if (!Prompt.AskYesNo(&Window, UiText(txAskRemoveFormSheet, Lang))) return;
  TElementList& elements = page->Page().Elements;
  if (std::erase_if(elements, [](const TElementPtr& e) { return e->FormSheet; }) > 0)
    Window.Pages().Model().AfterChange({});
  page->update();
  Changed();
}
