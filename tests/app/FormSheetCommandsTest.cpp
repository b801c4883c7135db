// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1TestSupport.h"

#include "CommandTable.h"
#include "FormSheetBanner.h"
#include "Polyline.h"
#include "SafeFileWriter.h"

#include <QAction>

namespace {
using FormSheetCommands = MainWindowTest;

// Adds a polyline ending at x; form-sheet lines are told apart from the drawing by that.
void AddLine(TPageData& page, float x, bool formSheet) {
  // The line ends at (x, 10), so the X of its last point identifies it. It is appended after all
  // the other elements.
  auto line = std::make_unique<TPolyline>();
  line->Points = {{0, 0}, {x, 10}};
  line->FormSheet = formSheet;
  page.Elements.push_back(std::move(line));
}

// This collects the end X of each element in page order, either the form-sheet ones or the rest.
// The cast relies on the page holding only the polylines AddLine makes.
std::vector<float> Ends(const TPageData& page, bool formSheet) {
  std::vector<float> ends;
  for (const TElementPtr& element : page.Elements)
    if (element->FormSheet == formSheet)
      ends.push_back(static_cast<TPolyline&>(*element).Points.back().X);
  return ends;
}

// This triggers the same action the menu and toolbar use.
void RunCommand(TForm1& window, TCommandId id) {
  window.Commands().Action(id).trigger();
}

// Switching on form-sheet editing moves to layer 1, checks the action and shows the banner. It
// also moves the form-sheet lines to the front with their order kept: 2 and 4 first, then the
// drawing, 1 and 3.
TEST_F(FormSheetCommands, EditingShowsTheBannerAndPutsTheSheetBeneath) {
  TForm1& window = Start();
  TPageData& page = Page().Page();
  AddLine(page, 1, false);
  AddLine(page, 2, true);
  AddLine(page, 3, false);
  AddLine(page, 4, true);
  QAction& edit = window.Commands().Action(TCommandId::EditFormSheet);
  EXPECT_FALSE(window.FormSheetBanner().isVisible());
  RunCommand(window, TCommandId::EditFormSheet);
  EXPECT_EQ(Page().EditLayer(), 1);
  EXPECT_TRUE(edit.isChecked());
  EXPECT_TRUE(window.FormSheetBanner().isVisible());
  ASSERT_EQ(page.Elements.size(), 4u);
  EXPECT_TRUE(page.Elements[0]->FormSheet && page.Elements[1]->FormSheet);
  EXPECT_EQ(Ends(page, true), std::vector<float>({2, 4}));
  EXPECT_EQ(Ends(page, false), std::vector<float>({1, 3}));

  // Another page has its own switch; coming back shows the banner again.
  Prompts.InsertPositions = {1};
  RunCommand(window, TCommandId::NewPage);
  EXPECT_FALSE(window.FormSheetBanner().isVisible());
  EXPECT_FALSE(edit.isChecked());
  window.Pages().SwitchTo(0);
  EXPECT_TRUE(window.FormSheetBanner().isVisible());

  // A click on the banner leaves the mode.
  QTest::mouseClick(&window.FormSheetBanner(), Qt::LeftButton);
  EXPECT_EQ(Page().EditLayer(), 0);
  EXPECT_FALSE(window.FormSheetBanner().isVisible());
}

TEST_F(FormSheetCommands, ASavedSheetReplacesTheSheetOfAnotherPage) {
  TForm1& window = Start();
  QTemporaryDir dir;
  const QString file = dir.filePath("rahmen.sbk");
  TPageData& first = Page().Page();
  window.RefreshCommands();
  EXPECT_FALSE(window.Commands().Action(TCommandId::SaveFormSheet).isEnabled());
  AddLine(first, 10, true);
  AddLine(first, 11, true);
  AddLine(first, 12, false);
  window.RefreshCommands();
  ASSERT_TRUE(window.Commands().Action(TCommandId::SaveFormSheet).isEnabled());
  // The queued name answers the save dialog. Its filter and start are recorded as well.
  Prompts.FileNames = {file};
  RunCommand(window, TCommandId::SaveFormSheet);
  EXPECT_EQ(Prompts.FileFilters, QStringList({QStringLiteral("Formbl\u00e4tter (*.sbk)")}));
  EXPECT_EQ(window.Settings().General.Formblatt_Verz, dir.path() + u'/');

  Prompts.InsertPositions = {1};
  RunCommand(window, TCommandId::NewPage);
  TPageData& second = Page().Page();
  AddLine(second, 20, false);
  AddLine(second, 21, true);
  Prompts.FileNames = {file};
  RunCommand(window, TCommandId::LoadFormSheet);
  EXPECT_EQ(Ends(second, true), std::vector<float>({10, 11}));
  EXPECT_EQ(Ends(second, false), std::vector<float>({20}));
  ASSERT_EQ(second.Elements.size(), 3u);
  EXPECT_TRUE(second.Elements[0]->FormSheet); // beneath the drawing

  // A file that cannot be read leaves the sheet as it was and is named.
  const QString bad = dir.filePath("kaputt.sbk");
  ASSERT_TRUE(WriteFileSafely(bad, QByteArray::fromHex("BAFFFFFF0100"), false));
  Prompts.FileNames = {bad};
  RunCommand(window, TCommandId::LoadFormSheet);
  EXPECT_EQ(Ends(second, true), std::vector<float>({10, 11}));
  ASSERT_EQ(Prompts.Told.size(), 1);
  EXPECT_TRUE(Prompts.Told[0].contains("kaputt.sbk")) << Prompts.Told[0].toStdString();
}

// Answering No keeps both elements. Answering Yes removes only the form-sheet line, marks the
// document modified, and disables the command because no sheet is left.
TEST_F(FormSheetCommands, RemovingAsksAndLeavesTheDrawing) {
  TForm1& window = Start();
  TPageData& page = Page().Page();
  AddLine(page, 1, true);
  AddLine(page, 2, false);
  window.RefreshCommands();
  Prompts.Answer = TTestPrompts::TAnswer::No;
  RunCommand(window, TCommandId::RemoveFormSheet);
  EXPECT_EQ(Prompts.Questions,
            QStringList({"Soll das Formblatt wirklich vom Schaltplan entfernt werden?"}));
  EXPECT_EQ(page.Elements.size(), 2u);
  Prompts.Answer = TTestPrompts::TAnswer::Yes;
  RunCommand(window, TCommandId::RemoveFormSheet);
  EXPECT_TRUE(Ends(page, true).empty());
  EXPECT_EQ(Ends(page, false), std::vector<float>({2}));
  EXPECT_TRUE(window.Pages().Document().Modified);
  EXPECT_FALSE(window.Commands().Action(TCommandId::RemoveFormSheet).isEnabled());
}
// Removing and loading a form sheet are one step of undo each and leave no handle of what
// went behind.
TEST_F(FormSheetCommands, RemovingAndLoadingAreOneUndoStepEach) {
  TForm1& window = Start();
  QTemporaryDir dir;
  const QString file = dir.filePath("rahmen.sbk");
  TEditor& editor = Page();
  TPageData& page = editor.Page();
  AddLine(page, 30, true);
  window.RefreshCommands();
  Prompts.FileNames = {file};
  RunCommand(window, TCommandId::SaveFormSheet);
  page.Elements.clear();
  AddLine(page, 1, true);
  AddLine(page, 2, false);
  RunCommand(window, TCommandId::EditFormSheet);
  // This selects the sheet line, which is first on the page, and shows both kinds of handles. The
  // command must then hide them and clear the changer. The ASSERT here returns only from the
  // lambda.
  const auto selectSheet = [&] {
    editor.Select(*page.Elements.front(), true);
    editor.ShowSizeHandles();
    editor.ShowNodeHandles();
    ASSERT_TRUE(editor.NodeHandlesVisible());
  };
  selectSheet();
  Prompts.Answer = TTestPrompts::TAnswer::Yes;
  window.RefreshCommands();
  RunCommand(window, TCommandId::RemoveFormSheet);
  EXPECT_TRUE(Ends(page, true).empty());
  EXPECT_FALSE(editor.SizeHandlesVisible());
  EXPECT_FALSE(editor.NodeHandlesVisible());
  EXPECT_EQ(editor.Handles().Changer.Element, nullptr);
  // The removal is a single history step, so one Undo brings back sheet 1 in front of drawing 2.
  ASSERT_EQ(editor.History().UndoCount(), 1);
  editor.Undo();
  EXPECT_EQ(Ends(page, true), std::vector<float>({1}));
  EXPECT_EQ(Ends(page, false), std::vector<float>({2}));

  selectSheet();
  window.RefreshCommands();
  Prompts.FileNames = {file};
  RunCommand(window, TCommandId::LoadFormSheet);
  // On failure, the messages the user was told are printed to show why the load went wrong.
  EXPECT_EQ(Ends(page, true), std::vector<float>({30})) << Prompts.Told.join(u'\n').toStdString();
  EXPECT_FALSE(editor.SizeHandlesVisible());
  EXPECT_FALSE(editor.NodeHandlesVisible());
  EXPECT_EQ(editor.Handles().Changer.Element, nullptr);
  // The load is also a single step, so one Undo brings back sheet 1 and leaves drawing 2
  // untouched.
  ASSERT_EQ(editor.History().UndoCount(), 1);
  editor.Undo();
  EXPECT_EQ(Ends(page, true), std::vector<float>({1}));
  EXPECT_EQ(Ends(page, false), std::vector<float>({2}));
}
} // namespace
