// SPDX-License-Identifier: GPL-3.0-or-later
// The tools that open a dialog or build a dimension, driven on a fake page.
#include "FakePropertyPrompts.h"
#include "FakeToolPage.h"

#include "Bemassung.h"
#include "DimensionTool.h"
#include "DrawTool.h"
#include "PixelBitmap.h"
#include "TextRect.h"
#include "TextTool.h"
#include "ToolTable.h"

#include <QImage>
#include <QTemporaryDir>

namespace {
// Fixture that adds a second fake page, Dialogs, to the inherited Page. Its PropertyPrompts hands
// back the test's fake prompts, so a tool that opens a property dialog gets answers the test
// scripts. Tests that need no dialog use Page.
class PropertyTools : public FakePageTest {
protected:
  // Overrides PropertyPrompts to return whatever Prompts points at, which stays nullptr until
  // SetUp sets it.
  struct TFakePage : TFakeToolPage {
    TPropertyPrompts* Prompts = nullptr;
    TPropertyPrompts* PropertyPrompts() override { return Prompts; }
  };
  void SetUp() override {
    FakePageTest::SetUp();
    // Must come after the base SetUp. Until this line Dialogs would hand a tool a null prompts
    // pointer.
    Dialogs.Prompts = &Prompts;
  }

  // One full click as a pointer makes it: hover first, then press and release on the same point,
  // all without modifiers.
  void Click(TTool& tool, QPointF at) {
    tool.Hover(at, {});
    tool.Press(at, {});
    tool.Release(at, {});
  }

  // Dialogs is declared before Prompts but only takes its address in SetUp, when both members
  // exist.
  TFakePage Dialogs;
  TFakePropertyPrompts Prompts;
};

TEST_F(PropertyTools, EveryModeBarToolIsWritten) {
  // Each row with a button must carry a Make factory; SCOPED_TRACE prints the mode number of any
  // row that lacks one.
  for (const TToolRow& row : StandardTools().Buttons()) {
    SCOPED_TRACE(int(row.Tool));
    EXPECT_TRUE(bool(row.Make));
  }
}

TEST_F(PropertyTools, TheTextToolPlacesTheConfirmedTextOnTheClickedGridPoint) {
  // The preset the first dialog of the page must start from, checked against Opened[0] below.
  ElementSettings().TextFont = {"Liberation Serif", 50, fsItalic, 0x0000FF};
  TTextTool tool(Dialogs);
  // Cancelled: nothing.
  Click(tool, {103, 48});
  EXPECT_TRUE(Dialogs.Data.Elements.empty());
  EXPECT_EQ(Dialogs.Pushes, 0);
  // The dialog was opened once, and the fields it was opened with are recorded in Opened for the
  // checks that follow.
  ASSERT_EQ(Prompts.Text.Opened.size(), 1u);
  // The first text of a page starts from the preset.
  EXPECT_EQ(Prompts.Text.Opened[0].Text, "Text...");
  EXPECT_EQ(Prompts.Text.Opened[0].FontName, "Liberation Serif");
  EXPECT_EQ(Prompts.Text.Opened[0].Height, 50);
  // A null Edited marks a request for a new text, not the editing of an existing one.
  EXPECT_EQ(Prompts.TextRequests[0].Edited, nullptr);

  // The scripted answer keeps the start fields and changes text, height, alignment and link
  // target, so each change can be traced to the element and to the next dialog.
  Prompts.Text.Edit = [](const TTextFields& start) {
    TMarkedFields<TTextFields> answer{start, 0};
    answer.Fields.Text = "Netzteil 24 V";
    answer.Fields.Height = 35;
    answer.Fields.Alignment = 2;
    answer.Fields.LinkTarget = true;
    return std::optional(answer);
  };
  Click(tool, {103, 48});
  ASSERT_EQ(Dialogs.Data.Elements.size(), 1u);
  auto& text = static_cast<TText&>(*Dialogs.Data.Elements.front());
  EXPECT_EQ(text.Text, "Netzteil 24 V");
  EXPECT_NEAR(text.TextHeight(), 35, 0.01);
  EXPECT_TRUE(text.LinkTarget);
  // The stored corner is (100, 50), not the clicked (103, 48): the click is put onto the grid
  // before the text is placed.
  EXPECT_EQ(text.Box.C[0], (TFloatPoint{100, 50}));
  EXPECT_TRUE(text.Selected);
  EXPECT_EQ(Dialogs.Pushes, 1);
  // The confirmed height is written back into the shared ElementSettings, so it outlives this
  // tool.
  EXPECT_EQ(ElementSettings().TextFont.Height, 35);

  // The next text starts from what the dialog held, with the links and alignment reset.
  Prompts.Text.Edit = nullptr;
  Click(tool, {200, 200});
  // Three openings: the cancelled first, the confirmed second, and this one at (200, 200).
  ASSERT_EQ(Prompts.Text.Opened.size(), 3u);
  const TTextFields& next = Prompts.Text.Opened[2];
  // The text carries over while Alignment 2 and LinkTarget true from the answer are reset.
  EXPECT_EQ(next.Text, "Netzteil 24 V");
  EXPECT_EQ(next.Alignment, 0);
  EXPECT_FALSE(next.LinkTarget);
  // The click deselected everything, though the dialog was cancelled.
  EXPECT_FALSE(text.Selected);
}

TEST_F(PropertyTools, ATextRectangleIsDrawnThenEditedInOneUndoStep) {
  // With tmTextRect the draw tool drags a frame and then opens the text rectangle dialog on it.
  TDrawTool tool(Dialogs, tmTextRect);
  Prompts.TextRect.Edit = [](const TTextRectFields& start) {
    TMarkedFields<TTextRectFields> answer{start, 0};
    answer.Fields.Lines = QStringList{"Zeile 1", "Zeile 2"};
    answer.Fields.Height = 25;
    return std::optional(answer);
  };
  tool.Press({100, 100}, {});
  // Shift would square an ordinary rectangle. The expected 200 by 50 bounds show it is ignored
  // here.
  tool.Move({300, 150}, {Qt::ShiftModifier}); // no square for text rectangles
  tool.Release({300, 150}, {});
  ASSERT_EQ(Dialogs.Data.Elements.size(), 1u);
  auto& rect = static_cast<TTextRect&>(*Dialogs.Data.Elements.front());
  EXPECT_EQ(rect.GetBounds(), (TFloatRect{100, 100, 300, 150}));
  EXPECT_EQ(rect.Lines, (QStringList{"Zeile 1", "Zeile 2"}));
  // One capture and one push: the drag and the dialog answer form a single undo step.
  EXPECT_EQ(Dialogs.Captures, 1);
  EXPECT_EQ(Dialogs.Pushes, 1);

  // Below 1 mm on an axis it goes again, without a dialog (Ctrl: off the grid).
  tool.Press({400, 400}, {});
  // With Ctrl the 8-unit height is not rounded onto the grid, so the frame stays too thin and is
  // dropped.
  tool.Move({600, 408}, {Qt::ControlModifier});
  tool.Release({600, 408}, {});
  EXPECT_EQ(Dialogs.Data.Elements.size(), 1u);
  // The thrown-away snapshot counts as one clear. Opened staying at 1 shows no dialog was opened
  // for it.
  EXPECT_EQ(Dialogs.Clears, 1);
  EXPECT_EQ(Prompts.TextRect.Opened.size(), 1u);

  // The next one of the page takes the height last confirmed; cancelling keeps it.
  Prompts.TextRect.Edit = nullptr;
  tool.Press({100, 300}, {});
  tool.Move({300, 400}, {});
  tool.Release({300, 400}, {});
  ASSERT_EQ(Dialogs.Data.Elements.size(), 2u);
  // Even with the dialog cancelled the rectangle stays, at the height 25 confirmed earlier.
  EXPECT_EQ(static_cast<TTextRect&>(*Dialogs.Data.Elements.back()).Font.Height, 25);
  EXPECT_EQ(Prompts.TextRect.Opened.back().Height, 25);
}

TEST_F(PropertyTools, TheBitmapToolPlacesAPictureOrLeavesThePageAlone) {
  QTemporaryDir dir;
  const QString path = dir.filePath("bild.jpg");
  QImage picture(100, 50, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(path, "JPG"));
  TBitmapTool tool(Dialogs);
  // The fake hands out these paths one per click. The missing file counts one PictureFailures and
  // leaves the page and the undo stack unchanged.
  Prompts.PictureFiles = {dir.filePath("fehlt.jpg"), path};
  Click(tool, {52, 61});
  EXPECT_TRUE(Dialogs.Data.Elements.empty());
  EXPECT_EQ(Prompts.PictureFailures, 1);
  EXPECT_EQ(Dialogs.Pushes, 0);
  Click(tool, {52, 61});
  ASSERT_EQ(Dialogs.Data.Elements.size(), 1u);
  auto& bitmap = static_cast<TPixelBitmap&>(*Dialogs.Data.Elements.front());
  // The click at (52, 61) is put on the grid point (50, 60).
  EXPECT_EQ(bitmap.Points[0], (TFloatPoint{50, 60}));
  // The 100-pixel wide picture spans 254 units from its left edge at 50.
  EXPECT_EQ(bitmap.GetBounds().Right, 50 + 254);
  EXPECT_TRUE(bitmap.Selected);
  EXPECT_EQ(Dialogs.Pushes, 1);
  // Cancelled: nothing.
  Click(tool, {52, 61});
  EXPECT_EQ(Dialogs.Data.Elements.size(), 1u);
}

TEST_F(PropertyTools, DimensionsTakeTwoOrThreeClicksByTheirKind) {
  struct TCase {
    int Type;
    int Clicks;
  };
  // Each kind with the clicks it needs: kinds 0 and 3 take three clicks, kinds 1 and 2 take two.
  for (const TCase c : {TCase{0, 3}, TCase{1, 2}, TCase{2, 2}, TCase{3, 3}}) {
    SCOPED_TRACE(c.Type);
    // Empties the page between cases, so each case finds exactly its own dimension.
    Page.Data.Elements.clear();
    // Set before the tool is made, so this tool builds this case's kind.
    EditorSettings().DimensionType = c.Type;
    TDimensionTool tool(Page);
    const QPointF points[] = {{100, 100}, {300, 100}, {200, 300}};
    for (int i = 0; i < c.Clicks; ++i) {
      // From the second click on, the tool must still be building; an earlier click must not have
      // completed the dimension.
      EXPECT_FALSE(i > 0 && !tool.Building());
      Click(tool, points[i]);
    }
    EXPECT_FALSE(tool.Building());
    EXPECT_FALSE(Page.Building);
    ASSERT_EQ(Page.Data.Elements.size(), 1u);
    auto& dimension = static_cast<TBemassung&>(*Page.Data.Elements.front());
    EXPECT_EQ(dimension.DimType, c.Type);
    // Only kind 2 sets Diameter, and only kind 3 gets the degree sign U+00B0 as suffix.
    EXPECT_EQ(dimension.Diameter, c.Type == 2);
    EXPECT_EQ(dimension.Suffix, c.Type == 3 ? QString(QChar(0x00B0)) : QString());
    EXPECT_TRUE(dimension.Selected);
    if (c.Type == 3) {
      // Both legs as long as the vertex's distance to the third click.
      EXPECT_EQ(dimension.P1, (TFloatPoint{200, 300}));
      EXPECT_NEAR(Distance(dimension.P3, dimension.P2), Distance(dimension.P3, dimension.P1), 0.01);
    } else {
      EXPECT_EQ(dimension.P2, (TFloatPoint{300, 100}));
    }
    if (c.Type == 0) {
      // The third click at y 300 lies 200 from the line at y 100, and the offset is stored as
      // -200.
      EXPECT_NEAR(dimension.Offset, -200, 0.01);
    }
  }
}

TEST_F(PropertyTools, TheRightButtonThrowsAwayADimensionBeingBuilt) {
  TDimensionTool tool(Page);
  Click(tool, {100, 100});
  Click(tool, {300, 100});
  EXPECT_TRUE(tool.Building());
  // The right press drops the half-built dimension after two clicks, leaving the page empty.
  tool.RightPress({300, 300}, {});
  EXPECT_FALSE(tool.Building());
  EXPECT_TRUE(Page.Data.Elements.empty());
  // One clear and no push: the build's snapshot is thrown away and no undo step is made.
  EXPECT_EQ(Page.Clears, 1);
  EXPECT_EQ(Page.Pushes, 0);
  EXPECT_EQ(Page.Finished, 0);
  // With nothing being built, Finish ends the tool.
  tool.Finish();
  EXPECT_EQ(Page.Finished, 1);
}
} // namespace
