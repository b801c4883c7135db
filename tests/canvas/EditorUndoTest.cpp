// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectToolSupport.h"
#include "UndoSupport.h"

#include "Gruppe.h"
#include "NodeMenu.h"
#include "PenWidthChange.h"

#include <functional>

namespace {
// Declared ahead because the case table's callbacks take the fixture by reference before the
// fixture class is defined.
class EditorUndo;

// An editing command, run on a page whose every element is selected, or only its component.
struct TEditCase {
  // Printed for the parameter and used as the suffix of each instantiated test's name, so it must
  // be unique within a suite and contain only identifier characters.
  const char* Name;
  // True selects the component alone with its size handles shown; false selects every element
  // through SelectAll.
  bool ComponentOnly;
  std::function<void(EditorUndo&)> Run;
  // Brings the page into the state the command works on.
  std::function<void(EditorUndo&)> Prepare = nullptr;
};

// Found by GoogleTest when it prints a failing parameter, so a failure names the command instead
// of dumping the struct's bytes.
void PrintTo(const TEditCase& edit, std::ostream* out) {
  *out << edit.Name;
}

// The using declarations make the base fixture's protected helpers public, so the free lambdas in
// the case tables can drive the canvas as a test body would.
class EditorUndo : public SelectToolTest, public ::testing::WithParamInterface<TEditCase> {
public:
  // The cases reach into the page as the test does.
  using SelectToolTest::Click;
  using SelectToolTest::Drag;
  using SelectToolTest::Editor;
  using SelectToolTest::Page;
  using SelectToolTest::RightClick;
  using SelectToolTest::SizeHandle;

  // Gives every case the same mixed page: two lines, a filled square, a bitmap, a component and
  // one horizontal magnet line at 150.
  void Build() {
    Add(MakeLine(100, 200, 100));
    Add(MakeLine(100, 300, 200));
    Add(MakeSquare(400, 100, 80, 0xC08040));
    Add(MakeBitmap(30, 20, qRgb(200, 0, 0)));
    Component = &AddComponent(300, 400);
    Page.HorizontalMagnetLines = {150};
  }
  void SelectForCase(bool componentOnly) {
    if (componentOnly) {
      Editor->Select(*Component, true);
      Editor->ShowSizeHandles();
    } else {
      Editor->Commands().SelectAll();
    }
  }
  TBauteil* Component = nullptr;
};

// Compares serialized page streams, so undo must restore every stored byte, not just the visible
// geometry.
TEST_P(EditorUndo, UndoAndRedoRestoreThePageExactly) {
  const TEditCase& edit = GetParam();
  Build();
  SelectForCase(edit.ComponentOnly);
  if (edit.Prepare) edit.Prepare(*this);
  const QByteArray before = PageStream(Page);
  int changes = 0;
  Editor->Events.OnChange = [&](TEditor&) { ++changes; };
  edit.Run(*this);
  const QByteArray after = PageStream(Page);
  // Without this a command that did nothing would pass every later equality trivially.
  ASSERT_NE(after, before) << "the command changed nothing";
  ASSERT_TRUE(Editor->CanUndo());

  // Reset so only the notifications raised by Undo are counted.
  changes = 0;
  Editor->Undo();
  EXPECT_EQ(PageStream(Page), before);
  EXPECT_GT(changes, 0);
  EXPECT_TRUE(Editor->CanRedo());
  Editor->Redo();
  EXPECT_EQ(PageStream(Page), after);
  // A second undo after the redo checks that redo leaves the history able to step back again.
  Editor->Undo();
  EXPECT_EQ(PageStream(Page), before);
  // The restored elements are the page's own: they draw and are hit like any other.
  Editor->Commands().SelectAll();
  // Restored elements that were not reconnected to the canvas would be missed by SelectAll, so the
  // counts would differ.
  EXPECT_EQ(Selected().size(), Page.Elements.size());
}

const TEditCase EditCases[] = {
    {"Rotate", false, [](EditorUndo& t) { t.Editor->Commands().RotateBy(90); }},
    {"Scale", false, [](EditorUndo& t) { t.Editor->Commands().ScaleSelection(150); }},
    {"MirrorH", false, [](EditorUndo& t) { t.Editor->Commands().MirrorHorizontally(); }},
    {"MirrorV", false, [](EditorUndo& t) { t.Editor->Commands().MirrorVertically(); }},
    {"Align", false, [](EditorUndo& t) { t.Editor->Commands().Align(1); }},
    {"ToFront", true, [](EditorUndo& t) { t.Editor->Commands().BringToFront(); },
     [](EditorUndo& t) {
       // Replaces the component selection with the page's first element alone, so BringToFront has
       // a selection that actually changes the page.
       t.Editor->DeselectAll();
       t.Editor->Select(*t.Page.Elements.front(), true);
     }},
    {"ToBack", true, [](EditorUndo& t) { t.Editor->Commands().SendToBack(); }},
    {"Group", false, [](EditorUndo& t) { t.Editor->Commands().GroupSelection(); }},
    {"Ungroup", false, [](EditorUndo& t) { t.Editor->Commands().UngroupSelection(); },
     [](EditorUndo& t) { t.Editor->Commands().GroupSelection(); }},
    {"Dissolve", true, [](EditorUndo& t) { t.Editor->Commands().DissolveComponents(); }},
    {"Delete", false, [](EditorUndo& t) { t.Editor->Commands().DeleteSelection(); }},
    {"Cut", true, [](EditorUndo& t) { t.Editor->Cut(); }},
    {"Nudge", false, [](EditorUndo& t) { t.Editor->Commands().MoveSelectionByKey(Qt::Key_Right); }},
    {"Recolor", false, [](EditorUndo& t) { t.Editor->Commands().RecolorSelection(clRed); }},
    {"PenWidth", false,
     [](EditorUndo& t) {
       TPenWidthChange change;
       change.FixedWidth = 9;
       t.Editor->Commands().AdjustPenWidth(change);
     }},
    {"DragMove", true,
     [](EditorUndo& t) {
       // Starts at (350, 450), near the component added at (300, 400), and moves the selection 150
       // right and 70 down through the mouse path.
       t.Drag({350, 450}, {500, 520});
     }},
    {"DragResize", true,
     [](EditorUndo& t) {
       // Resizes through a size handle drag instead of a command, so the undo step recorded by the
       // handle code is checked too.
       t.Drag(t.SizeHandle(4), {520, 600});
     }},
};

// A polyline with four nodes, alone selected, its node menu opened at the third node.
void OpenNodeMenu(EditorUndo& t) {
  // The cast holds because Build adds a polyline first; the four nodes give the node commands and
  // the node drag something to act on.
  static_cast<TPolyline&>(*t.Page.Elements[0]).Points = {
      {100, 100}, {203, 100}, {203, 150}, {300, 150}};
  t.Editor->DeselectAll();
  // A click on the first segment leaves the line the only selected element, which the node handles
  // need.
  t.Click({150, 100});
  t.RightClick({203, 150});
  // The menu is hidden so the test does not wait on it; the cases trigger its actions directly.
  t.Editor->NodeMenu().hide();
}

const TEditCase NodeCases[] = {
    {"RemoveNode", false, [](EditorUndo& t) { t.Editor->NodeMenu().RemoveNode->trigger(); },
     OpenNodeMenu},
    {"CutAtNode", false, [](EditorUndo& t) { t.Editor->NodeMenu().CutLine->trigger(); },
     OpenNodeMenu},
    {"SnapNodes", false, [](EditorUndo& t) { t.Editor->NodeMenu().SnapToGrid->trigger(); },
     OpenNodeMenu},
    {"DragNode", false,
     [](EditorUndo& t) {
       // Drags the third node, the one the menu was opened at.
       t.Drag({203, 150}, {260, 190});
     },
     OpenNodeMenu},
};

// Both suites share the fixture and name each test after its case.
INSTANTIATE_TEST_SUITE_P(NodeCommands, EditorUndo, ::testing::ValuesIn(NodeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(EveryCommand, EditorUndo, ::testing::ValuesIn(EditCases),
                         [](const auto& info) { return std::string(info.param.Name); });
} // namespace
