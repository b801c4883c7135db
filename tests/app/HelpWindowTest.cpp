// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1TestSupport.h"

#include "CommandTable.h"
#include "DesktopTexts.h"
#include "ExtendedTextDlg.h"
#include "HelpLauncher.h"
#include "HelpWindow.h"
#include "KontaktDlg.h"
#include "LineDlg.h"
#include "LuFDlg.h"
#include "ModeButtons.h"
#include "PagePropertiesDialog.h"
#include "StrichstaerkeDlg.h"
#include "TextDlg.h"
#include "TextRectDlg.h"
#include "VieleckDlg.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

namespace {
using HelpWindow = MainWindowTest;

THelpWindow* HelpOf(QWidget& owner) {
  return THelpWindow::Find(&owner);
}

// Counts only the direct children of the owner that are THelpWindow. If a second call made a new
// viewer instead of reusing the first, the count would read 2.
int HelpWindowCount(QWidget& owner) {
  int count = 0;
  for (QObject* child : owner.children())
    count += dynamic_cast<THelpWindow*>(child) ? 1 : 0;
  return count;
}

TEST_F(HelpWindow, F1OpensTheProgramsOwnHelpOnTheContentsOfTheLanguage) {
  // Each language gets a fresh Start, so every pass begins with no viewer.
  for (int language = 0; language < 3; ++language) {
    TForm1& window = Start({}, language);
    ASSERT_EQ(HelpOf(window), nullptr);
    QTest::keyClick(&window, Qt::Key_F1);
    THelpWindow* help = HelpOf(window);
    ASSERT_NE(help, nullptr) << language;
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), UiText(txHelpWindowTitle, language));
    // F1 opens the plain local page for the language, with no topic attached.
    EXPECT_EQ(help->Browser().source(), QUrl::fromLocalFile(HelpPage(language)));
    EXPECT_EQ(help->Browser().verticalScrollBar()->value(), 0);
    // The page shown names every tool as its button does.
    const QString shown = help->Browser().toPlainText();
    for (const TModeButton& mode : ModeButtons())
      EXPECT_TRUE(shown.contains(UiText(*mode.Hint, language)))
          << language << " " << UiText(*mode.Hint, language).toStdString();

    // The menu "?" opens the same window again, back at the contents.
    help->Browser().verticalScrollBar()->setValue(200);
    // The scroll moves to 200 and the viewer is hidden first. The checks below then show that the
    // menu command shows the same hidden viewer again and resets it to the top.
    help->hide();
    window.Commands().Action(TCommandId::Help).trigger();
    EXPECT_EQ(HelpWindowCount(window), 1);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->Browser().verticalScrollBar()->value(), 0);
  }
  // Checked once after the loop: F1 is the Help command's own shortcut, so the key press and the
  // menu item reach the same action.
  EXPECT_EQ(Window->Commands().Action(TCommandId::Help).shortcut(), QKeySequence(Qt::Key_F1));
  // No browser was asked, and nothing went wrong.
  EXPECT_TRUE(Prompts.Opened.empty());
  EXPECT_TRUE(Prompts.Told.isEmpty());
}

TEST_F(HelpWindow, ATopicOpensAtItsPlaceInEveryLanguage) {
  TForm1& window = Start();
  // A fixed size bounds the viewport, so scrolling to a topic further down shows as a nonzero
  // scrollbar value.
  window.resize(800, 600);
  for (int language = 0; language < 3; ++language) {
    for (const int topic :
         {TPagePropertiesDialog::HelpContext, TLineDlg::HelpContext, TLuFDlg::HelpContext,
          TTextDlg::HelpContext, TTextRectDlg::HelpContext, TKontaktDlg::HelpContext,
          TExtendedTextDlg::HelpContext, TVieleckDlg::HelpContext}) {
      OpenHelp(&window, Prompts, language, topic);
      QTextBrowser& browser = HelpOf(window)->Browser();
      EXPECT_EQ(browser.source(), HelpTopic(language, topic));
      // The anchor is "topic-" followed by the context number; a context of 12 gives "#topic-12".
      EXPECT_EQ(browser.source().fragment(), QStringLiteral("topic-%1").arg(topic));
      // The page has the topic: the browser scrolled down to it.
      EXPECT_GT(browser.verticalScrollBar()->value(), 0) << language << " " << topic;
    }
    // A topic the help does not have shows the contents.
    OpenHelp(&window, Prompts, language, 9999);
    // Topic 9999 matches no anchor, so the page stays at its top.
    EXPECT_EQ(HelpOf(window)->Browser().verticalScrollBar()->value(), 0);
  }
  EXPECT_TRUE(Prompts.Told.isEmpty());
}

TEST_F(HelpWindow, ADialogsHelpStaysUsableWhileTheDialogWaits) {
  TStrichstaerkeDlg dialog;
  // Help from the dialog opens with the dialog as owner, in language 1, so the viewer is looked up
  // under the dialog.
  dialog.OnHelp = [this, &dialog](int topic) { OpenHelp(&dialog, Prompts, 1, topic); };
  dialog.show();
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  QPushButton* helpButton = nullptr;
  // The button is found by its role, not its caption, so the search does not depend on the
  // language.
  for (QAbstractButton* button : buttons->buttons())
    if (buttons->buttonRole(button) == QDialogButtonBox::HelpRole)
      helpButton = qobject_cast<QPushButton*>(button);
  ASSERT_NE(helpButton, nullptr);
  helpButton->click();
  // The viewer belongs to the dialog, so a modal dialog does not block it.
  THelpWindow* help = HelpOf(dialog);
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->Browser().source(), HelpTopic(1, TStrichstaerkeDlg::HelpContext));
}
} // namespace
