// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1TestSupport.h"

#include "CommandTable.h"
#include "DocumentFileIO.h"
#include "InsertPositionDialog.h"
#include "SafeFileWriter.h"
#include "SortPagesDialog.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>

namespace {
using PageCommands = MainWindowTest;

// Reads the names straight from the document, in document order, so each check sees the model
// rather than the tabs.
QStringList Names(TForm1& window) {
  QStringList names;
  for (const auto& page : window.Pages().Document().Pages)
    names << page->Name;
  return names;
}

// Triggers the QAction from the command table, the same path a menu click or shortcut takes.
void RunCommand(TForm1& window, TCommandId id) {
  window.Commands().Action(id).trigger();
}

TEST_F(PageCommands, TheMenuBlattHoldsThePageCommands) {
  TForm1& window = Start();
  QMenu* menu = window.Commands().Menu(TMenuId::Page);
  ASSERT_NE(menu, nullptr);
  QStringList captions;
  for (QAction* action : menu->actions())
    captions << action->text();
  // QAction::text keeps the '&' mnemonic markers, so the captions are compared with them. Only
  // presence is checked, not the order of the items.
  for (const char* caption : {"Neues Blatt...", "Blatt la&den...", "Blatt &speichern...",
                              "Blatt kopieren...", "Blatt l\u00f6schen...", "Sortieren..."})
    EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
}

TEST_F(PageCommands, NewAndCopyAskWhereAndNameThePage) {
  TForm1& window = Start(QStringList{}, 1);
  window.Pages().Document().PageTabNumbers = false;
  window.Pages().Document().Pages[0]->Name = "Main";
  // Each insert-position request takes the next queued answer, and nullopt stands for a cancelled
  // dialog. Here the first NewPage inserts at 0, and the second is cancelled and adds nothing.
  Prompts.InsertPositions = {0, std::nullopt, 2};
  RunCommand(window, TCommandId::NewPage);
  RunCommand(window, TCommandId::NewPage); // cancelled
  EXPECT_EQ(Names(window), QStringList({"New page", "Main"}));
  // The copy takes the current page, so Main is made current first. The copy lands at index 2 and
  // becomes current. Its tab shows the name with a trailing space and no number, because
  // PageTabNumbers is off.
  window.Pages().SwitchTo(1);
  RunCommand(window, TCommandId::CopyPage);
  EXPECT_EQ(Names(window), QStringList({"New page", "Main", "Copy of Main"}));
  EXPECT_EQ(window.Pages().CurrentIndex(), 2);
  EXPECT_EQ(window.PageTabs().tabText(2), QStringLiteral("Copy of Main "));
  EXPECT_TRUE(window.Pages().Document().Modified);
}

TEST_F(PageCommands, DeleteRefusesTheLastPageAndAsksForOthers) {
  TForm1& window = Start();
  // With one page left, deleting is refused by a message alone, and no confirmation question is
  // asked.
  RunCommand(window, TCommandId::DeletePage);
  EXPECT_EQ(Prompts.Told,
            QStringList({QStringLiteral("Das letzte Blatt kann nicht gel\u00f6scht werden.")}));
  EXPECT_TRUE(Prompts.Questions.isEmpty());

  window.Pages().Document().Pages[0]->Name = "Eins";
  Prompts.InsertPositions = {1};
  RunCommand(window, TCommandId::NewPage);
  // A new page becomes current, so the delete targets "Neues Blatt". The answer No keeps both
  // pages, and Yes removes the page and its tab.
  Prompts.Answer = TTestPrompts::TAnswer::No;
  RunCommand(window, TCommandId::DeletePage);
  EXPECT_EQ(Prompts.Questions,
            QStringList({QStringLiteral("Blatt \"Neues Blatt\" wirklich l\u00f6schen?")}));
  EXPECT_EQ(window.Pages().Count(), 2);
  Prompts.Answer = TTestPrompts::TAnswer::Yes;
  RunCommand(window, TCommandId::DeletePage);
  EXPECT_EQ(Names(window), QStringList({"Eins"}));
  EXPECT_EQ(window.PageTabs().count(), 1);
}

TEST_F(PageCommands, SortPutsThePagesInTheOrderChosen) {
  TForm1& window = Start();
  window.Pages().Document().Pages[0]->Name = "Eins";
  Prompts.InsertPositions = {1, 2};
  RunCommand(window, TCommandId::NewPage);
  window.Pages().Document().Pages[1]->Name = "B";
  RunCommand(window, TCommandId::NewPage);
  // With no PageOrder queued, the sort dialog counts as cancelled and the order stays.
  RunCommand(window, TCommandId::SortPages); // cancelled
  EXPECT_EQ(Names(window), QStringList({"Eins", "B", "Neues Blatt"}));
  Prompts.PageOrder = QStringList{"Neues Blatt", "Eins", "B"};
  RunCommand(window, TCommandId::SortPages);
  EXPECT_EQ(Names(window), QStringList({"Neues Blatt", "Eins", "B"}));
  // The current page was "Neues Blatt" at index 2. It follows its page to index 0 instead of
  // staying at index 2.
  EXPECT_EQ(window.Pages().CurrentIndex(), 0);
}

TEST_F(PageCommands, PagesAreSavedToAndLoadedFromPageFiles) {
  TForm1& window = Start();
  QTemporaryDir dir;
  // The file lives in a temporary directory, so every run starts with no such file.
  const QString file = dir.filePath("blatt.blt");
  window.Pages().Document().Pages[0]->Name = "Gespeichert";
  Prompts.FileNames = {file};
  RunCommand(window, TCommandId::SavePage);
  EXPECT_EQ(Prompts.FileFilters, QStringList({QStringLiteral("Bl\u00e4tter (*.blt)")}));
  ASSERT_TRUE(QFile::exists(file));

  // Loading inserts a second page at index 0 that carries the saved name, which gives two pages
  // named "Gespeichert".
  Prompts.InsertPositions = {0};
  Prompts.FileNames = {file};
  RunCommand(window, TCommandId::LoadPage);
  EXPECT_EQ(Names(window), QStringList({"Gespeichert", "Gespeichert"}));
  EXPECT_EQ(window.PageTabs().count(), 2);

  const QString foreign = dir.filePath("fremd.blt");
  // A file of 40 'x' bytes is not a page file. Loading it adds no page and reports one message
  // that contains the file name.
  ASSERT_TRUE(WriteFileSafely(foreign, QByteArray(40, 'x'), false));
  Prompts.InsertPositions = {0};
  Prompts.FileNames = {foreign};
  RunCommand(window, TCommandId::LoadPage);
  EXPECT_EQ(window.Pages().Count(), 2);
  ASSERT_EQ(Prompts.Told.size(), 1);
  EXPECT_TRUE(Prompts.Told[0].contains("fremd.blt")) << Prompts.Told[0].toStdString();
}

// Finds the submenu by its exact caption and returns nullptr when no action carries that submenu.
QMenu* GoToMenu(QMenu& menu) {
  for (QAction* action : menu.actions())
    if (action->menu() && action->text() == QStringLiteral("Gehe zu Blatt")) return action->menu();
  return nullptr;
}

// Appends every caption to *all, so all must not be null. Returns only the captions of checked
// actions, which shows which entry is marked as current.
QStringList CheckedItems(QMenu& menu, QStringList* all) {
  QStringList checked;
  for (QAction* action : menu.actions()) {
    *all << action->text();
    if (action->isChecked()) checked << action->text();
  }
  return checked;
}

TEST_F(PageCommands, GoToListsThePagesInTheMenuAndOnTheTabs) {
  TForm1& window = Start();
  window.Pages().Document().Pages[0]->Name = "Eins";
  Prompts.InsertPositions = {1};
  RunCommand(window, TCommandId::NewPage);
  QMenu* pageMenu = window.Commands().Menu(TMenuId::Page);
  ASSERT_NE(pageMenu, nullptr);
  // The signal is emitted by hand because the menu is never opened. The go-to entries are checked
  // only after this signal.
  emit pageMenu->aboutToShow();
  QMenu* goTo = GoToMenu(*pageMenu);
  ASSERT_NE(goTo, nullptr);
  QStringList all;
  // The entries are numbered from 1 as "n: name". Only the current page, the new page at index 1,
  // is checked.
  EXPECT_EQ(CheckedItems(*goTo, &all), QStringList({"2: Neues Blatt"}));
  EXPECT_EQ(all, QStringList({"1: Eins", "2: Neues Blatt"}));
  goTo->actions()[0]->trigger();
  EXPECT_EQ(window.Pages().CurrentIndex(), 0);

  window.Pages().Document().PageTabNumbers = false;
  window.Pages().RefreshTabCaptions();
  // A right click on a tab goes to its page first.
  QTabBar& tabs = window.PageTabs();
  // Emitting the signal at the centre of tab 1 stands in for a right click. The page changes
  // before the menu appears, so the go-to entry of tab 1 is the checked one.
  emit tabs.customContextMenuRequested(tabs.tabRect(1).center());
  EXPECT_EQ(window.Pages().CurrentIndex(), 1);
  QMenu* shown = nullptr;
  for (QMenu* menu : window.findChildren<QMenu*>())
    if (menu->isVisible()) shown = menu;
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->actions().first()->text(), QStringLiteral("Eigenschaften..."));
  QMenu* tabGoTo = GoToMenu(*shown);
  ASSERT_NE(tabGoTo, nullptr);
  all.clear();
  EXPECT_EQ(CheckedItems(*tabGoTo, &all), QStringList({"Neues Blatt"}));
  EXPECT_EQ(all, QStringList({"Eins", "Neues Blatt"}));
  // Closing the menu keeps it from staying open on screen after the test.
  shown->close();
}

TEST(InsertPosition, IndexOfEachChoice) {
  struct Case {
    TInsertPosition::TChoice Choice;
    int Number, Pages, Index;
  };
  const Case cases[] = {
      {TInsertPosition::First, 3, 4, 0},  {TInsertPosition::Last, 1, 4, 4},
      {TInsertPosition::Before, 1, 4, 0}, {TInsertPosition::Before, 3, 4, 2},
      {TInsertPosition::After, 4, 4, 4},  {TInsertPosition::After, 2, 4, 2},
  };
  // First always gives 0, and Last gives the page count. Before n gives n - 1 and After n gives n.
  // For example, Before 3 of 4 pages gives 2, and After 4 gives 4, the end of the list.
  for (const Case& c : cases)
    EXPECT_EQ(InsertIndex({c.Choice, c.Number}, c.Pages), c.Index) << c.Choice << " " << c.Number;
}

TEST(InsertPosition, TheNumberCountsOnlyBeforeAndAfter) {
  TInsertPositionDialog dialog(0, 5, {TInsertPosition::Last, 3});
  EXPECT_TRUE(dialog.RB_Last->isChecked());
  // The number box is off for First and Last. Its maximum is the page count, 5.
  EXPECT_FALSE(dialog.SE_Number->isEnabled());
  EXPECT_EQ(dialog.SE_Number->maximum(), 5);
  dialog.RB_After->click();
  EXPECT_TRUE(dialog.SE_Number->isEnabled());
  dialog.SE_Number->setValue(4);
  const TInsertPosition position = dialog.Position();
  EXPECT_EQ(position.Choice, TInsertPosition::After);
  EXPECT_EQ(InsertIndex(position, 5), 4);
  EXPECT_EQ(dialog.RB_First->text(), QStringLiteral("&Erstes Blatt"));
}

TEST(SortPages, SelectedEntriesMoveByTheDragDistance) {
  struct Case {
    std::vector<int> Selected;
    int Dragged, Target;
    bool Moved;
    QStringList Names;
  };
  const Case cases[] = {
      {{0, 2}, 2, 3, true, {"B", "A", "D", "C", "E"}},  // both one down
      {{1, 2}, 1, 0, true, {"B", "C", "A", "D", "E"}},  // both one up
      {{0, 3}, 3, 4, true, {"B", "A", "C", "E", "D"}},  // apart, kept apart
      {{0, 3}, 0, 2, false, {"A", "B", "C", "D", "E"}}, // D would leave the list
  };
  for (const Case& c : cases) {
    // Folds both indices into one trace number, so dragging 2 to 3 shows as 23.
    SCOPED_TRACE(c.Dragged * 10 + c.Target);
    TSortPagesDialog dialog(0, {"A", "B", "C", "D", "E"});
    for (const int row : c.Selected)
      dialog.LB_Pages->item(row)->setSelected(true);
    // Every selected row moves by target - dragged. In the first case the shift is +1, so rows 0
    // and 2 move to 1 and 3, which gives B A D C E. In the last case the shift is +2, which would
    // move row 3 to 5, past the end of a 5-entry list. So nothing moves and MoveSelected returns
    // false.
    EXPECT_EQ(dialog.MoveSelected(c.Dragged, c.Target), c.Moved);
    EXPECT_EQ(dialog.Names(), c.Names);
    // The selection moves with the entries.
    for (const int row : c.Selected) {
      const int now = c.Moved ? row + c.Target - c.Dragged : row;
      EXPECT_TRUE(dialog.LB_Pages->item(now)->isSelected()) << now;
    }
    // No row gains or loses its selection, whether the entries moved or not.
    EXPECT_EQ(dialog.LB_Pages->selectedItems().size(), qsizetype(c.Selected.size()));
  }
}

TEST(SortPages, TheListStartsInPageOrder) {
  TSortPagesDialog dialog(1, {"A", "B", "C"});
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sort pages"));
  EXPECT_EQ(dialog.LB_Pages->selectionMode(), QAbstractItemView::ExtendedSelection);
  // Names() reads the list widget itself, so moving an item by hand changes the result.
  QListWidgetItem* last = dialog.LB_Pages->takeItem(2);
  dialog.LB_Pages->insertItem(0, last);
  EXPECT_EQ(dialog.Names(), QStringList({"C", "A", "B"}));
}
} // namespace
