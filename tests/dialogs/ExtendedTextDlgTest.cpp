// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExtendedTextDlg.h"

#include "UserTexts.h"
#include "UserVariables.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
class ExtendedTextDialog : public ::testing::Test {
protected:
  void SetUp() override { Variables.Rows = {{"Ort", "Halle 2"}, {"Kunde", "Bau & Co"}}; }

  // Opens the dialog on the text, shown and ready for input.
  std::unique_ptr<TExtendedTextDlg> Open(const QString& text) {
    auto dialog = std::make_unique<TExtendedTextDlg>(1, text, Variables, Constants);
    dialog->OnTell = [this](const QString& told) { Told << told; };
    dialog->show();
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    return dialog;
  }

  // Clicks the button and then, in the menu it drops, the item inserting `caption`. Returns
  // the captions the menu offered, nothing when no menu came up.
  static QStringList Choose(QPushButton* button, const QString& caption) {
    QStringList offered;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      QAction* wanted = nullptr;
      for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        offered << action->data().toString();
        if (action->data().toString() == caption) wanted = action;
      }
      if (wanted)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(wanted).center());
      else
        menu->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // Without a menu the look for one is still pending: it must not outlive this call.
    QCoreApplication::processEvents();
    return offered;
  }

  TUserVariables Variables;
  TUserTexts Constants;
  QStringList Told;
};

TEST_F(ExtendedTextDialog, InsertsAtTheCaretAndLeavesTheClipboardAlone) {
  QApplication::clipboard()->setText("Was der Anwender kopiert hat");
  const auto dialog = Open("Blatt X von 3");
  dialog->E_Text->setSelection(6, 1);
  const QStringList offered = Choose(dialog->B_FixedVariable, "<PAGENO>");
  EXPECT_EQ(offered.size(), 12);
  EXPECT_EQ(offered.front(), "<TIME>");
  EXPECT_EQ(offered.back(), "<CHILDCHAR>");
  EXPECT_EQ(dialog->Text(), "Blatt <PAGENO> von 3");
  EXPECT_EQ(dialog->E_Text->cursorPosition(), 14);
  EXPECT_EQ(dialog->focusWidget(), dialog->E_Text);
  EXPECT_EQ(QApplication::clipboard()->text(), "Was der Anwender kopiert hat");

  // The user variables in table order; an ampersand is inserted as it stands.
  dialog->E_Text->end(false);
  EXPECT_EQ(Choose(dialog->B_UserVariable, "<Kunde>"), (QStringList{"<Ort>", "<Kunde>"}));
  EXPECT_EQ(dialog->Text(), "Blatt <PAGENO> von 3<Kunde>");
  // Typing goes on where the variable ended.
  QTest::keyClicks(dialog->E_Text, "!");
  EXPECT_EQ(dialog->Text(), "Blatt <PAGENO> von 3<Kunde>!");
  EXPECT_TRUE(Told.isEmpty());
}

TEST_F(ExtendedTextDialog, EmptyMenusSaySoAndDefineOpensTheSettings) {
  Variables.Rows = {{"", "leer"}, {" ", "blank"}};
  const auto dialog = Open("Text");
  EXPECT_FALSE(dialog->B_DefineVariables->isVisible());
  EXPECT_TRUE(Choose(dialog->B_UserVariable, "<x>").isEmpty());
  EXPECT_TRUE(Choose(dialog->B_TextConstant, "x").isEmpty());
  EXPECT_EQ(Told, (QStringList{"There are no user variables defined.",
                               "There are no text constants defined."}));
  EXPECT_EQ(dialog->Text(), "Text");

  // "Define..." sorts the table before the settings see it; the menu shows what they leave.
  Variables.Rows = {{"Zeichner", "M"}, {"", "x"}, {"Anlage", "A&B"}};
  std::vector<TUserVariable> seen;
  dialog->OnDefineVariables = [&] {
    seen = Variables.Rows;
    Variables.Rows.push_back({"Bauherr", "Stadt"});
  };
  dialog->OnDefineTextConstants = [&] { Constants.SetTexts({"Klemme & Stecker", "Ader"}); };
  dialog->hide();
  dialog->show();
  ASSERT_TRUE(dialog->B_DefineVariables->isVisible());
  QTest::mouseClick(dialog->B_DefineVariables, Qt::LeftButton);
  dialog->E_Text->end(false);
  EXPECT_EQ(seen, (std::vector<TUserVariable>{{"Anlage", "A&B"}, {"Zeichner", "M"}}));
  EXPECT_EQ(Choose(dialog->B_UserVariable, "<Bauherr>"),
            (QStringList{"<Anlage>", "<Zeichner>", "<Bauherr>"}));
  QTest::mouseClick(dialog->B_DefineTextConstants, Qt::LeftButton);
  EXPECT_EQ(Choose(dialog->B_TextConstant, "Klemme & Stecker"),
            (QStringList{"Ader", "Klemme & Stecker"}));
  EXPECT_EQ(dialog->Text(), "Text<Bauherr>Klemme & Stecker");
}
} // namespace
