// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorTestSupport.h"
#include "UndoSupport.h"

#include "Bauteil.h"
#include "Gruppe.h"
#include "UndoHistory.h"

namespace {
using UndoHistory = ElementTest;

// Undoes with a throwaway page-number switch when the caller passes none, and with an empty read
// context.
bool UndoStep(TUndoHistory& history, TPageData& page, bool* numbers = nullptr) {
  bool none = false;
  return history.Undo(page, numbers ? *numbers : none, {});
}
// The same for redo.
bool RedoStep(TUndoHistory& history, TPageData& page, bool* numbers = nullptr) {
  bool none = false;
  return history.Redo(page, numbers ? *numbers : none, {});
}

TEST_F(UndoHistory, ThirtyFiveChangesLeaveThirtyOneStepsBackToTheFourth) {
  TPageData page;
  TUndoHistory history;
  std::vector<QByteArray> states{PageStream(page)};
  // Each change is preceded by Push, which records the page as it is before the change; states[n]
  // is the page after n changes.
  for (int change = 1; change <= 35; ++change) {
    history.Push(page, false);
    page.Elements.push_back(MakeLine(0, 100, float(change * 10)));
    states.push_back(PageStream(page));
  }
  // Only 31 steps are kept, so the records taken before the first four changes are gone.
  EXPECT_EQ(history.UndoCount(), 31);
  for (int step = 1; step <= 31; ++step)
    ASSERT_TRUE(UndoStep(history, page)) << step;
  // Thirty-one undos from state 35 end at state 4, the oldest state still kept.
  EXPECT_EQ(PageStream(page), states[4]);
  EXPECT_FALSE(UndoStep(history, page));
  EXPECT_EQ(PageStream(page), states[4]);
  // Every undone step comes back in order.
  for (int state = 5; state <= 35; ++state) {
    ASSERT_TRUE(RedoStep(history, page));
    EXPECT_EQ(PageStream(page), states[state]) << state;
  }
  EXPECT_FALSE(RedoStep(history, page));
}

TEST_F(UndoHistory, ANewChangeAfterAnUndoForgetsTheRedoSteps) {
  TPageData page;
  TUndoHistory history;
  history.Push(page, false);
  page.Elements.push_back(MakeLine(0, 100, 10));
  history.Push(page, false);
  page.Elements.push_back(MakeLine(0, 100, 20));
  ASSERT_TRUE(UndoStep(history, page));
  EXPECT_TRUE(history.CanRedo());
  // Pushing after an undo records the page as it stands, with one line, and drops the step that
  // could have been redone. That leaves two undo steps.
  history.Push(page, false);
  page.Elements.front()->MoveBy({5, 5});
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.UndoCount(), 2);
}

TEST_F(UndoHistory, MagneticLinesAndThePageNumberSwitchComeBack) {
  TPageData page;
  page.HorizontalMagnetLines = {100, 250};
  page.VerticalMagnetLines = {40};
  const QByteArray before = PageStream(page);
  TUndoHistory history;
  bool numbers = true;
  // The switch is recorded together with the page, so undo and redo both set it back.
  history.Push(page, numbers);
  page.HorizontalMagnetLines = {120}; // one moved, one deleted
  page.VerticalMagnetLines.clear();
  numbers = false;
  const QByteArray after = PageStream(page);

  // Undo must first keep the current page and switch for redo, which is why redo returns exactly
  // to the after state and false.
  ASSERT_TRUE(UndoStep(history, page, &numbers));
  EXPECT_EQ(PageStream(page), before);
  EXPECT_TRUE(numbers);
  ASSERT_TRUE(RedoStep(history, page, &numbers));
  EXPECT_EQ(PageStream(page), after);
  EXPECT_FALSE(numbers);
}

TEST_F(UndoHistory, PicturesAreKeptOnceAndComeBackWithTheirBitmaps) {
  TPageData page;
  page.Elements.push_back(MakeBitmap(300, 200, qRgb(255, 0, 0)));
  // A second bitmap inside a group, which the history must find as well.
  auto group = std::make_unique<TGruppe>();
  group->Children.push_back(MakeBitmap(100, 100, qRgb(0, 0, 255)));
  group->Children.push_back(MakeLine(0, 100, 300));
  page.Elements.push_back(std::move(group));
  const QByteArray original = PageStream(page);
  const qsizetype pictureBytes =
      static_cast<const TPixelBitmap&>(*page.Elements[0]).Picture.BmpBytes();

  TUndoHistory history;
  // Twenty moves of the first bitmap each push a snapshot, yet both pictures, the grouped one
  // included, are stored only once.
  for (int change = 0; change < 20; ++change) {
    history.Push(page, false);
    page.Elements[0]->MoveBy({10, 0});
  }
  EXPECT_EQ(history.Pictures().Count(), 2);
  // Twenty snapshots together weigh less than one of the pictures.
  EXPECT_LT(history.SnapshotBytes(), pictureBytes);

  // One more push before the page is cleared makes 21 steps, and all of them are undone back to
  // the original.
  history.Push(page, false);
  page.Elements.clear();
  for (int step = 0; step < 21; ++step)
    ASSERT_TRUE(UndoStep(history, page));
  EXPECT_EQ(PageStream(page), original);
  const auto& bitmap = static_cast<const TPixelBitmap&>(*page.Elements[0]);
  ASSERT_TRUE(bitmap.Picture.CanShow());
  // The bottom-right pixel lies outside the black corner that MakeBitmap paints, so it shows the
  // red picture's colour.
  EXPECT_EQ(bitmap.Picture.Image().pixel(299, 199), qRgb(255, 0, 0));
}

TEST_F(UndoHistory, AReplacedPictureUnderTheSameIdDoesNotOverwriteTheOldOne) {
  TPageData page;
  page.Elements.push_back(MakeBitmap(40, 40, qRgb(255, 0, 0)));
  auto& bitmap = static_cast<TPixelBitmap&>(*page.Elements[0]);
  const QByteArray red = PageStream(page);
  TUndoHistory history;
  history.Push(page, false);
  // Another picture under the id the history knows for the red one.
  const int32_t id = bitmap.PictureID;
  ASSERT_TRUE(bitmap.LoadFromImage(MakeBitmap(40, 40, qRgb(0, 255, 0))->Picture.Image()));
  // The id is set back so that the green picture carries the id under which the history already
  // holds the red one.
  bitmap.PictureID = id;
  history.Push(page, false);
  page.Elements[0]->MoveBy({50, 0});

  // The first undo returns to the second push, which is green. The second returns to the first
  // push, where the red picture must still be found despite the shared id.
  ASSERT_TRUE(UndoStep(history, page));
  EXPECT_EQ(static_cast<TPixelBitmap&>(*page.Elements[0]).Picture.Image().pixel(39, 39),
            qRgb(0, 255, 0));
  ASSERT_TRUE(UndoStep(history, page));
  EXPECT_EQ(PageStream(page), red);
}

TEST_F(UndoHistory, APendingSnapshotBecomesTheNextStepOrIsDropped) {
  TPageData page;
  page.Elements.push_back(MakeLine(0, 100, 10));
  const QByteArray before = PageStream(page);
  TUndoHistory history;

  // A tool records the page, creates its element and keeps it.
  history.CapturePending(page);
  page.Elements.push_back(MakeLine(0, 100, 20));
  page.Elements.back()->MoveBy({0, 30}); // the drag that sizes it
  // This push takes the pending record, made before the element was added, as its step. So one
  // undo removes both the element and its drag.
  history.Push(page, false);
  EXPECT_FALSE(history.HasPending());
  ASSERT_TRUE(UndoStep(history, page));
  EXPECT_EQ(PageStream(page), before);

  // A discarded element drops its record; the next change records the page as it is then.
  history.CapturePending(page);
  // Because the record is cleared, the push below records the page after the move, not as it was
  // at the capture.
  history.ClearPending();
  page.Elements.front()->MoveBy({7, 0});
  const QByteArray moved = PageStream(page);
  history.Push(page, false);
  page.Elements.clear();
  ASSERT_TRUE(UndoStep(history, page));
  EXPECT_EQ(PageStream(page), moved);
}

TEST_F(UndoHistory, ComponentsReadBackAreReportedForTheirLinks) {
  TPageData page;
  auto component = std::make_unique<TBauteil>();
  component->Body.Children.push_back(MakeLine(0, 100, 10));
  component->ID = 4711;
  page.Elements.push_back(std::move(component));
  TUndoHistory history;
  history.Push(page, false);
  page.Elements.clear();

  std::vector<TElement*> loaded;
  TElementReadContext context;
  // Components read back during undo are reported through the context. The reported pointer is the
  // element now on the page, and its ID survives.
  context.LoadedComponents = &loaded;
  bool numbers = false;
  ASSERT_TRUE(history.Undo(page, numbers, context));
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0], page.Elements[0].get());
  EXPECT_EQ(static_cast<TBauteil&>(*page.Elements[0]).ID, 4711);
}

TEST_F(UndoHistory, ClearingForgetsStepsAndPictures) {
  TPageData page;
  page.Elements.push_back(MakeBitmap(10, 10, qRgb(1, 2, 3)));
  TUndoHistory history;
  history.Push(page, false);
  history.Push(page, false);
  ASSERT_TRUE(UndoStep(history, page));
  // Clearing right after an undo checks that undo, redo and the stored pictures are all forgotten.
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Pictures().Count(), 0);
}
} // namespace
