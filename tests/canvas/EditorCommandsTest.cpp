// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectToolSupport.h"

#include "Bemassung.h"
#include "GridSnap.h"
#include "Gruppe.h"
#include "NodeMenu.h"
#include "PageContextMenu.h"
#include "PointTransforms.h"
#include "PropertyDialogs.h"
#include "StrichstaerkeDlg.h"
#include "Text.h"

#include <QAction>

namespace {
using EditorCommands = SelectToolTest;

// A dimension from (100, y) to (300, y), measured once.
std::unique_ptr<TBemassung> MakeDimension(float y) {
  // P1 and P3 share the point (100, y) and P2 lies 200 units to its right; the Offset of 20 is the
  // only other field set, so Layout() works from just these values.
  auto dimension = std::make_unique<TBemassung>();
  dimension->P1 = dimension->P3 = {100, y};
  dimension->P2 = {300, y};
  dimension->Offset = 20;
  return dimension;
}

// The property dialogs the canvas is given, standing in for the real ones.
class EditorProperties : public SelectToolTest {
protected:
  // Only the property dialogs are filled in the services, pointing at this fixture's own table, so
  // ShowProperties reaches the lambdas a test stores in Dialogs; every other service keeps its
  // default.
  TEditor* MakeEditor(TPageData& page) override {
    TCanvasServices services;
    services.Properties = &Dialogs;
    return new TEditor(&page, nullptr, services);
  }
  // Indexed by TPropertyDialog; a test fills in only the kinds it expects to be opened.
  TPropertyDialogs Dialogs;
};

TEST_F(EditorCommands, GroupAndUngroupKeepTheOrder) {
  auto& a = Add(MakeLine(100, 200, 100));
  auto& b = Add(MakeLine(100, 200, 200));
  auto& c = Add(MakeLine(100, 200, 300));
  auto& d = Add(MakeLine(100, 200, 400));
  // The first click picks b and the Shift click adds d, so a and c stay loose and the new group
  // has to be placed after them.
  Click({150, 200});
  Click({150, 400}, Qt::ShiftModifier);
  int changes = 0;
  Editor->Events.OnChange = [&](TEditor&) { ++changes; };
  Editor->Commands().GroupSelection();
  // Four elements become three: the loose ones keep their relative order, the group comes last,
  // and its members follow their old page order.
  ASSERT_EQ(Page.Elements.size(), 3u);
  EXPECT_EQ(Page.Elements[0].get(), &a);
  EXPECT_EQ(Page.Elements[1].get(), &c);
  auto& group = static_cast<TGruppe&>(*Page.Elements[2]);
  ASSERT_EQ(group.Kind, ekGruppe);
  EXPECT_EQ(group.Children[0].get(), &b);
  EXPECT_EQ(group.Children[1].get(), &d);
  EXPECT_EQ(Selected(), std::vector<TElement*>{&group});
  // Once for the undo step it records, once for the grouping.
  EXPECT_EQ(changes, 2);
  // The group is one element now: a click on one member picks the whole.
  Click({600, 500});
  Click({150, 400});
  EXPECT_EQ(Selected(), std::vector<TElement*>{&group});

  // The members go back where the group stood, at indices 2 and 3, still in order, and stay
  // selected with size handles shown.
  Editor->Commands().UngroupSelection();
  ASSERT_EQ(Page.Elements.size(), 4u);
  const std::vector<TElement*> order = {Page.Elements[0].get(), Page.Elements[1].get(),
                                        Page.Elements[2].get(), Page.Elements[3].get()};
  EXPECT_EQ(order, (std::vector<TElement*>{&a, &c, &b, &d}));
  EXPECT_EQ(Selected(), (std::vector<TElement*>{&b, &d}));
  EXPECT_TRUE(Editor->SizeHandlesVisible());
}

TEST_F(EditorCommands, FrontAndBackReverseTheSelection) {
  auto& a = Add(MakeLine(100, 200, 100));
  auto& b = Add(MakeLine(100, 200, 200));
  auto& c = Add(MakeLine(100, 200, 300));
  Click({150, 100});
  Click({150, 200}, Qt::ShiftModifier);
  // From a, b, c with a and b selected, bringing to the front gives c, b, a: the selected elements
  // move to the end in reversed relative order. Sending to the back then reverses them again at
  // the start, which restores a, b, c.
  Editor->Commands().BringToFront();
  auto order = [&] {
    std::vector<TElement*> list;
    for (const TElementPtr& e : Page.Elements)
      list.push_back(e.get());
    return list;
  };
  EXPECT_EQ(order(), (std::vector<TElement*>{&c, &b, &a}));
  Editor->Commands().SendToBack();
  EXPECT_EQ(order(), (std::vector<TElement*>{&a, &b, &c}));
  // The handles stay as they are.
  EXPECT_TRUE(Editor->SizeHandlesVisible());
}

TEST_F(EditorCommands, MirroringAComponentKeepsItsInsertionPoint) {
  TBauteil& component = AddComponent(100, 200);
  component.OriginOffset = {20, 30};
  const TFloatPoint insertion = component.InsertionPoint();
  // ApplyMapping runs before the bounds are read, so the centre is taken from the laid-out
  // component; it is then snapped to the 10-unit grid, and both mirrors must turn the insertion
  // point about that snapped centre.
  Editor->Commands().SelectAll();
  Editor->ApplyMapping();
  const TFloatRect box = component.GetBounds();
  const TFloatPoint centre =
      SnapToGrid({(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2}, 10, {0, 0}, true);
  Editor->Commands().MirrorHorizontally();
  EXPECT_EQ(component.InsertionPoint(), MirroredHorizontally(insertion, centre));
  Editor->Commands().MirrorVertically();
  EXPECT_EQ(component.InsertionPoint(),
            MirroredVertically(MirroredHorizontally(insertion, centre), centre));
}

TEST_F(EditorCommands, FourQuarterTurnsComeBackHome) {
  // The box's middle (157.5, 121.5) lies off the grid; the turns keep one centre anyway.
  auto& line = Add(MakeLine(100, 215, 100));
  line.Points.push_back({215, 143});
  const std::vector<TFloatPoint> before = line.Points;
  Editor->Commands().SelectAll();
  for (int turn = 0; turn < 4; ++turn)
    Editor->Commands().RotateBy(90);
  // Points are compared with a tolerance of 1e-3 because four float rotations leave rounding
  // error; a shifted centre would move them much further than that.
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(line.Points[i].X, before[i].X, 1e-3);
    EXPECT_NEAR(line.Points[i].Y, before[i].Y, 1e-3);
  }
}

TEST_F(EditorCommands, ScaleAboutTheTopLeftCorner) {
  auto& square = Add(MakeSquare(100, 100, 100, 0x2080C0));
  Editor->Commands().SelectAll();
  // The square spans 100..200; at 150 percent it becomes 150 wide, and its top-left corner stays
  // at (100, 100), so the bounds run to 250.
  Editor->Commands().ScaleSelection(150);
  EXPECT_EQ(square.GetBounds(), (TFloatRect{100, 100, 250, 250}));
}

TEST_F(EditorCommands, DeleteSparesLockedTexts) {
  auto& locked = Add(std::make_unique<TText>());
  locked.TextLocked = true;
  Add(MakeLine(100, 200, 100));
  auto& kept = Add(MakeLine(100, 200, 300));
  int removals = 0;
  Editor->Events.OnElementsRemoved = [&](TEditor& page) {
    ++removals;
    // The main window sees what goes while it is still there.
    EXPECT_EQ(page.Page().Elements.size(), 3u);
  };
  Editor->Commands().SelectAll();
  // The line at y 300 is deselected directly, so Delete covers the locked text and the line at y
  // 100; only that line goes, because the text is locked.
  kept.SetSelected(false);
  QTest::keyClick(Editor, Qt::Key_Delete);
  EXPECT_EQ(removals, 1);
  ASSERT_EQ(Page.Elements.size(), 2u);
  EXPECT_EQ(Page.Elements[0].get(), &locked);
  EXPECT_EQ(Page.Elements[1].get(), &kept);
  // Nothing selected: nothing happens.
  Editor->DeselectAll();
  // With an empty selection neither Delete nor the handler does anything, so the removal count
  // stays at 1.
  Editor->Commands().DeleteSelection();
  EXPECT_EQ(removals, 1);
}

TEST_F(EditorCommands, DissolvingAComponentLeavesItsBodySelected) {
  Add(MakeLine(400, 500, 100));
  TBauteil& component = AddComponent(100, 200);
  component.Body.Children.push_back(MakeLine(100, 200, 350));
  TElement* square = component.Body.Children[0].get();
  TElement* line = component.Body.Children[1].get();
  // The click lands on the component's body. When it is dissolved, its two body children take its
  // place at index 1, in body order, after the loose line at index 0.
  Click({150, 250});
  Editor->Commands().DissolveComponents();
  ASSERT_EQ(Page.Elements.size(), 3u);
  EXPECT_EQ(Page.Elements[1].get(), square);
  EXPECT_EQ(Page.Elements[2].get(), line);
  EXPECT_EQ(Selected(), (std::vector<TElement*>{square, line}));
}

TEST_F(EditorCommands, AlignMovesAllButTheLowest) {
  auto& lowest = Add(MakeSquare(100, 100, 50, 0x2080C0));
  auto& other = Add(MakeSquare(300, 220, 40, 0x2080C0));
  Editor->Commands().SelectAll();
  // The first square spans y 100..150 and the second 220..260. With mode 1 only the second moves:
  // its top goes to 100 and it keeps its height of 40.
  Editor->Commands().Align(1);
  EXPECT_EQ(lowest.GetBounds(), (TFloatRect{100, 100, 150, 150}));
  EXPECT_EQ(other.GetBounds(), (TFloatRect{300, 100, 340, 140}));
}

TEST_F(EditorCommands, PenWidthsChangeDownToGroupMembers) {
  auto& line = Add(MakeLine(100, 200, 100));
  auto group = std::make_unique<TGruppe>();
  group->Children.push_back(MakeLine(100, 200, 200));
  group->Children.push_back(std::make_unique<TText>());
  auto& grouped = Add(std::move(group));
  Editor->Commands().SelectAll();
  TPenWidthChange change;
  change.Percentage = true;
  change.Percent = 250;
  // A change of 250 percent takes both lines to a width of 10, the one inside the group as well,
  // which puts their earlier width at 4; the text member still reads 2 afterwards.
  Editor->Commands().AdjustPenWidth(change);
  EXPECT_EQ(line.PenWidth, 10);
  EXPECT_EQ(grouped.Children[0]->PenWidth, 10);
  EXPECT_EQ(grouped.Children[1]->PenWidth, 2);

  // The dialog gives what it shows and starts with a fixed width of 2.
  TStrichstaerkeDlg dialog;
  EXPECT_FALSE(dialog.Change().Percentage);
  EXPECT_EQ(dialog.Change().FixedWidth, 2);
  EXPECT_EQ(dialog.Change().Percent, 100);
  // SetChange followed by Change() returns the percentage setting it was given.
  dialog.SetChange(change);
  EXPECT_TRUE(dialog.Change().Percentage);
  EXPECT_EQ(dialog.Change().Percent, 250);
}

TEST_F(EditorCommands, RecolouringKeepsWhite) {
  auto& square = Add(MakeSquare(100, 100, 50, clWhite));
  Editor->Commands().SelectAll();
  // The pen takes the new colour, but a white fill is left as it is.
  Editor->Commands().RecolorSelection(clRed);
  EXPECT_EQ(square.PenColor, clRed);
  EXPECT_EQ(square.FillColor, clWhite);
}

TEST_F(EditorCommands, DimensionsAreFixedInsideGroupsToo) {
  auto& loose = Add(MakeDimension(500));
  auto group = std::make_unique<TGruppe>();
  group->Children.push_back(MakeDimension(300));
  auto& grouped = static_cast<TBemassung&>(*Add(std::move(group)).Children[0]);
  auto& unselected = Add(MakeDimension(100));
  // Layout fills in LastValue, the text a fixed dimension will keep.
  for (TBemassung* dimension : {&loose, &grouped, &unselected})
    dimension->Layout();
  ASSERT_FALSE(loose.LastValue.isEmpty());

  Editor->Commands().SelectAll();
  // This leaves the loose dimension and the one inside the group selected; the third stays
  // automatic and shows that Fix touches only the selection.
  unselected.SetSelected(false);
  TPageContextMenu& menu = Editor->ContextMenu();
  menu.Prepare(false);
  EXPECT_TRUE(menu.FixDimension->isVisible());
  EXPECT_TRUE(menu.FixDimension->isEnabled());
  EXPECT_FALSE(menu.UnfixDimension->isEnabled());
  // Fixing clears Automatic on both selected dimensions, the grouped one too, and copies LastValue
  // into FixedValue.
  Editor->Commands().FixDimensions();
  EXPECT_FALSE(loose.Automatic);
  EXPECT_FALSE(grouped.Automatic);
  EXPECT_TRUE(unselected.Automatic);
  // A fixed dimension keeps the value it showed, wherever its points go.
  EXPECT_EQ(loose.FixedValue, loose.LastValue);
  // P2 is moved so that the measured distance changes; Layout must still show the fixed value.
  loose.P2 = {500, 500};
  loose.Layout();
  EXPECT_EQ(loose.LastValue, loose.FixedValue);
  menu.Prepare(false);
  EXPECT_FALSE(menu.FixDimension->isEnabled());
  EXPECT_TRUE(menu.UnfixDimension->isEnabled());
  // Unfixing reaches the grouped dimension just as fixing did.
  Editor->Commands().UnfixDimensions();
  EXPECT_TRUE(loose.Automatic);
  EXPECT_TRUE(grouped.Automatic);

  // Only a dimension at the top level of the page shows the items.
  loose.SetSelected(false);
  // Now only the grouped dimension is selected, so Prepare hides the Fix item.
  menu.Prepare(false);
  EXPECT_FALSE(menu.FixDimension->isVisible());
}

TEST_F(EditorCommands, ARightClickSelectsAndOpensThePageMenu) {
  auto& square = Add(MakeSquare(100, 100, 100, 0x2080C0));
  auto& line = Add(MakeLine(300, 400, 150));
  // The line is selected first, so the right click on the square has a selection to replace.
  Click({350, 150});
  // On an element not selected: it becomes the only selection.
  RightClick({150, 150});
  TPageContextMenu& menu = Editor->ContextMenu();
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(Selected(), std::vector<TElement*>{&square});
  // One element selected: its properties can be shown, but there is nothing to group.
  EXPECT_TRUE(menu.Properties->isEnabled());
  EXPECT_FALSE(menu.Group->isEnabled());
  menu.hide();
  // On the empty page with two elements selected, there is nothing to show properties of.
  Click({350, 150}, Qt::ShiftModifier);
  RightClick({600, 500});
  EXPECT_EQ(Selected(), (std::vector<TElement*>{&square, &line}));
  EXPECT_FALSE(menu.Properties->isEnabled());
  EXPECT_TRUE(menu.Group->isEnabled());
  menu.hide();
  // The menu's items run the page's commands.
  menu.Group->trigger();
  EXPECT_EQ(Page.Elements.size(), 1u);
}

TEST_F(EditorProperties, PropertiesOpenTheDialogOfTheKind) {
  auto& line = Add(MakeLine(100, 200, 100));
  auto group = std::make_unique<TGruppe>();
  group->Children.push_back(MakeSquare(300, 300, 100, 0x2080C0));
  group->Children.push_back(MakeLine(300, 400, 450));
  auto& grouped = Add(std::move(group));
  std::vector<std::pair<TPropertyDialog, TElement*>> opened;
  for (TPropertyDialog dialog : {TPropertyDialog::Line, TPropertyDialog::OutlineFill})
    Dialogs[dialog] = [&opened, dialog](TEditor&, TElement& e) { opened.push_back({dialog, &e}); };
  const auto screen = [&](QPoint p) { return Editor->mapToGlobal(p); };
  EXPECT_TRUE(Editor->ShowProperties(screen({150, 100})));
  // In a group, the member under the point.
  EXPECT_TRUE(Editor->ShowProperties(screen({350, 350})));
  EXPECT_TRUE(Editor->ShowProperties(screen({350, 450})));
  // Nowhere and nothing selected: nothing opens.
  EXPECT_FALSE(Editor->ShowProperties(screen({700, 550})));
  // Nowhere, one element selected: that one.
  Click({150, 100});
  EXPECT_TRUE(Editor->ShowProperties(screen({700, 550})));
  const decltype(opened) expected = {{TPropertyDialog::Line, &line},
                                     {TPropertyDialog::OutlineFill, grouped.Children[0].get()},
                                     {TPropertyDialog::Line, grouped.Children[1].get()},
                                     {TPropertyDialog::Line, &line}};
  EXPECT_EQ(opened, expected);

  // A double click opens the dialog, and the press after it starts nothing.
  opened.clear();
  // The double click opens the dialog once. The press and drag after it must leave the line's
  // first point at (100, 100).
  QTest::mouseDClick(Editor, Qt::LeftButton, {}, QPoint(150, 100));
  EXPECT_EQ(opened.size(), 1u);
  Press({150, 100});
  MoveTo({200, 100});
  Release({200, 100});
  EXPECT_EQ(line.Points.front(), (TFloatPoint{100, 100}));
}

TEST_F(EditorCommands, TheNodeMenuRemovesCutsAndSnaps) {
  auto& line = Add(MakeLine(100, 200, 100));
  line.Points = {{100, 100}, {203, 100}, {203, 150}, {300, 150}};
  // The click selects the line and shows its node handles, which the node menu needs.
  Click({150, 100});
  ASSERT_TRUE(Editor->NodeHandlesVisible());
  TNodeMenu& menu = Editor->NodeMenu();
  RightClick({203, 150});
  EXPECT_TRUE(menu.isVisible());
  EXPECT_TRUE(menu.RemoveNode->isEnabled());
  EXPECT_TRUE(menu.CutLine->isEnabled());
  menu.hide();
  // The menu is hidden first. Cut then acts on the node last right-clicked, (203, 150): the line
  // keeps the points up to that node, and a new polyline starting at it is appended to the page.
  menu.CutLine->trigger();
  ASSERT_EQ(Page.Elements.size(), 2u);
  auto& rest = static_cast<TPolyline&>(*Page.Elements[1]);
  EXPECT_EQ(line.Points, (std::vector<TFloatPoint>{{100, 100}, {203, 100}, {203, 150}}));
  EXPECT_EQ(rest.Points, (std::vector<TFloatPoint>{{203, 150}, {300, 150}}));

  // An end node cannot be cut at.
  RightClick({100, 100});
  EXPECT_FALSE(menu.CutLine->isEnabled());
  menu.hide();
  // Removing the end node (100, 100) leaves two points.
  menu.RemoveNode->trigger();
  EXPECT_EQ(line.Points, (std::vector<TFloatPoint>{{203, 100}, {203, 150}}));
  RightClick({203, 100});
  // With only two points left, removing a node is disabled.
  EXPECT_FALSE(menu.RemoveNode->isEnabled());
  menu.hide();
  menu.SnapToGrid->trigger();
  // Snapping moves both nodes onto the 10-unit grid, so x 203 becomes 200.
  EXPECT_EQ(line.Points, (std::vector<TFloatPoint>{{200, 100}, {200, 150}}));
}
} // namespace
