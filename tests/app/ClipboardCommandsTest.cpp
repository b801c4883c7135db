// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1TestSupport.h"

#include "../canvas/EditorTestSupport.h"
#include "../canvas/UndoSupport.h"

#include "Bauteil.h"
#include "ClipboardElements.h"
#include "CommandTable.h"
#include "ComponentLinks.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>

namespace {
using ClipboardCommands = MainWindowTest;

QAction& Command(TForm1& window, TCommandId id) {
  return window.Commands().Action(id);
}

// Puts an element on the window's current page, selected.
TElement& AddSelected(TForm1& window, TElementPtr element) {
  // The element is connected before it joins the list. The reference is taken first because moving
  // the pointer into the list empties `element`.
  TEditor& page = *window.CurrentPage();
  TElement& added = *element;
  page.ConnectElement(added);
  page.Page().Elements.push_back(std::move(element));
  page.Select(added, true);
  return added;
}

// Each row's action must be the very object the Edit menu holds, and its tool button's hint shows
// the key in German form.
TEST_F(ClipboardCommands, TheEditMenuHoldsTheCommandsWithTheirKeysAndButtons) {
  TForm1& window = Start();
  const struct {
    TCommandId Id;
    const char* Caption;
    const char* Key;
    const char* Hint;
  } rows[] = {
      {TCommandId::Undo, "&R\u00fcckg\u00e4ngig", "Ctrl+Z", "R\u00fcckg\u00e4ngig [Strg-Z]"},
      {TCommandId::Redo, "Wiederherstellen", "Ctrl+Y", "Wiederherstellen [Strg-Y]"},
      {TCommandId::Cut, "&Ausschneiden", "Ctrl+X", "Ausschneiden [Strg-X]"},
      {TCommandId::Copy, "&Kopieren", "Ctrl+C", "Kopieren [Strg-C]"},
      {TCommandId::Paste, "&Einf\u00fcgen", "Ctrl+V", "Einf\u00fcgen [Strg-V]"},
      {TCommandId::Duplicate, "&Duplizieren", "Ctrl+D", "Duplizieren [Strg-D]"},
  };
  QMenu* menu = window.Commands().Menu(TMenuId::Edit);
  ASSERT_NE(menu, nullptr);
  for (const auto& row : rows) {
    QAction& action = Command(window, row.Id);
    EXPECT_EQ(action.text(), QString::fromUtf8(row.Caption));
    EXPECT_EQ(action.shortcut(), QKeySequence(QString::fromLatin1(row.Key)));
    EXPECT_TRUE(menu->actions().contains(&action)) << row.Key;
    QToolButton* button = window.Commands().ToolButton(row.Id);
    ASSERT_NE(button, nullptr) << row.Key;
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.Hint));
  }
}

// Undo follows only the current page: the new page B has no history, so Undo is off there and
// comes back on after switching to page 0.
TEST_F(ClipboardCommands, UndoAndRedoAreEnabledByTheCurrentPagesHistory) {
  TForm1& window = Start();
  TEditor& first = Page();
  AddSelected(window, MakeLine(100, 200, 100));
  EXPECT_FALSE(Command(window, TCommandId::Undo).isEnabled());
  first.Commands().SelectAll();
  first.Commands().MoveSelectionByKey(Qt::Key_Right);
  EXPECT_TRUE(Command(window, TCommandId::Undo).isEnabled());
  EXPECT_FALSE(Command(window, TCommandId::Redo).isEnabled());

  window.Pages().CreatePage(QStringLiteral("B"));
  EXPECT_FALSE(Command(window, TCommandId::Undo).isEnabled());
  window.Pages().SwitchTo(0);
  EXPECT_TRUE(Command(window, TCommandId::Undo).isEnabled());

  // Undo must change the page's stream, and Redo must bring back the exact bytes of the moved
  // state.
  const QByteArray moved = PageStream(first.Page());
  Command(window, TCommandId::Undo).trigger();
  EXPECT_NE(PageStream(first.Page()), moved);
  EXPECT_FALSE(Command(window, TCommandId::Undo).isEnabled());
  EXPECT_TRUE(Command(window, TCommandId::Redo).isEnabled());
  Command(window, TCommandId::Redo).trigger();
  EXPECT_EQ(PageStream(first.Page()), moved);

  // As after a save: no page offers a step any more.
  for (int i = 0; i < window.Pages().Count(); ++i)
    window.Pages().Editor(i).ClearHistory();
  window.RefreshCommands();
  EXPECT_FALSE(Command(window, TCommandId::Undo).isEnabled());
  EXPECT_FALSE(Command(window, TCommandId::Redo).isEnabled());
}

// The switch is true when the move is recorded and false afterwards. Undo restores the true it
// held then, and Redo the false it held before the Undo.
TEST_F(ClipboardCommands, UndoBringsBackTheDocumentsPageNumberSwitch) {
  TForm1& window = Start();
  TDocument& document = window.Pages().Document();
  AddSelected(window, MakeLine(100, 200, 100));
  Page().Commands().SelectAll();
  document.ComponentPageNumbers = true;
  Page().Commands().MoveSelectionByKey(Qt::Key_Right);
  document.ComponentPageNumbers = false;
  Command(window, TCommandId::Undo).trigger();
  EXPECT_TRUE(document.ComponentPageNumbers);
  Command(window, TCommandId::Redo).trigger();
  EXPECT_FALSE(document.ComponentPageNumbers);
}

// The parent sits on page 0 and the child on page B, so the link crosses pages;
// RebuildParentChildLinks sets it up as loading would.
TEST_F(ClipboardCommands, ParentChildLinksSurviveUndoAndRedo) {
  TForm1& window = Start();
  auto parent = std::make_unique<TBauteil>();
  parent->Body.Children.push_back(MakeSquare(100, 100, 100, clBlack));
  parent->AcceptsChildren = true;
  parent->ID = 100;
  TBauteil* oldParent = parent.get();
  AddSelected(window, std::move(parent));
  window.Pages().CreatePage(QStringLiteral("B"));
  auto child = std::make_unique<TBauteil>();
  child->Body.Children.push_back(MakeSquare(100, 100, 100, clBlack));
  child->ParentID = 100;
  TBauteil& kept = static_cast<TBauteil&>(AddSelected(window, std::move(child)));
  std::vector<TElement*> loaded{oldParent, &kept};
  RebuildParentChildLinks(window.Pages().Document(), loaded);
  ASSERT_EQ(kept.Parent, oldParent);

  window.Pages().SwitchTo(0);
  Page().Commands().SelectAll();
  Page().Commands().MoveSelectionByKey(Qt::Key_Down);
  ASSERT_TRUE(Page().CanUndo());
  // Each step replaces page 0's elements with new objects. The child's Parent is therefore
  // compared with the element now first on the page, not with oldParent, and the parent's ID and
  // child list must come back with it.
  for (const TCommandId step : {TCommandId::Undo, TCommandId::Redo}) {
    Command(window, step).trigger();
    auto& restored = static_cast<TBauteil&>(*Page().Page().Elements.at(0));
    EXPECT_EQ(kept.Parent, &restored);
    EXPECT_EQ(restored.Children, std::vector<TBauteil*>{&kept});
    EXPECT_EQ(restored.ID, 100);
  }
}

TEST_F(ClipboardCommands, ElementsTravelBetweenTwoDocumentsThroughTheClipboard) {
  // The clipboard is cleared first so Paste starts disabled; `copied` is taken from the page as
  // written, before Copy.
  QGuiApplication::clipboard()->clear();
  TForm1& window = Start();
  AddSelected(window, MakeLine(100, 200, 100));
  AddSelected(window, MakeBitmap(20, 10, qRgb(0, 90, 0)));
  window.RefreshCommands();
  const QByteArray copied = WriteClipboardElements(Page().Page().Elements);
  EXPECT_FALSE(Command(window, TCommandId::Paste).isEnabled());
  Command(window, TCommandId::Copy).trigger();
  EXPECT_TRUE(Command(window, TCommandId::Paste).isEnabled());

  TTestPrompts otherPrompts;
  TStartOptions options = Options();
  options.Prompts = &otherPrompts;
  // A second window with its own prompts stands for the other document; it must paste exactly the
  // bytes the first one wrote.
  TForm1 other(options);
  other.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return other.StartupDone(); }));
  Command(other, TCommandId::Paste).trigger();
  const TElementList& pasted = other.CurrentPage()->Page().Elements;
  ASSERT_EQ(pasted.size(), 2u);
  EXPECT_EQ(WriteClipboardElements(pasted), copied);

  // Damaged data under Velto's name is refused with a message, the page as it was.
  auto* data = new QMimeData;
  // Cutting five bytes from the end leaves a stream that stops early.
  data->setData(VeltoClipboardMime, copied.left(copied.size() - 5));
  // QClipboard takes ownership of the QMimeData, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
  const QByteArray before = PageStream(other.CurrentPage()->Page());
  Command(other, TCommandId::Paste).trigger();
  EXPECT_EQ(PageStream(other.CurrentPage()->Page()), before);
  ASSERT_EQ(otherPrompts.Told.size(), 1);
  EXPECT_TRUE(otherPrompts.Told[0].contains(QStringLiteral("Zwischenablage")));
}

// A plain click duplicates once without repeat placing. With Ctrl, the button also switches repeat
// placing on, so the page goes from 2 to 3 elements.
TEST_F(ClipboardCommands, TheDuplicateButtonWithCtrlRepeatsPlacing) {
  TForm1& window = Start();
  AddSelected(window, MakeLine(100, 200, 100));
  window.RefreshCommands();
  QToolButton* button = window.Commands().ToolButton(TCommandId::Duplicate);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_FALSE(Page().RepeatPlacing);
  EXPECT_EQ(Page().Page().Elements.size(), 2u);
  QTest::mouseClick(button, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_TRUE(Page().RepeatPlacing);
  EXPECT_EQ(Page().Page().Elements.size(), 3u);
}
} // namespace
