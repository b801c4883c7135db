// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1TestSupport.h"
#include "document/RelationDocument.h"

#include "CommandTable.h"
#include "DocumentPages.h"
#include "LinkCommands.h"
#include "LinkSearch.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

using namespace relation_document;

namespace {
// The window showing the small control circuit: links between its two pages and to the web.
class LinkCommands : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Start();
    auto d = std::make_unique<TRelationDocument>();
    Doc = d.get();
    Window->Pages().AdoptDocument(std::move(d->Document));
    Fixture = std::move(d);
  }

  TPageData& PageData(int index) { return *Window->Pages().Document().Pages[index]; }

  std::unique_ptr<TRelationDocument> Fixture; // its element pointers; the window has its pages
  TRelationDocument* Doc = nullptr;
};

// Following a link goes to the other end on its page, with the zoom of the page left, and
// selects what a click there would (the group holding a grouped target).
TEST_F(LinkCommands, FollowingALinkGoesToItsOtherEndAcrossPages) {
  TDocumentPages& pages = Window->Pages();
  ASSERT_EQ(pages.CurrentIndex(), 0);
  Page().SetZoom(2.0);
  Doc->Manual->SetSelected(true);
  Window->Links().Follow(*Doc->LinkToMotor, lpLinkTag);
  ASSERT_EQ(pages.CurrentIndex(), 1);
  EXPECT_FLOAT_EQ(Page().Zoom(), 2.0f);
  TElement& group = *PageData(1).Elements[1];
  EXPECT_TRUE(group.Selected);
  EXPECT_FALSE(Doc->Manual->Selected); // the page left keeps no selection
  // The target lies far down the page: the view was brought to it.
  EXPECT_TRUE(
      QRect(Page().ScrollPosition(), Page().ClientSize()).contains(Doc->Motor->GetScreenRect()));
  EXPECT_TRUE(Prompts.Told.isEmpty());

  // Back from the target's tag to the text linking to it.
  Window->Links().Follow(*Doc->Motor, lpTargetTag);
  EXPECT_EQ(pages.CurrentIndex(), 0);
  EXPECT_TRUE(Doc->LinkToMotor->Selected);
  EXPECT_FALSE(group.Selected);

  // The messages of ends that are missing; the page stays.
  Window->Links().Follow(*Doc->Dangling, lpLinkTag);
  Doc->Motor->LinkTarget = true;
  Doc->LinkToMotor->InternalLink.clear();
  Window->Links().Follow(*Doc->Motor, lpTargetTag);
  EXPECT_EQ(Prompts.Told, (QStringList{"Link nicht gefunden: Nirgends", "Nicht verlinkt    "}));
  EXPECT_EQ(pages.CurrentIndex(), 0);
}

// The label of a hovered target tag names the text linking to it.
TEST_F(LinkCommands, TheHoverTextOfATargetIsTheTextLinkingToIt) {
  EXPECT_EQ(Window->Links().HoverText(*Doc->Motor), QStringLiteral("Zum Motor"));
  Doc->LinkToMotor->InternalLink = QStringLiteral("Anderes");
  EXPECT_EQ(Window->Links().HoverText(*Doc->Motor), QString());
}

// External links open after the question, through the desktop; a link naming a program or a
// script is refused without asking, and nothing is run.
TEST_F(LinkCommands, ExternalLinksOpenOnlyAfterTheQuestionAndNeverRunPrograms) {
  Prompts.Answer = TPrompts::TAnswer::No;
  Window->Links().Follow(*Doc->Manual, lpExternalBand);
  EXPECT_EQ(Prompts.Questions, QStringList{"https://example.org/handbuch\n"});
  EXPECT_TRUE(Prompts.Opened.empty());
  Prompts.Answer = TPrompts::TAnswer::Yes;
  Window->Links().Follow(*Doc->Manual, lpExternalBand);
  EXPECT_EQ(Prompts.Opened, std::vector<QUrl>{QUrl("https://example.org/handbuch")});

  QTemporaryDir dir;
  const QString script = dir.filePath(QStringLiteral("wartung.sh"));
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\ntouch hacked\n");
  file.close();
  Prompts.Questions.clear();
  Prompts.Opened.clear();
  Doc->Manual->ExternalLink = script;
  Window->Links().Follow(*Doc->Manual, lpExternalBand);
  EXPECT_TRUE(Prompts.Questions.isEmpty());
  EXPECT_TRUE(Prompts.Opened.empty());
  ASSERT_EQ(Prompts.Told.size(), 1);
  EXPECT_TRUE(Prompts.Told[0].startsWith(QStringLiteral("Dieser Link wird nicht geöffnet")));
  EXPECT_TRUE(Prompts.Told[0].contains(script));

  // A file that is not there: asked, then told it could not be opened.
  Prompts.Told.clear();
  Doc->Manual->ExternalLink = dir.filePath(QStringLiteral("fehlt.pdf"));
  Window->Links().Follow(*Doc->Manual, lpExternalBand);
  EXPECT_EQ(Prompts.Questions.size(), 1);
  EXPECT_TRUE(Prompts.Opened.empty());
  EXPECT_EQ(Prompts.Told, QStringList{"Fehler beim Ausführen des externen Links:\n\n\"" +
                                      dir.filePath(QStringLiteral("fehlt.pdf")) + "\""});
}

// F8 follows the link of the first selected text that has one, on the page's keys.
TEST_F(LinkCommands, F8FollowsTheSelectedTextsLink) {
  Prompts.Answer = TPrompts::TAnswer::Yes;
  QTest::keyClick(&Page(), Qt::Key_F8);
  EXPECT_TRUE(Prompts.Questions.isEmpty());
  EXPECT_EQ(Window->Pages().CurrentIndex(), 0);

  Page().Select(*Doc->LinkToMotor, true);
  QTest::keyClick(&Page(), Qt::Key_F8);
  EXPECT_EQ(Window->Pages().CurrentIndex(), 1);
  EXPECT_TRUE(PageData(1).Elements[1]->Selected);

  Window->Pages().SwitchTo(0);
  Page().DeselectAll();
  Page().Select(*Doc->Manual, true);
  QTest::keyClick(&Page(), Qt::Key_F8);
  EXPECT_EQ(Prompts.Opened, std::vector<QUrl>{QUrl("https://example.org/handbuch")});
}

// The text dialog's target menu: a submenu per page with targets; choosing one hands its name
// back. Without targets the menu stays empty and the dialog says so.
TEST_F(LinkCommands, TheTargetMenuOffersTheTargetsOfEveryPage) {
  QMenu menu;
  QString chosen;
  EXPECT_TRUE(Window->Links().FillTargetMenu(menu, Doc->LinkToMotor, false,
                                             [&](const QString& name) { chosen = name; }));
  ASSERT_EQ(menu.actions().size(), 1);
  QMenu* page = menu.actions()[0]->menu();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), QStringLiteral("2: Leistung"));
  ASSERT_EQ(page->actions().size(), 1);
  page->actions()[0]->trigger();
  EXPECT_EQ(chosen, QStringLiteral("Motor"));

  // A text that has a target already may have it removed first.
  menu.clear();
  chosen = QStringLiteral("unchanged");
  EXPECT_TRUE(Window->Links().FillTargetMenu(menu, Doc->LinkToMotor, true,
                                             [&](const QString& name) { chosen = name; }));
  ASSERT_EQ(menu.actions().size(), 3);
  EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("Ziel entfernen"));
  EXPECT_TRUE(menu.actions()[1]->isSeparator());
  menu.actions()[0]->trigger();
  EXPECT_EQ(chosen, QString());

  // The target itself is offered nothing.
  menu.clear();
  EXPECT_FALSE(Window->Links().FillTargetMenu(menu, Doc->Motor, false, [](const QString&) {}));
  EXPECT_TRUE(menu.actions().isEmpty());
  EXPECT_EQ(Prompts.Told, QStringList{"Es sind keine möglichen Ziele definiert."});
}

// The text dialog takes the name to link to from an item's caption, up to " | ".
TEST(LinkTargetPages, EveryItemStartsWithTheNameItLinksTo) {
  TRelationDocument d;
  QMenu menu;
  AddLinkTargetPages(menu, d.Document, nullptr);
  const std::vector<TLinkTargetPage> pages = LinkTargetMenu(d.Document, nullptr);
  ASSERT_FALSE(pages.empty());
  ASSERT_EQ(menu.actions().size(), qsizetype(pages.size()));
  for (size_t p = 0; p < pages.size(); ++p) {
    const QMenu* pageMenu = menu.actions()[qsizetype(p)]->menu();
    ASSERT_TRUE(pageMenu);
    ASSERT_EQ(pageMenu->actions().size(), qsizetype(pages[p].Items.size()));
    for (size_t i = 0; i < pages[p].Items.size(); ++i)
      EXPECT_EQ(pageMenu->actions()[qsizetype(i)]->text().section(QStringLiteral(" | "), 0, 0),
                pages[p].Items[i].Name);
  }
}
} // namespace
