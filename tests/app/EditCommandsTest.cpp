// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1TestSupport.h"

#include "Bauteil.h"
#include "CommandTable.h"
#include "Gruppe.h"
#include "PageData.h"
#include "Rechteck.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {
using EditCommands = MainWindowTest;

// Appends a rectangle straight to the page's element list, without any editing command, and
// selects it if asked. The returned reference stays usable after the push because the list owns
// the rectangle through a unique pointer, so moving the pointer does not move the rectangle.
TRechteck& AddRectangle(TEditor& page, TFloatRect box, bool selected) {
  auto rectangle = std::make_unique<TRechteck>();
  rectangle->SetFromRect(box);
  TRechteck& added = *rectangle;
  page.Page().Elements.push_back(std::move(rectangle));
  if (selected) page.Select(added, true);
  return added;
}

// The page and its selection are changed directly in these tests, so the window's enabling is
// refreshed before the action's state is read; otherwise the answer would describe the page as it
// was before.
bool Enabled(TForm1& window, TCommandId id) {
  window.RefreshCommands();
  return window.Commands().Action(id).isEnabled();
}

// The page tells the window of changes made by the user; the tests change the page behind
// its back and bring the enabling up to date themselves.
void Key(TForm1& window, QKeyCombination key) {
  // The refresh comes before the key click because a disabled QAction ignores its shortcut, so a
  // stale state would swallow the key.
  window.RefreshCommands();
  QTest::keyClick(&window, key.key(), key.keyboardModifiers());
}

// A disabled QAction does nothing on trigger(), so the enabling is brought up to date first.
void RunCommand(TForm1& window, TCommandId id) {
  window.RefreshCommands();
  window.Commands().Action(id).trigger();
}

TEST_F(EditCommands, ShortcutsReachTheSelectionOfTheCurrentPage) {
  TForm1& window = Start();
  TEditor& page = Page();
  // The wide box is 400 wide and 100 high; the other box stays unselected until Ctrl+A.
  TRechteck& wide = AddRectangle(page, {100, 100, 500, 200}, true);
  TRechteck& other = AddRectangle(page, {1000, 1000, 1100, 1100}, false);

  Key(window, Qt::CTRL | Qt::Key_R); // a quarter turn: the wide box stands upright
  const TFloatRect turned = wide.GetBounds();
  // After the quarter turn the 400 x 100 box measures 100 x 400, within one unit.
  EXPECT_NEAR(turned.Right - turned.Left, 100, 1);
  EXPECT_NEAR(turned.Bottom - turned.Top, 400, 1);

  // Ctrl+PageDown moves the selected box to the start of the element list and Ctrl+PageUp moves it
  // to the end, so the two checks pin down both directions.
  Key(window, Qt::CTRL | Qt::Key_PageDown); // to the back of the list
  EXPECT_EQ(page.Page().Elements.front().get(), &wide);
  Key(window, Qt::CTRL | Qt::Key_PageUp);
  EXPECT_EQ(page.Page().Elements.back().get(), &wide);

  Key(window, Qt::CTRL | Qt::Key_A);
  EXPECT_TRUE(other.Selected);
  // Grouping the two selected boxes leaves one group element in the list, and Ctrl+U splits it
  // back into two. Delete then empties the page, so both boxes are still selected after the split.
  Key(window, Qt::CTRL | Qt::Key_G);
  ASSERT_EQ(page.Page().Elements.size(), 1u);
  EXPECT_EQ(page.Page().Elements[0]->Kind, ekGruppe);
  Key(window, Qt::CTRL | Qt::Key_U);
  EXPECT_EQ(page.Page().Elements.size(), 2u);

  Key(window, Qt::Key_Delete);
  EXPECT_TRUE(page.Page().Elements.empty());
}

TEST_F(EditCommands, EnablingFollowsTheSelection) {
  TForm1& window = Start();
  TEditor& page = Page();
  // On an empty page even SelectAll is off; one unselected element turns it on but leaves every
  // command that works on a selection off.
  EXPECT_FALSE(Enabled(window, TCommandId::SelectAll));
  TRechteck& first = AddRectangle(page, {100, 100, 200, 200}, false);
  EXPECT_TRUE(Enabled(window, TCommandId::SelectAll));
  for (TCommandId id : {TCommandId::Delete, TCommandId::ToFront, TCommandId::Rotate90,
                        TCommandId::MirrorHorizontal, TCommandId::PenWidth})
    EXPECT_FALSE(Enabled(window, id)) << int(id);

  // With a single selected rectangle, Delete and Scale are on. Group and AlignLeft stay off until
  // a second element is selected. Ungroup and DissolveComponent stay off because a plain rectangle
  // is neither a group nor a TBauteil.
  page.Select(first, true);
  EXPECT_TRUE(Enabled(window, TCommandId::Delete));
  EXPECT_TRUE(Enabled(window, TCommandId::Scale));
  EXPECT_FALSE(Enabled(window, TCommandId::Group));
  EXPECT_FALSE(Enabled(window, TCommandId::AlignLeft));
  EXPECT_FALSE(Enabled(window, TCommandId::Ungroup));
  EXPECT_FALSE(Enabled(window, TCommandId::DissolveComponent));

  AddRectangle(page, {300, 300, 400, 400}, true);
  EXPECT_TRUE(Enabled(window, TCommandId::Group));
  EXPECT_TRUE(Enabled(window, TCommandId::AlignLeft));
  // Grouping through the page's own commands turns Ungroup on. DissolveComponent stays off, so a
  // group does not count as a component.
  page.Commands().GroupSelection();
  EXPECT_TRUE(Enabled(window, TCommandId::Ungroup));
  EXPECT_FALSE(Enabled(window, TCommandId::DissolveComponent));

  page.DeselectAll();
  auto component = std::make_unique<TBauteil>();
  TBauteil& added = *component;
  page.Page().Elements.push_back(std::move(component));
  // A TBauteil selected on its own is what enables DissolveComponent.
  page.Select(added, true);
  EXPECT_TRUE(Enabled(window, TCommandId::DissolveComponent));
}

TEST_F(EditCommands, PenWidthAsksAndChangesOnlyOnOk) {
  TForm1& window = Start();
  TRechteck& rectangle = AddRectangle(Page(), {100, 100, 200, 200}, true);
  const int32_t before = rectangle.PenWidth;
  // No PenWidthAnswer is set yet, so the prompt counts as cancelled and the width must stay as it
  // was.
  RunCommand(window, TCommandId::PenWidth); // cancelled
  EXPECT_EQ(rectangle.PenWidth, before);

  TPenWidthChange change;
  change.FixedWidth = 7;
  // The change is applied only when the prompt returns an answer; here the fixed width 7 is
  // applied.
  Prompts.PenWidthAnswer = change;
  RunCommand(window, TCommandId::PenWidth);
  EXPECT_EQ(rectangle.PenWidth, 7);
}

// The rotate, scale and colour dialogs of the page are the window's prompts, which the test
// answers.
TEST_F(EditCommands, RotateScaleAndColourAskThroughTheWindowsPrompts) {
  TForm1& window = Start();
  TRechteck& rectangle = AddRectangle(Page(), {100, 100, 500, 200}, true);
  // The values answer the value questions in order: 90 goes to Rotate and 50 to Scale. The 400 x
  // 100 box turns to 100 x 400, and 50 % then makes it 50 x 200, which is what the checks below
  // expect.
  Prompts.Values = {90, 50};
  RunCommand(window, TCommandId::Rotate);
  RunCommand(window, TCommandId::Scale);
  ASSERT_EQ(Prompts.ValueQuestions.size(), 2u);
  EXPECT_EQ(Prompts.ValueQuestions[0].Title, "Drehen um ... °");
  EXPECT_EQ(Prompts.ValueQuestions[1].Title, "Skalieren auf ... %");
  // The scale question is limited to 20 to 500 percent.
  EXPECT_EQ(Prompts.ValueQuestions[1].Min, 20);
  EXPECT_EQ(Prompts.ValueQuestions[1].Max, 500);
  const TFloatRect box = rectangle.GetBounds();
  EXPECT_NEAR(box.Right - box.Left, 50, 1);
  EXPECT_NEAR(box.Bottom - box.Top, 200, 1);

  Prompts.ColorAnswer = clRed;
  RunCommand(window, TCommandId::Colorize);
  // The colour question is asked once, and its answer becomes the rectangle's pen colour.
  EXPECT_EQ(Prompts.ColorQuestions, 1);
  EXPECT_EQ(rectangle.PenColor, clRed);
  // A cancelled question leaves the page as it was.
  RunCommand(window, TCommandId::Rotate);
  // Both values are used up by now, so the third question gets no answer. The width stays 50 and
  // does not become 200, as a second turn would have made it.
  EXPECT_NEAR(rectangle.GetBounds().Right - rectangle.GetBounds().Left, 50, 1);
}

TEST_F(EditCommands, TheAlignButtonLinesUpTheSelection) {
  TForm1& window = Start();
  TEditor& page = Page();
  // The first box's right edge is at 200 and the moved box spans 350 to 500. Aligning the right
  // edges shifts the moved box left until its right edge is at 200, while its top stays at 400.
  AddRectangle(page, {100, 100, 200, 200}, true);
  TRechteck& moved = AddRectangle(page, {350, 400, 500, 450}, true);
  window.RefreshCommands();
  // The align button's menu holds the six ways; the fourth lines up the right edges.
  QToolButton* align = nullptr;
  // The button is found by its tooltip; if several matched, the last one found would be used.
  for (QToolButton* button : window.findChildren<QToolButton*>())
    if (button->toolTip() == QStringLiteral("Ausrichten")) align = button;
  ASSERT_NE(align, nullptr);
  const QList<QAction*> ways = align->menu()->actions();
  ASSERT_EQ(ways.size(), 6);
  ways[3]->trigger();
  EXPECT_NEAR(moved.GetBounds().Right, 200, 1);
  EXPECT_NEAR(moved.GetBounds().Top, 400, 1);
}

TEST_F(EditCommands, FunctionsMenuAndToolBarSpeakTheLanguage) {
  // Language 1 gives the English captions checked below.
  TForm1& window = Start(QStringList{}, 1);
  QStringList captions;
  for (QAction* action : window.Commands().Menu(TMenuId::Functions)->actions())
    captions << action->text();
  for (const char* caption : {"Set to &front", "Set to &back", "&Rotate...", "Scale...",
                              "Mirror &horizontal", "Mirror &vertical", "B&uild group",
                              "S&plit group", "&Colorize elements...", "Adjust pen width..."})
    EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
  // The quarter turn has no menu item, only its button and its key.
  EXPECT_FALSE(captions.contains(QStringLiteral("Rotate 90°")));
  // The quarter turn is reached only through its action's tooltip and shortcut, not through a menu
  // item.
  EXPECT_EQ(window.Commands().Action(TCommandId::Rotate90).toolTip(), QStringLiteral("Rotate 90°"));
}
} // namespace
