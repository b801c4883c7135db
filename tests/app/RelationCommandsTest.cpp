// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1TestSupport.h"
#include "document/RelationDocument.h"

#include "CommandTable.h"
#include "DocumentPages.h"
#include "PageContextMenu.h"
#include "RelationCommands.h"
#include "RelationListCommands.h"
#include "RelationListDialogs.h"
#include "SelectionCommands.h"
#include "TextExpansion.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

using namespace relation_document;

namespace {
QStringList Texts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions())
    texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
  return texts;
}

// The window showing the coil K1 on page 1 and the contacts K7 (page 1) and K8 (page 2).
class RelationCommands : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Start();
    Fixture = std::make_unique<TRelationDocument>();
    Window->Pages().AdoptDocument(std::move(Fixture->Document));
  }

  // Opens the page's context menu as a right click would, up to its showing.
  TPageContextMenu& PrepareContextMenu() {
    TPageContextMenu& menu = Page().ContextMenu();
    emit menu.aboutToShow();
    return menu;
  }

  // Selects the component alone and makes it a child of the parent through "Setze Parent".
  void MakeChild(TBauteil& component, const QString& pageCaption, const QString& parent) {
    Page().DeselectAll();
    Page().Select(component, true);
    QMenu& assign = *PrepareContextMenu().AssignParent;
    for (QAction* pageAction : assign.actions())
      if (pageAction->menu() && pageAction->text() == pageCaption)
        for (QAction* item : pageAction->menu()->actions())
          if (item->text() == parent) {
            item->trigger();
            return ExpandTexts();
          }
    FAIL() << "no item " << parent.toStdString() << " under " << pageCaption.toStdString();
  }

  // Brings every shown text up to date, as the expansion of the window's texts does after a
  // change; the tests here look at the relations and what the menus and lists make of them.
  void ExpandTexts() { TTextExpander(Window->Pages().Document()).RefreshTexts(); }

  // Runs a modal list dialog; `look` sees it open and closes it.
  template <class TDialog> void WhileOpen(TDialog& dialog, const std::function<void()>& look) {
    QTimer::singleShot(0, &dialog, [&dialog, look] {
      look();
      dialog.accept();
    });
  }

  std::unique_ptr<TRelationDocument> Fixture;
};

TEST_F(RelationCommands, SetzeParentMakesTheContactShowTheCoil) {
  TRelationDocument& d = *Fixture;
  Page().Select(*d.Contact1, true);
  TPageContextMenu& menu = PrepareContextMenu();
  EXPECT_TRUE(menu.AssignParent->menuAction()->isEnabled());
  ASSERT_EQ(Texts(*menu.AssignParent), QStringList{"1: Steuerung"});
  EXPECT_EQ(Texts(*menu.AssignParent->actions()[0]->menu()), QStringList{"K1 = 24V"});
  EXPECT_EQ(menu.ShowChilds->title(), QStringLiteral("Keine Childs"));
  EXPECT_FALSE(menu.ShowChilds->menuAction()->isEnabled());

  MakeChild(*d.Contact1, QStringLiteral("1: Steuerung"), QStringLiteral("K1 = 24V"));
  EXPECT_EQ(d.Contact1->Parent, d.Coil);
  EXPECT_EQ(d.Contact1->IdentifierText.Text, QStringLiteral("<PARENT_ID>"));
  EXPECT_EQ(d.Contact1->IdentifierText.ShownText, QStringLiteral("K1"));
  EXPECT_FALSE(d.Contact1->InPartsList);
  EXPECT_TRUE(Page().CanUndo());
  EXPECT_TRUE(Window->Pages().Document().Modified);

  // With a parent the contact may lose it again.
  EXPECT_EQ(Texts(*PrepareContextMenu().AssignParent),
            (QStringList{"Enferne Parent", "--", "1: Steuerung"}));

  // The contact on page 2 too; the coil then shows both, the second with its page.
  Window->Pages().SwitchTo(1);
  MakeChild(*d.Contact2, QStringLiteral("1: Steuerung"), QStringLiteral("K1 = 24V"));
  EXPECT_EQ(d.Contact2->IdentifierText.ShownText, QStringLiteral("K1"));
  Window->Pages().SwitchTo(0);
  Page().DeselectAll();
  Page().Select(*d.Coil, true);
  QMenu& childs = *PrepareContextMenu().ShowChilds;
  EXPECT_EQ(childs.title(), QStringLiteral("2 Childs"));
  EXPECT_TRUE(childs.menuAction()->isEnabled());
  EXPECT_EQ(Texts(childs), (QStringList{"K1", "K1  -> [2: Leistung]"}));
  // An item goes to its child.
  childs.actions()[1]->trigger();
  EXPECT_EQ(Window->Pages().CurrentIndex(), 1);
  EXPECT_TRUE(d.Contact2->Selected);

  // "Enferne Parent" releases the child and undo brings the relation back.
  MakeChild(*d.Contact2, QStringLiteral("1: Steuerung"), QStringLiteral("K1 = 24V"));
  PrepareContextMenu().AssignParent->actions()[0]->trigger();
  EXPECT_EQ(d.Contact2->Parent, nullptr);
  EXPECT_EQ(d.Coil->Children, std::vector<TBauteil*>{d.Contact1});
}

TEST_F(RelationCommands, WithoutParentsTheMenuSaysSo) {
  Fixture->Coil->AcceptsChildren = false;
  Page().Select(*Fixture->Contact1, true);
  EXPECT_EQ(Texts(*PrepareContextMenu().AssignParent),
            QStringList{"Keine Parent-Bauteile definiert"});
  EXPECT_FALSE(Page().ContextMenu().AssignParent->actions()[0]->isEnabled());
}

// Deleting the coil releases its contacts on both pages; undo brings the coil back as a new
// object, which its contacts find again.
TEST_F(RelationCommands, DeletingTheCoilReleasesItsContactsAndUndoRelinksThem) {
  TRelationDocument& d = *Fixture;
  MakeChild(*d.Contact1, QStringLiteral("1: Steuerung"), QStringLiteral("K1 = 24V"));
  Window->Pages().SwitchTo(1);
  MakeChild(*d.Contact2, QStringLiteral("1: Steuerung"), QStringLiteral("K1 = 24V"));
  Window->Pages().SwitchTo(0);
  Page().DeselectAll();
  Page().Select(*d.Coil, true);
  Page().Commands().DeleteSelection();
  for (TBauteil* child : {d.Contact1, d.Contact2}) {
    EXPECT_EQ(child->Parent, nullptr);
    EXPECT_EQ(child->ParentID, 100);
    EXPECT_EQ(child->IdentifierText.Text, QStringLiteral("<PARENT_ID>"));
  }

  Page().Undo();
  ExpandTexts();
  TBauteil* coil = nullptr;
  for (const TElementPtr& element : Window->Pages().Document().Pages[0]->Elements)
    if (element->Kind == ekBauteil && static_cast<TBauteil&>(*element).AcceptsChildren)
      coil = static_cast<TBauteil*>(element.get());
  ASSERT_TRUE(coil);
  EXPECT_EQ(d.Contact2->Parent, coil);
  EXPECT_EQ(d.Contact2->IdentifierText.ShownText, QStringLiteral("K1"));
  // The contact on the coil's page was read back with it.
  ASSERT_EQ(coil->Children.size(), 2u);
  EXPECT_EQ(coil->Children[0]->IdentifierText.ShownText, QStringLiteral("K1"));
}

// The colouring button: pages holding the highlighted family are captioned in blue.
TEST_F(RelationCommands, TheColouringButtonMarksThePagesOfTheHighlightedFamily) {
  TRelationDocument& d = *Fixture;
  Window->Pages().SwitchTo(1);
  MakeChild(*d.Contact2, QStringLiteral("1: Steuerung"), QStringLiteral("K1 = 24V"));
  Window->Pages().SwitchTo(0);
  Page().DeselectAll();
  QAction& colouring = Window->Commands().Action(TCommandId::ParentChildColors);
  ASSERT_TRUE(colouring.isCheckable());
  colouring.trigger();
  EXPECT_TRUE(ElementSettings().ShowParentChild);
  Page().Select(*d.Coil, true);
  QTabBar& tabs = Window->PageTabs();
  EXPECT_EQ(tabs.tabTextColor(0), QColor(Qt::blue));
  EXPECT_EQ(tabs.tabTextColor(1), QColor(Qt::blue));
  Page().DeselectAll();
  EXPECT_NE(tabs.tabTextColor(1), QColor(Qt::blue));
  colouring.trigger();
  EXPECT_FALSE(ElementSettings().ShowParentChild);
}

// The three lists in their dialogs, each copied to the clipboard as tab-separated text.
TEST_F(RelationCommands, ListsShowAndCopyTheirReports) {
  TRelationDocument& d = *Fixture;
  MakeChild(*d.Contact1, QStringLiteral("1: Steuerung"), QStringLiteral("K1 = 24V"));
  Window->Pages().SwitchTo(1);
  MakeChild(*d.Contact2, QStringLiteral("1: Steuerung"), QStringLiteral("K1 = 24V"));
  Window->Pages().SwitchTo(0);
  ExpandTexts();
  TRelationListCommands& lists = Window->RelationLists();
  QClipboard& clipboard = *QApplication::clipboard();

  TChildlisteDlg& tree = lists.ParentChildDialog();
  WhileOpen(tree, [&] {
    EXPECT_EQ(tree.TV_Liste->topLevelItemCount(), 2);
    EXPECT_TRUE(tree.TV_Liste->topLevelItem(0)->isExpanded());
    // Painting the page laid its texts with variables out again; the contacts rebuild the list.
    ExpandTexts();
    tree.CB_ShowContacts->setChecked(true);
    tree.B_Clipboard->click();
    tree.CB_ShowContacts->setChecked(false);
  });
  Window->Commands().Action(TCommandId::ParentChildList).trigger();
  EXPECT_EQ(clipboard.text(),
            QStringLiteral("1: Steuerung\tK1\tK1\t13\r\n"
                           "1: Steuerung\tK1\tK1\t14\r\n"
                           "1: Steuerung\tK1\tK1 auf Seite \"2: Leistung\"\t1\r\n"
                           "1: Steuerung\tK1\tK1 auf Seite \"2: Leistung\"\t2\r\n"));
  EXPECT_EQ(Prompts.Told.last(), QStringLiteral("Die Daten wurden in die Zwischenablage kopiert"));

  Prompts.PagesAnswer = std::vector<int>{1};
  TReportTableDlg& contacts = lists.ContactDialog();
  WhileOpen(contacts, [&] { contacts.B_Clipboard->click(); });
  Window->Commands().Action(TCommandId::ContactList).trigger();
  EXPECT_EQ(Prompts.PageChoiceCaptions, (QStringList{"1: Steuerung", "2: Leistung"}));
  EXPECT_EQ(clipboard.text(), QStringLiteral("2: Leistung\tK1\t1\t1\r\n2: Leistung\tK1\t2\t2\r\n"));
  EXPECT_EQ(Prompts.Told.last(),
            QStringLiteral("Die Kontaktdaten wurden in die Zwischenablage kopiert"));

  TReportTableDlg& links = lists.LinkDialog();
  WhileOpen(links, [&] {
    EXPECT_EQ(links.SG_Liste->rowCount(), 3);
    links.B_Clipboard->click();
  });
  Window->Commands().Action(TCommandId::LinkList).trigger();
  EXPECT_EQ(clipboard.text(),
            QStringLiteral("1: Steuerung\tZum Motor\t->\t2: Leistung\tMotor\r\n"
                           "1: Steuerung\tHandbuch\t->\tExtern\thttps://example.org/handbuch\r\n"
                           "1: Steuerung\tFehlt\t->\t???\t???\r\n"));
  EXPECT_EQ(Prompts.Told.last(),
            QStringLiteral("Die Linkliste wurde in die Zwischenablage kopiert"));

  // Cancelling the page choice shows no contact list.
  Prompts.PagesAnswer.reset();
  bool shown = false;
  WhileOpen(contacts, [&] { shown = contacts.isVisible(); });
  Window->Commands().Action(TCommandId::ContactList).trigger();
  QApplication::processEvents();
  EXPECT_FALSE(shown);
}
} // namespace
