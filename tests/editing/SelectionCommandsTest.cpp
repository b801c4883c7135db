// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands without a widget: a fake page, and the user's answers given by the
// test through the prompts.
#include "FakeToolPage.h"

#include "EditTexts.h"
#include "Polygon.h"
#include "SelectionCommands.h"

#include <functional>
#include <numbers>

namespace {
// Fixture that runs the selection commands on the inherited fake Page, with the answers scripted
// through TFakeEditPrompts.
class SelectionCommands : public FakePageTest {
protected:
  // A selected square of side 100 at (100, 100).
  TPolygon& AddSquare() {
    auto square = std::make_unique<TPolygon>();
    square->Points = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    square->SetSelected(true);
    Page.Data.Elements.push_back(std::move(square));
    return static_cast<TPolygon&>(*Page.Data.Elements.back());
  }
  TFakeEditPrompts Prompts;
  // Declared after Prompts so that the address it is given points at a member that is already
  // constructed.
  TSelectionCommands Commands{Page, &Prompts};
};

TEST_F(SelectionCommands, RotateAndScaleAskThroughThePrompts) {
  // Each case names the command as a member function pointer, the dialog's expected caption,
  // limits and preset, the answer to give, and a lambda that applies the same change to a copy.
  struct Case {
    const char* What;
    void (TSelectionCommands::*Run)();
    const TUiText& Caption;
    double Minimum, Maximum;
    double Preset;
    double Answer;
    // What the answer does to the square.
    std::function<void(TPolygon&)> Expected;
  };
  const Case cases[] = {
      {"rotate", &TSelectionCommands::RotateDialog, txRotateByTitle, -360, 360, 90, 45,
       [](TPolygon& p) {
         // 45 degrees is pi/4, turned about the square's centre (150, 150).
         p.RotateAbout({150, 150}, std::numbers::pi / 4);
       }},
      {"scale", &TSelectionCommands::ScaleDialog, txScaleToTitle, 20, 500, 100, 200,
       [](TPolygon& p) {
         // An answer of 200 means a factor of 2 on both axes, about the square's corner (100,
         // 100).
         p.ScaleAbout({100, 100}, 2, 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Page.Data.Elements.clear();
    // Cleared so that Asked[0] is the first question of this case.
    Prompts.Asked.clear();
    TPolygon& square = AddSquare();
    const std::vector<TFloatPoint> before = square.Points;
    // The page's counters carry across cases, so pushes are compared against the count at the
    // start of each case.
    const int pushes = Page.Pushes;
    // Cancelled: nothing changes, no undo step.
    (Commands.*c.Run)();
    ASSERT_EQ(Prompts.Asked.size(), 1u);
    EXPECT_EQ(Prompts.Asked[0].Caption, UiText(c.Caption, 0));
    EXPECT_EQ(Prompts.Asked[0].Minimum, c.Minimum);
    EXPECT_EQ(Prompts.Asked[0].Maximum, c.Maximum);
    EXPECT_EQ(Prompts.Asked[0].Preset, c.Preset);
    EXPECT_EQ(square.Points, before);
    EXPECT_EQ(Page.Pushes, pushes);
    // Answered: done, and the answer is the next preset.
    Prompts.Values = {c.Answer};
    (Commands.*c.Run)();
    // The expected points come from the polygon's own RotateAbout or ScaleAbout applied to the old
    // points.
    TPolygon expected;
    expected.Points = before;
    c.Expected(expected);
    EXPECT_EQ(square.Points, expected.Points);
    // Makes sure the answer really moved the points.
    EXPECT_NE(square.Points, before);
    EXPECT_EQ(Page.Pushes, pushes + 1);
    (Commands.*c.Run)();
    // A third run opens the dialog with the last answer, 45 or 200, as its preset.
    EXPECT_EQ(Prompts.Asked.back().Preset, c.Answer);
  }
}

TEST_F(SelectionCommands, RecolouringAsksForTheColourThroughThePrompts) {
  TPolygon& square = AddSquare();
  const TColor before = square.PenColor;
  Commands.RecolorSelection();
  EXPECT_EQ(Prompts.ColorQuestions, 1);
  EXPECT_EQ(square.PenColor, before);
  EXPECT_EQ(Page.Pushes, 0);
  // From here the fake answers the colour question with red.
  Prompts.ColorAnswer = clRed;
  Commands.RecolorSelection();
  EXPECT_EQ(square.PenColor, clRed);
  EXPECT_EQ(Page.Pushes, 1);
  // At least one change notice must reach the page for the recolouring.
  EXPECT_GE(Page.Changes, 1);
  // Nothing selected: nothing is asked.
  square.SetSelected(false);
  Commands.RecolorSelection();
  // The count stays at the 2 from the two earlier calls, so the third call asked nothing.
  EXPECT_EQ(Prompts.ColorQuestions, 2);
}

TEST_F(SelectionCommands, WithoutPromptsTheDialogCommandsDoNothing) {
  // Built with null prompts: each dialog command must return with the square and the undo stack
  // untouched.
  TSelectionCommands silent(Page, nullptr);
  TPolygon& square = AddSquare();
  const std::vector<TFloatPoint> before = square.Points;
  silent.RotateDialog();
  silent.ScaleDialog();
  silent.RecolorSelection();
  EXPECT_EQ(square.Points, before);
  EXPECT_EQ(Page.Pushes, 0);
}
} // namespace
