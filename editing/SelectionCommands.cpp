// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectionCommands.h"

#include "AlignSelection.h"
#include "ArrowKeys.h"
#include "Bauteil.h"
#include "Bemassung.h"
#include "DimensionFixing.h"
#include "EditPrompts.h"
#include "EditTexts.h"
#include "EditorSettings.h"
#include "ElementHit.h"
#include "ElementSettings.h"
#include "Grouping.h"
#include "Gruppe.h"
#include "MagnetLineCommands.h"
#include "NodeEdit.h"
#include "PageData.h"
#include "PageReferences.h"
#include "Polyline.h"
#include "SelectionBox.h"
#include "SelectionHandles.h"
#include "StackingOrder.h"
#include "ToolPage.h"

#include <algorithm>
#include <numbers>

bool TSelectionCommands::HasSelection() const {
  const TElementList& elements = Page.Page().Elements;
  return std::any_of(elements.begin(), elements.end(),
                     [](const TElementPtr& e) { return e->Selected; });
}

// Callers holding a raw pointer from an earlier moment check it here by address before touching
// it. The whole list is scanned.
bool TSelectionCommands::OnPage(const TElement* element) const {
  const TElementList& elements = Page.Page().Elements;
  return std::any_of(elements.begin(), elements.end(),
                     [element](const TElementPtr& e) { return e.get() == element; });
}

void TSelectionCommands::InvalidateSelection() {
  for (const TElementPtr& element : Page.Page().Elements)
    if (element->Selected) Page.InvalidateElement(*element);
}

void TSelectionCommands::InvalidateWithRelations(const TElement& element) {
  Page.InvalidateElement(element);
  // Relatives are repainted only for components and only when the parent-child view is on.
  if (element.Kind != ekBauteil || !ElementSettings().ShowParentChild) return;
  const auto& component = static_cast<const TBauteil&>(element);
  // Their tints follow the component's highlight.
  std::vector<const TBauteil*> family;
  // A component that takes children repaints those children. Otherwise it repaints its parent and
  // the parent's other children.
  if (component.AcceptsChildren) {
    family.assign(component.Children.begin(), component.Children.end());
  } else if (component.Parent) {
    family.push_back(component.Parent);
    family.insert(family.end(), component.Parent->Children.begin(),
                  component.Parent->Children.end());
  }
  // The component itself was already invalidated. Pointers that are no longer in the page list are
  // skipped.
  for (const TBauteil* relative : family)
    if (relative != &component && OnPage(relative)) Page.InvalidateElement(*relative);
}

// The centre is captured before anything runs. It is restored only after the handles are shown
// again, so whatever hiding or showing them does to it is undone.
void TSelectionCommands::EditSelection(const std::function<void()>& change, int flags) {
  TSelectionHandles& handles = Page.Handles();
  const bool keepCentre = flags & efKeepCentre;
  const TFloatPoint centre = handles.Centre;
  const bool centreValid = handles.CentreValid;
  // The undo record is taken before `change` runs, so it holds the state before the edit.
  Page.PushUndo();
  const bool nodes = !(flags & efSizeHandlesOnly);
  Page.HideSizeHandles();
  if (nodes) Page.HideNodeHandles();
  // Repainting both before and after the change covers the old and the new area of every selected
  // element.
  InvalidateSelection();
  change();
  InvalidateSelection();
  Page.ShowSizeHandles();
  if (nodes) Page.ShowNodeHandles();
  if (keepCentre) {
    handles.Centre = centre;
    handles.CentreValid = centreValid;
  }
  // Align passes efNoChange, so it raises no change event.
  if (!(flags & efNoChange)) Page.FireChange();
}

// The centre is computed once and then reused while CentreValid holds. For example, a box from
// (10,20) to (30,60) gives the midpoint (20,40), which is then snapped to the grid. With no
// selection a default point comes back.
TFloatPoint TSelectionCommands::TurnCentre() {
  TSelectionHandles& handles = Page.Handles();
  if (!handles.CentreValid) {
    Page.ApplyMapping();
    const std::optional<TFloatRect> box = SelectionBounds(Page.Page().Elements);
    if (!box) return {};
    handles.Centre =
        Page.SnapToGrid({(box->Left + box->Right) / 2, (box->Top + box->Bottom) / 2}, {});
    handles.CentreValid = true;
  }
  return handles.Centre;
}

void TSelectionCommands::RotateBy(double degrees) {
  if (Page.ButtonDown() || !HasSelection()) return;
  const TFloatPoint centre = TurnCentre();
  // For example, 90 degrees becomes π/2.
  const double radians = degrees * std::numbers::pi / 180;
  EditSelection(
      [&] {
        for (const TElementPtr& element : Page.Page().Elements)
          if (element->Selected) element->RotateAbout(centre, radians);
      },
      efKeepCentre);
}

void TSelectionCommands::RotateDialog() {
  if (Page.ButtonDown() || !HasSelection() || !Prompts) return;
  const std::optional<double> angle =
      Prompts->AskValue(UiText(txRotateByTitle, ElementSettings().Language), -360, 360,
                        EditorSettings().LastRotateAngle);
  if (!angle) return;
  EditorSettings().LastRotateAngle = *angle;
  RotateBy(*angle);
}

void TSelectionCommands::ScaleSelection(double percent) {
  if (Page.ButtonDown() || !HasSelection()) return;
  Page.ApplyMapping();
  // The HasSelection check above ensures there is a box. It is taken before the change because
  // scaling moves the corner it anchors on.
  const TFloatRect box = *SelectionBounds(Page.Page().Elements);
  // For example, 150 percent gives a factor of 1.5 on both axes.
  const double factor = percent / 100;
  EditSelection([&] {
    for (const TElementPtr& element : Page.Page().Elements)
      if (element->Selected) element->ScaleAbout({box.Left, box.Top}, factor, factor);
  });
}

void TSelectionCommands::ScaleDialog() {
  if (Page.ButtonDown() || !HasSelection() || !Prompts) return;
  const std::optional<double> percent =
      Prompts->AskValue(UiText(txScaleToTitle, ElementSettings().Language), 20, 500,
                        EditorSettings().LastScalePercent);
  if (!percent) return;
  EditorSettings().LastScalePercent = *percent;
  ScaleSelection(*percent);
}

void TSelectionCommands::MirrorHorizontally() {
  if (Page.ButtonDown() || !HasSelection()) return;
  // Mirroring uses the same stored centre as rotating, so mixed turns and mirrors share one pivot.
  const TFloatPoint centre = TurnCentre();
  EditSelection(
      [&] {
        for (const TElementPtr& element : Page.Page().Elements)
          if (element->Selected) element->MirrorHorizontal(centre);
      },
      efKeepCentre);
}

void TSelectionCommands::MirrorVertically() {
  if (Page.ButtonDown() || !HasSelection()) return;
  const TFloatPoint centre = TurnCentre();
  EditSelection(
      [&] {
        for (const TElementPtr& element : Page.Page().Elements)
          if (element->Selected) element->MirrorVertical(centre);
      },
      efKeepCentre);
}

void TSelectionCommands::Align(int kind) {
  TElementList& elements = Page.Page().Elements;
  // Kinds outside akTop..akVerticalCentre are ignored. Aligning needs at least two selected
  // elements.
  if (kind < akTop || kind > akVerticalCentre || SelectedCount(elements) < 2) return;
  Page.ApplyMapping();
  EditSelection([&] { AlignSelected(elements, static_cast<TAlignKind>(kind)); },
                efSizeHandlesOnly | efNoChange);
}

void TSelectionCommands::BringToFront() {
  if (Page.ButtonDown() || !HasSelection()) return;
  Page.PushUndo();
  ::BringToFront(Page.Page().Elements, Page.EditLayer() == 1);
  InvalidateSelection();
  Page.FireChange();
}

void TSelectionCommands::SendToBack() {
  if (Page.ButtonDown() || !HasSelection()) return;
  Page.PushUndo();
  ::SendToBack(Page.Page().Elements, Page.EditLayer() == 1);
  InvalidateSelection();
  Page.FireChange();
}

void TSelectionCommands::GroupSelection() {
  if (Page.ButtonDown() || !HasSelection()) return;
  EditSelection([&] {
    // Each element the grouping produces gets its references from the page's read context.
    GroupSelected(Page.Page().Elements, Page.EditLayer() == 1,
                  [this](TElement& e) { GiveReferences(e, Page.ReadContext()); });
  });
}

void TSelectionCommands::UngroupSelection() {
  if (Page.ButtonDown()) return;
  const TElementList& elements = Page.Page().Elements;
  // Ungrouping goes ahead only when at least one selected element is a group.
  const bool anyGroup = std::any_of(elements.begin(), elements.end(), [](const TElementPtr& e) {
    return e->Selected && e->Kind == ekGruppe;
  });
  if (!anyGroup) return;
  EditSelection([&] { UngroupSelected(Page.Page().Elements); });
}

void TSelectionCommands::DissolveComponents() {
  // A drag under way holds on to what it drags, a grabbed label to its component.
  if (Page.ToolHolding()) return;
  std::vector<TBauteil*> components;
  for (const TElementPtr& element : Page.Page().Elements)
    if (element->Selected && element->Kind == ekBauteil)
      components.push_back(static_cast<TBauteil*>(element.get()));
  if (components.empty()) return;
  Page.PushUndo();
  Page.HideSizeHandles();
  Page.HideNodeHandles();
  // The node handles are cleared because they may point into a component that is about to
  // dissolve.
  Page.Handles().Changer.Clear();
  for (TBauteil* component : components) {
    // The relatives are repainted while the component still has its relations, before
    // DissolveComponent changes the list.
    InvalidateWithRelations(*component);
    for (TElement* element : DissolveComponent(Page.Page().Elements, *component)) {
      // Each released element is first marked unselected and then selected through Page.Select,
      // rather than only by the raw flag.
      element->SetSelected(false);
      Page.Select(*element, true);
    }
  }
  Page.ShowSizeHandles();
  Page.ShowNodeHandles();
  Page.FireChange();
}

void TSelectionCommands::DeleteSelection() {
  if (Page.LabelGrabbed() || Page.ButtonDown()) return;
  // The state of the picked lines is read before the selection check, because without a selection
  // only those lines are deleted.
  const bool lines = TMagnetLineCommands(Page).AnyHighlighted();
  if (!HasSelection()) {
    if (lines) TMagnetLineCommands(Page).DeleteHighlighted();
    return;
  }
  // Elements still hanging on the pointer were never placed: nothing to undo.
  if (!Page.PlacingElements()) Page.PushUndo();
  // Picked lines go in the same step.
  if (lines) TMagnetLineCommands(Page).DeleteHighlighted(false);
  // Selected elements with TextLocked set stay on the page.
  RemoveWhere([](const TElement& element) { return element.Selected && !element.TextLocked; });
  Page.ShowSizeHandles();
  Page.ShowNodeHandles();
  Page.FireChange();
}

void TSelectionCommands::ReplaceFormSheet(TElementList sheet) {
  if (Page.ButtonDown()) return;
  // Deselecting comes before the undo record, so the record holds no selection.
  Page.DeselectAll();
  Page.PushUndo();
  RemoveWhere([](const TElement& element) { return element.FormSheet; });
  // The form sheet lies beneath the drawing.
  TElementList& elements = Page.Page().Elements;
  // The size is taken before the pointers are moved out. After insertion the new sheet occupies
  // indices 0 to count-1; for example, three sheet elements land at 0, 1 and 2.
  const size_t count = sheet.size();
  for (const TElementPtr& element : sheet)
    element->SetSelected(false);
  elements.insert(elements.begin(), std::make_move_iterator(sheet.begin()),
                  std::make_move_iterator(sheet.end()));
  for (size_t i = 0; i < count; ++i)
    Page.InvalidateElement(*elements[i]);
  Page.FireChange();
}

void TSelectionCommands::RemoveWhere(const std::function<bool(const TElement&)>& goes) {
  // The page is told about the removal before the handles are hidden and anything goes.
  Page.ElementsRemoving();
  Page.HideSizeHandles();
  Page.HideNodeHandles();
  // The node handles point into an element that may go now.
  Page.Handles().Changer.Clear();
  TElementList& elements = Page.Page().Elements;
  TElementList kept;
  kept.reserve(elements.size());
  // Surviving elements keep their order in `kept`. Removed ones are repainted with their relatives
  // while they still exist, and they are destroyed only when the old list is replaced.
  for (TElementPtr& element : elements) {
    if (goes(*element))
      InvalidateWithRelations(*element);
    else
      kept.push_back(std::move(element));
  }
  elements = std::move(kept);
}

void TSelectionCommands::SelectAll() {
  if (Page.ButtonDown()) return;
  Page.HideSizeHandles();
  Page.HideNodeHandles();
  // Only elements on the edit layer are added. The selection elsewhere is left as it is.
  const int layer = Page.EditLayer();
  for (const TElementPtr& element : Page.Page().Elements)
    if (OnEditLayer(*element, layer)) Page.Select(*element, true);
  Page.ShowNodeHandles();
  Page.ShowSizeHandles();
  Page.FireChange();
}

bool TSelectionCommands::SelectNext(bool backwards) {
  TElement* next = CycleTarget(Page.Page().Elements, Page.EditLayer(), backwards);
  if (!next) return false;
  Page.HideSizeHandles();
  Page.HideNodeHandles();
  // Every other element is deselected first, so `next` ends up as the only selected element.
  for (const TElementPtr& element : Page.Page().Elements)
    if (element.get() != next) Page.Select(*element, false);
  Page.Select(*next, true);
  Page.ShowSizeHandles();
  Page.ShowNodeHandles();
  Page.FireChange();
  return true;
}

void TSelectionCommands::MoveSelectionByKey(int direction, Qt::KeyboardModifiers modifiers) {
  if (Page.ButtonDown()) return;
  // Without a selection the keys move the picked magnetic lines.
  if (!HasSelection()) {
    TMagnetLineCommands(Page).MoveHighlighted(direction, modifiers);
    return;
  }
  // Keys move the selection only while its size handles are shown.
  if (!Page.Handles().SizeVisible) return;
  const QPoint way = ArrowKeyDirection(direction);
  // Keys that are not arrows give a null direction and are ignored.
  if (way.isNull()) return;
  const TPageData& page = Page.Page();
  const bool fine = (modifiers & Qt::ControlModifier) || !EditorSettings().GridSnap;
  // For example, with a grid pitch of 5 and no Ctrl, Key_Left gives the offset (-5,0).
  const float step = fine ? 1.f : static_cast<float>(page.GridPitch);
  const TFloatPoint offset{float(way.x()) * step, float(way.y()) * step};
  Page.ApplyMapping();
  const std::optional<TFloatRect> box = SelectionBounds(page.Elements);
  if (!box) return;
  // The selection does not leave the page.
  if (box->Left + offset.X < 0 || box->Top + offset.Y < 0 ||
      box->Right + offset.X > page.Width * 10.f || box->Bottom + offset.Y > page.Height * 10.f)
    return;
  EditSelection([&] {
    for (const TElementPtr& element : Page.Page().Elements)
      if (element->Selected) element->MoveBy(offset);
  });
}

void TSelectionCommands::RecolorSelection() {
  if (!HasSelection() || !Prompts) return;
  // Nothing happens when the prompt returns no colour.
  if (const std::optional<TColor> chosen = Prompts->AskColor()) RecolorSelection(*chosen);
}

void TSelectionCommands::RecolorSelection(TColor color) {
  Page.PushUndo();
  // Negative colour values are clamped to 0.
  color = std::max(color, 0);
  for (const TElementPtr& element : Page.Page().Elements)
    if (element->Selected) element->SetColor(color);
  // Selected elements are drawn in the selection colours: the new colour shows when they
  // are deselected, which repaints them.
  Page.FireChange();
}

void TSelectionCommands::AdjustPenWidth(const TPenWidthChange& change) {
  Page.PushUndo();
  // Elements without an adjustable pen are skipped. Each changed element is repainted before and
  // after, because the width changes the area it covers.
  for (TElement* element : FlattenSelection(Page.Page().Elements)) {
    if (!HasAdjustablePen(*element)) continue;
    Page.InvalidateElement(*element);
    element->PenWidth = AdjustedPenWidth(element->PenWidth, change);
    Page.InvalidateElement(*element);
  }
}

void TSelectionCommands::FixDimensions() {
  // Fixing neither records undo nor repaints. Unfixing repaints each dimension.
  for (TBemassung* dimension : SelectedDimensions(Page.Page().Elements))
    FixDimension(*dimension);
}

void TSelectionCommands::UnfixDimensions() {
  for (TBemassung* dimension : SelectedDimensions(Page.Page().Elements)) {
    UnfixDimension(*dimension);
    Page.InvalidateElement(*dimension);
  }
}

TElement* TSelectionCommands::NodeTarget(TElement* element, int node) const {
  // A menu does not keep the page from changing while it is open.
  if (!element || !OnPage(element) || node < 0 || node >= NodeCount(*element)) return nullptr;
  return element;
}

void TSelectionCommands::RemoveNode(TElement* element, int node) {
  element = NodeTarget(element, node);
  // A node is not removed once the element is down to MinimumNodes. For example, with a minimum of
  // 2 an element with two nodes stays unchanged.
  if (!element || NodeCount(*element) <= MinimumNodes(*element)) return;
  EditSelection([&] { ::RemoveNode(*element, node); });
}

void TSelectionCommands::CutAtNode(TElement* element, int node) {
  element = NodeTarget(element, node);
  if (!element || !CanCutAt(*element, node)) return;
  EditSelection([&] {
    // The cast to TPolyline follows CanCutAt having accepted the element. The cut-off part gets
    // references, is repainted and is appended at the end of the element list.
    std::unique_ptr<TPolyline> rest = ::CutAtNode(static_cast<TPolyline&>(*element), node);
    GiveReferences(*rest, Page.ReadContext());
    Page.InvalidateElement(*rest);
    Page.Page().Elements.push_back(std::move(rest));
  });
}

void TSelectionCommands::SnapNodesToGrid(TElement* element, int node) {
  element = NodeTarget(element, node);
  if (!element) return;
  EditSelection(
      [&] { SnapNodes(*element, [this](TFloatPoint p) { return Page.SnapToGrid(p, {}); }); });
}
