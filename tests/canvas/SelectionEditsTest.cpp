// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorTestSupport.h"

#include "AlignSelection.h"
#include "Bauteil.h"
#include "ElementHit.h"
#include "FrameSelection.h"
#include "GridAlignment.h"
#include "GridSnap.h"
#include "Grouping.h"
#include "Gruppe.h"
#include "HandleDrag.h"
#include "Kontakt.h"
#include "NodeEdit.h"
#include "PenWidthChange.h"
#include "Rechteck.h"
#include "StackingOrder.h"
#include "ValueEntry.h"

#include <QLocale>
#include <string>

namespace {
using SelectionEdits = EditorTest;

// Lines named by the letters of `names`, one above the other; upper-case letters selected,
// '~' before a letter puts it on the form sheet.
TElementList Named(const std::string& names) {
  TElementList list;
  bool formSheet = false;
  for (char c : names) {
    if (c == '~') {
      // A '~' makes no element of its own; it only marks the letter that follows it.
      formSheet = true;
      continue;
    }
    // The letter's lower-case character code becomes the line's y coordinate, and Names reads the
    // letter back from there. So 'B' and 'b' give the same line, and the case only sets the
    // selection.
    auto line = MakeLine(0, 10, static_cast<float>(std::tolower(c)));
    line->SetSelected(std::isupper(c));
    line->SetFormSheet(formSheet);
    // The mark holds for one letter only, so in "~ab" only a is on the form sheet.
    formSheet = false;
    list.push_back(std::move(line));
  }
  return list;
}

// The list's letters in order, upper case where selected.
std::string Names(const TElementList& list) {
  std::string names;
  for (const TElementPtr& e : list) {
    const auto& line = static_cast<const TPolyline&>(*e);
    // The cast assumes every element is a line made by Named. The y coordinate of its first point
    // is the letter.
    const char c = static_cast<char>(line.Points[0].Y);
    names += e->Selected ? static_cast<char>(std::toupper(c)) : c;
  }
  return names;
}

TEST_F(SelectionEdits, StackingOrderReversesTheSelection) {
  struct TCase {
    const char* Before;
    bool FormSheet;
    const char* Front;
    const char* Back;
  };
  // Selected elements leave their places and go to the top or the bottom of their layer in
  // reversed order, while the rest keep their order. In "aBcD" the pair B, D becomes D, B at
  // either end.
  const TCase cases[] = {
      {"aBcD", false, "acDB", "DBac"},
      {"Abcd", false, "bcdA", "Abcd"},
      // The drawing goes to the back just above the form sheet.
      {"~a~bCdE", false, "abdEC", "abECd"},
      // While the form sheet is edited its own top and bottom count.
      {"~A~b~Cde", true, "bCAde", "CAbde"},
  };
  for (const TCase& c : cases) {
    // Each direction starts from a fresh list, because both calls reorder the list in place.
    TElementList front = Named(c.Before);
    BringToFront(front, c.FormSheet);
    EXPECT_EQ(Names(front), c.Front) << c.Before;
    TElementList back = Named(c.Before);
    SendToBack(back, c.FormSheet);
    EXPECT_EQ(Names(back), c.Back) << c.Before;
  }
}

TEST_F(SelectionEdits, GroupingKeepsTheOrderOfTheMembers) {
  TElementList list = Named("aBcDe");
  int connected = 0;
  // The callback runs once here, for the one group that is made. With true as the second argument
  // the members end up on the form sheet, as checked below.
  TGruppe* group = GroupSelected(list, true, [&](TElement&) { ++connected; });
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(Names(group->Children), "BD");
  EXPECT_EQ(list.back().get(), group);
  EXPECT_TRUE(group->Selected);
  // The group and its members take the layer it was made on.
  EXPECT_TRUE(group->Children[0]->FormSheet);
  // Of the five elements, the two members left the list and the group took one place, leaving a,
  // c, e and the group.
  ASSERT_EQ(list.size(), 4u);

  // Ungrouping puts the members where the group stood, at the top here. They keep their order and
  // stay selected, so the list reads "aceBD".
  const std::vector<TElement*> placed = UngroupSelected(list);
  EXPECT_EQ(Names(list), "aceBD");
  EXPECT_EQ(placed.size(), 2u);

  // One element makes no group: it only comes to the top.
  TElementList single = Named("aBc");
  EXPECT_EQ(GroupSelected(single, false, {}), nullptr);
  EXPECT_EQ(Names(single), "acB");
  TElementList none = Named("abc");
  // With nothing selected there is no group, and the list is left as it was.
  EXPECT_EQ(GroupSelected(none, false, {}), nullptr);
  EXPECT_EQ(Names(none), "abc");
}

TEST_F(SelectionEdits, DissolvingAComponentFreesItsRelations) {
  TElementList list = Named("a");
  // The parent accepts children and lists the component. Because of that, the contact inside the
  // component names the parent as OwnerParent, as checked before the dissolve.
  auto parent = std::make_unique<TBauteil>();
  parent->AcceptsChildren = true;
  auto component = std::make_unique<TBauteil>();
  component->Body.Children.push_back(MakeLine(0, 10, 'x'));
  component->Body.Children.push_back(std::make_unique<TKontakt>());
  component->SetParent(parent.get());
  parent->Children.push_back(component.get());
  // The contact pointer is taken before the component moves into the list, so the same object can
  // be looked for after the dissolve.
  TKontakt* contact = static_cast<TKontakt*>(component->Body.Children[1].get());
  ASSERT_EQ(contact->OwnerParent, parent.get());
  // The reference is taken before the move, because component is empty once it has been moved into
  // the list.
  TBauteil& dissolved = *component;
  list.push_back(std::move(component));

  // The body's line and contact take the component's place in the list, after a, in their own
  // order.
  const std::vector<TElement*> placed = DissolveComponent(list, dissolved);
  ASSERT_EQ(placed.size(), 2u);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].get(), placed[0]);
  EXPECT_EQ(list[2].get(), contact);
  // The contact stays and must not name the parent of a component that is gone.
  EXPECT_EQ(contact->OwnerParent, nullptr);
  EXPECT_TRUE(parent->Children.empty());
  // The parent is destroyed last; by then it no longer lists the component.
  parent.reset();
}

TEST_F(SelectionEdits, AlignToTheLowestSelected) {
  struct TCase {
    TAlignKind Kind;
    TFloatRect Expected; // the box of the second element
  };
  // The reference spans (100, 100)-(200, 140), the other (300, 20)-(340, 60).
  const TCase cases[] = {
      {akTop, {300, 100, 340, 140}},
      {akBottom, {300, 100, 340, 140}},
      {akLeft, {100, 20, 140, 60}},
      {akRight, {160, 20, 200, 60}},
      {akHorizontalCentre, {130, 20, 170, 60}},
      {akVerticalCentre, {300, 100, 340, 140}},
  };
  // Each kind aligns the selected square to the reference, which is the lower of the two selected
  // elements in the list, by an edge or a centre. For akRight the reference's right edge is 200
  // and the square is 40 wide, so the square spans 160 to 200. For akHorizontalCentre its centre
  // goes to 150, giving 130 to 170.
  for (const TCase& c : cases) {
    TElementList list;
    list.push_back(MakeSquare(0, 0, 10, clBlack)); // not selected: stays
    auto reference = std::make_unique<TPolygon>();
    reference->Points = {{100, 100}, {200, 100}, {200, 140}, {100, 140}};
    list.push_back(std::move(reference));
    list.push_back(MakeSquare(300, 20, 40, clBlack));
    list[1]->SetSelected(true);
    list[2]->SetSelected(true);
    const std::vector<TElement*> moved = AlignSelected(list, c.Kind);
    EXPECT_EQ(list[2]->GetBounds(), c.Expected) << c.Kind;
    EXPECT_EQ(list[1]->GetBounds(), (TFloatRect{100, 100, 200, 140})) << c.Kind;
    EXPECT_EQ(list[0]->GetBounds(), (TFloatRect{0, 0, 10, 10})) << c.Kind;
    // Only the square is reported as moved. The reference keeps its place, and the unselected
    // square takes no part.
    EXPECT_EQ(moved.size(), 1u);
  }
}

TEST_F(SelectionEdits, PenWidthsOfWhatCarriesAPen) {
  TElementList list;
  auto group = std::make_unique<TGruppe>();
  group->Children.push_back(MakeLine(0, 10, 0));
  group->Children.push_back(std::make_unique<TText>());
  list.push_back(std::move(group));
  auto component = std::make_unique<TBauteil>();
  component->Body.Children.push_back(MakeSquare(0, 0, 10, clBlack));
  list.push_back(std::move(component));
  list.push_back(MakeLine(0, 10, 5)); // not selected
  list[0]->SetSelected(true);
  list[1]->SetSelected(true);

  // Flattening opens groups and components into their parts. A component gives its identifier
  // text, then its value text, then its body's elements; the unselected line is left out.
  const std::vector<TElement*> flat = FlattenSelection(list);
  auto& c = static_cast<TBauteil&>(*list[1]);
  const std::vector<TElement*> expected = {static_cast<TGruppe&>(*list[0]).Children[0].get(),
                                           static_cast<TGruppe&>(*list[0]).Children[1].get(),
                                           &c.IdentifierText, &c.ValueText,
                                           c.Body.Children[0].get()};
  EXPECT_EQ(flat, expected);
  EXPECT_TRUE(HasAdjustablePen(*flat[0]));
  EXPECT_FALSE(HasAdjustablePen(*flat[1]));
  EXPECT_TRUE(HasAdjustablePen(TRechteck()));

  struct TCase {
    int Width;
    TPenWidthChange Change;
    int Expected;
  };
  // With the flag off, the width is set to the second field. With it on, the old width is scaled
  // by the third field as a percentage and rounded half to even. So 4 at 250 % gives 10, and 3 at
  // 50 % gives 1.5, which rounds to 2.
  const TCase cases[] = {
      {7, {false, 3, 100}, 3},
      {3, {true, 2, 50}, 2}, // 1.5 rounds to even
      {5, {true, 2, 50}, 2}, // 2.5 rounds to even
      {4, {true, 2, 250}, 10},
      {1 << 23, {true, 2, 1000}, MaxStoredPenWidth}, // never wider than a file may hold
  };
  for (const TCase& t : cases)
    EXPECT_EQ(AdjustedPenWidth(t.Width, t.Change), t.Expected) << t.Width;
}

TEST_F(SelectionEdits, NodesRemovedCutAndInserted) {
  auto polyline = MakeLine(0, 100, 0);
  polyline->Points = {{0, 0}, {100, 0}, {100, 50}, {200, 50}};
  polyline->StartEnd = 1;
  polyline->EndEnd = 2;
  polyline->EndSize = 1;
  polyline->TwoColored = true;
  polyline->LineStyle = 3;
  polyline->SetFormSheet(true);

  EXPECT_FALSE(CanCutAt(*polyline, 0));
  EXPECT_FALSE(CanCutAt(*polyline, 3));
  // Cutting at node 2 leaves nodes 0 to 2 in the original and puts nodes 2 and 3 into a new
  // polyline, so the cut node belongs to both. The original keeps its start end and the new part
  // takes the end end. The new part copies the end size, colouring, line style, pen width and
  // layer.
  const std::unique_ptr<TPolyline> rest = CutAtNode(*polyline, 2);
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(polyline->Points, (std::vector<TFloatPoint>{{0, 0}, {100, 0}, {100, 50}}));
  EXPECT_EQ(rest->Points, (std::vector<TFloatPoint>{{100, 50}, {200, 50}}));
  EXPECT_EQ(polyline->StartEnd, 1);
  EXPECT_EQ(polyline->EndEnd, 0);
  EXPECT_EQ(rest->StartEnd, 0);
  EXPECT_EQ(rest->EndEnd, 2);
  EXPECT_EQ(rest->EndSize, 1);
  EXPECT_TRUE(rest->TwoColored);
  EXPECT_EQ(rest->LineStyle, 3);
  EXPECT_EQ(rest->PenWidth, 4);
  EXPECT_TRUE(rest->FormSheet);

  // Two nodes are the least a polyline keeps, three a polygon.
  EXPECT_TRUE(RemoveNode(*polyline, 1));
  EXPECT_FALSE(RemoveNode(*polyline, 1));
  // After the cut the polyline had three nodes, so one removal leaves the minimum of two.
  EXPECT_EQ(polyline->Points.size(), 2u);
  auto polygon = MakeSquare(0, 0, 100, clBlack);
  // The square has four nodes; one removal leaves three, and the next removal is refused.
  EXPECT_TRUE(RemoveNode(*polygon, 0));
  EXPECT_FALSE(RemoveNode(*polygon, 0));

  // A node goes into the middle of its segment; the closing one of a polygon after the last.
  auto square = MakeSquare(0, 0, 100, clBlack);
  // Segment 3 is the closing one, so its midpoint (0, 50) is appended as node 4. Segment 0 then
  // gets its midpoint (50, 0) as node 1, shifting the later nodes up.
  EXPECT_EQ(InsertNodeInSegment(*square, 3), 4);
  EXPECT_EQ(square->Points.back(), (TFloatPoint{0, 50}));
  EXPECT_EQ(InsertNodeInSegment(*square, 0), 1);
  EXPECT_EQ(square->Points[1], (TFloatPoint{50, 0}));
}

TEST_F(SelectionEdits, ResizeAndShearFactors) {
  struct TCase {
    int Handle;
    double W, H, Dx, Dy;
    TScaleFactors Expected;
  };
  // A side handle scales one axis by the new length over the old. The right handle moved by −50 on
  // a width of 100 gives 0.5, and the top handle moved up 50 on a height of 50 gives 2. A corner
  // uses only the vertical change for both axes, so bottom right moved down 25 on a height of 50
  // gives 1.5, whatever the horizontal move.
  const TCase cases[] = {
      {shBottomRight, 100, 50, 50, 25, {1.5, 1.5}},
      // Corners scale both ways by the vertical factor.
      {shBottomRight, 100, 50, 0, 25, {1.5, 1.5}},
      {shTopLeft, 100, 50, 10, 10, {0.8, 0.8}},
      {shRight, 100, 50, -50, 30, {0.5, 1}},
      {shTop, 100, 50, 40, -50, {1, 2}},
      // The box keeps five units.
      {shLeft, 100, 50, 300, 0, {0.05, 1}},
      {shRight, 100, 50, -300, 0, {0.05, 1}},
      {shBottom, 100, 50, 0, -300, {1, 0.1}},
      // A box of no height is not resized by a corner; a line of no width only by top and bottom.
      {shBottomRight, 100, 0, 50, 50, {1, 1}},
      {shBottomRight, 0, 100, 50, 50, {1, 1}},
      {shRight, 0, 100, 50, 50, {1, 1}},
      {shBottom, 0, 100, 50, 50, {1, 1.5}},
  };
  // A drag past the opposite side is clamped to a length of five units. That gives 5 / 100 = 0.05
  // for the width and 5 / 50 = 0.1 for the height.
  for (const TCase& c : cases) {
    const TScaleFactors f = ResizeFactors(c.Handle, c.W, c.H, c.Dx, c.Dy);
    EXPECT_DOUBLE_EQ(f.X, c.Expected.X) << c.Handle << " " << c.Dx << "," << c.Dy;
    EXPECT_DOUBLE_EQ(f.Y, c.Expected.Y) << c.Handle << " " << c.Dx << "," << c.Dy;
  }

  // A shear is the drag along a side divided by the box's other extent, negative for the top and
  // left handles. Top with dx 10 and height 50 gives −0.2, and right with dy 10 and width 100
  // gives 0.1. A zero height gives no shear.
  const TCase shears[] = {
      {shTop, 100, 50, 10, 0, {-0.2, 0}},  {shBottom, 100, 50, 10, 0, {0.2, 0}},
      {shRight, 100, 50, 0, 10, {0, 0.1}}, {shLeft, 100, 50, 0, 10, {0, -0.1}},
      {shTop, 100, 0, 10, 0, {0, 0}},
  };
  for (const TCase& c : shears) {
    const TScaleFactors f = ShearFactors(c.Handle, c.W, c.H, c.Dx, c.Dy);
    EXPECT_DOUBLE_EQ(f.X, c.Expected.X) << c.Handle;
    EXPECT_DOUBLE_EQ(f.Y, c.Expected.Y) << c.Handle;
  }
}

TEST_F(SelectionEdits, RotationSnapsAndReads) {
  // With these arguments the angle snaps to the nearest multiple of 15 degrees, so 37.4 goes to 30
  // and 37.6 to 45. With the flag set it goes to the nearest half degree instead, and with 0 as
  // the second argument to the nearest tenth.
  EXPECT_DOUBLE_EQ(SnapRotation(37.4, 150, false), 30);
  EXPECT_DOUBLE_EQ(SnapRotation(37.6, 150, false), 45);
  EXPECT_NEAR(SnapRotation(37.46, 150, true), 37.5, 1e-9);
  EXPECT_NEAR(SnapRotation(37.44, 0, false), 37.4, 1e-9);
  // Shown angles fall between −180 and 180, with 180 itself kept: 270 reads as −90 and −270 as 90.
  EXPECT_DOUBLE_EQ(ShownDegrees(270), -90);
  EXPECT_DOUBLE_EQ(ShownDegrees(-270), 90);
  EXPECT_DOUBLE_EQ(ShownDegrees(180), 180);
  EXPECT_DOUBLE_EQ(ShownDegrees(45), 45);
}

TEST_F(SelectionEdits, FrameTouchesOrHolds) {
  TDeviceRegion region;
  // The triangle's slanted edge runs from (50, 10) to (10, 50), so points with x + y above 60 lie
  // outside it.
  region.AddPolygon(QPolygon({QPoint(10, 10), QPoint(50, 10), QPoint(10, 50)}));
  // Inside the triangle's box but beyond its slanted edge.
  EXPECT_FALSE(RegionTouches(region, QRect(40, 40, 5, 5)));
  EXPECT_TRUE(RegionTouches(region, QRect(15, 15, 5, 5)));
  EXPECT_TRUE(RegionTouches(region, QRect(0, 0, 100, 100)));
  EXPECT_FALSE(RegionTouches(region, QRect(60, 0, 10, 10)));
  // Holding needs the whole region inside the rectangle. A width of 30 cuts off the corner at x =
  // 50, and an empty region is never held.
  EXPECT_TRUE(RegionInside(region, QRect(0, 0, 100, 100)));
  EXPECT_FALSE(RegionInside(region, QRect(0, 0, 30, 100)));
  EXPECT_FALSE(RegionInside(TDeviceRegion(), QRect(0, 0, 100, 100)));
}

TEST_F(SelectionEdits, TabGoesRoundTheLayer) {
  struct TCase {
    const char* List;
    int Layer;
    bool Backwards;
    char Expected; // 0 for none
  };
  // The cycle starts after the layer's selected element, or at the first element (the last when
  // going backwards) when none is selected. It wraps round at the ends and skips elements of the
  // other layer, and layer 1 is the form sheet. So "a~bC~d" on layer 0 goes from C past d to a,
  // and a layer with no elements gives none.
  const TCase cases[] = {
      {"abc", 0, false, 'a'},    {"abc", 0, true, 'c'},  {"aBc", 0, false, 'c'},
      {"aBc", 0, true, 'a'},     {"abC", 0, false, 'a'}, {"Abc", 0, true, 'c'},
      {"a~bC~d", 0, false, 'a'}, {"~a~b", 0, false, 0},  {"~ab~c", 1, false, 'a'},
      {"~Ab~c", 1, false, 'c'},  {"", 0, false, 0},
  };
  for (const TCase& c : cases) {
    const TElementList list = Named(c.List);
    const TElement* target = CycleTarget(list, c.Layer, c.Backwards);
    // The letter is read back from the line's y coordinate, as in Names.
    const char found =
        target ? static_cast<char>(static_cast<const TPolyline*>(target)->Points[0].Y) : 0;
    EXPECT_EQ(found, c.Expected) << c.List << " backwards " << c.Backwards;
  }
}

TEST_F(SelectionEdits, GridReferenceOfAMove) {
  // A grid of 10 with its origin at (0, 0).
  const auto snap = [](TFloatPoint p) { return SnapToGrid(p, 10, {0, 0}, true); };
  auto offGrid = MakeLine(13, 40, 17);
  auto onGrid = MakeLine(20, 40, 30);
  // The first point already on the grid wins.
  auto reference = GridReference({offGrid.get(), onGrid.get()}, snap);
  ASSERT_TRUE(reference);
  EXPECT_EQ(reference->Point, (TFloatPoint{20, 30}));
  // Else the last one offered.
  reference = GridReference({onGrid.get(), offGrid.get()}, snap);
  EXPECT_EQ(reference->Point, (TFloatPoint{20, 30}));
  reference = GridReference({offGrid.get()}, snap);
  // The line starting at (13, 17) snaps to (10, 20).
  EXPECT_EQ(reference->Snapped, (TFloatPoint{10, 20}));
  // A component among them offers its insertion point, and only components do.
  TBauteil component;
  component.Body.Children.push_back(MakeLine(100, 140, 100));
  component.OriginOffset = {5, 5};
  reference = GridReference({onGrid.get(), &component}, snap);
  // The component's insertion point, (100, 100) from its body shifted by the offset (5, 5), is
  // taken. This holds although that point is off the grid and the on-grid line comes first.
  EXPECT_EQ(reference->Point, (TFloatPoint{105, 105}));
  // An empty list gives no reference.
  EXPECT_FALSE(GridReference({}, snap));
}

TEST_F(SelectionEdits, ValueEntryReadsCommasAndKeepsItsLimits) {
  // A comma is read as the decimal separator and surrounding spaces are ignored. Text that is
  // outside the limits, not a number, or empty gives no value.
  EXPECT_EQ(ParseValueEntry("12,5", -360, 360), 12.5);
  EXPECT_EQ(ParseValueEntry(" -90 ", -360, 360), -90);
  EXPECT_FALSE(ParseValueEntry("361", -360, 360));
  EXPECT_FALSE(ParseValueEntry("zwölf", -360, 360));
  EXPECT_FALSE(ParseValueEntry("", 20, 500));
  // The third argument picks the text: 0 the German one, 1 the English one.
  EXPECT_EQ(ValueRangeMessage(20, 500, 0), "Der Wert muss zwischen 20 ... 500 liegen.");
  EXPECT_EQ(ValueRangeMessage(-360, 360, 1), "The value must be -360 ... 360 .");
}
} // namespace
