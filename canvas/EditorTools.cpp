// SPDX-License-Identifier: GPL-3.0-or-later
// The page canvas's tools: one per tool mode, made from the tool table when first used; the
// crosshair of the modes that show it; what the drawing tools ask of the page.
#include "Editor.h"

#include "ConnectionSnap.h"
#include "EditorSettings.h"
#include "PageData.h"
#include "PlacingTool.h"
#include "SelectTool.h"
#include "ToolTable.h"

namespace {
constexpr TColor Navy = 0x800000;
} // namespace

TTool& TEditor::ToolFor(TToolMode mode) {
  std::unique_ptr<TTool>& tool = ModeTools[mode];
  if (!tool) tool = ToolTable->Make(mode, *this);
  return *tool;
}

TTool& TEditor::CurrentTool() {
  return ToolFor(ToolMode);
}

TPlacingTool& TEditor::Placing() {
  // Paste and duplicate place elements whatever tools a table lists.
  auto* placing = dynamic_cast<TPlacingTool*>(&ToolFor(tmPlacing));
  if (!placing) {
    ModeTools[tmPlacing] = std::make_unique<TPlacingTool>(*this);
    placing = static_cast<TPlacingTool*>(ModeTools[tmPlacing].get());
  }
  return *placing;
}

const TConnectionMarkers& TEditor::Markers() {
  static const TConnectionMarkers None;
  if (!Dropped.empty()) return DropMarkers;
  const TConnectionMarkers* markers = CurrentTool().Markers();
  return markers ? *markers : None;
}

bool TEditor::ShowsCrosshair() const {
  const TToolRow* row = ToolTable->Find(ToolMode);
  return row && row->Crosshair;
}

bool TEditor::CreatingLast() {
  return Building || CurrentTool().Creating();
}

bool TEditor::ToolHolding() const {
  const auto found = ModeTools.find(ToolMode);
  return found != ModeTools.end() && found->second->Holding();
}

bool TEditor::LabelGrabbed() const {
  return StandardTool && StandardTool->LabelGrabbed();
}

void TEditor::SetTool(TToolMode mode) {
  // The controls that choose tools are locked while an element is built; should a tool
  // come anyway, the element is finished first rather than left half made.
  if (CurrentTool().Building()) FinishTool();
  ToolMode = mode;
  if (mode != tmStandard) {
    HideSizeHandles();
    HideNodeHandles();
    DeselectAll();
  }
  const TToolRow* row = ToolTable->Find(mode);
  if (row && row->Pointer) SetPointer(*row->Pointer);
  HideCrosshair();
  SetRotateMode(false);
  AppliedTool = mode;
  InfoText({}, Navy, {});
  CurrentTool().Chosen();
}

void TEditor::FollowToolMode() {
  // Placing is not passed on between pages: a page that took it over has nothing hanging.
  if (ToolMode == tmPlacing && !DraggingPlaced) ToolMode = tmStandard;
  // Pages given a tool by the page list, without SetTool, take its pointer when the pointer
  // first comes.
  if (AppliedTool == ToolMode) return;
  AppliedTool = ToolMode;
  const TToolRow* row = ToolTable->Find(ToolMode);
  if (row && row->Pointer) SetPointer(*row->Pointer);
}

void TEditor::FinishTool() {
  TTool& tool = CurrentTool();
  if (tool.Building()) HideCrosshair();
  tool.Finish();
}

void TEditor::ToolFinished() {
  if (Events.OnToolFinished) Events.OnToolFinished(*this);
}

// The crosshair.

TFloatPoint TEditor::CrosshairPoint(QPointF pointer, Qt::KeyboardModifiers modifiers,
                                    bool& connected) {
  ApplyMapping();
  TFloatPoint point = ToDrawing(pointer);
  connected = false;
  if (EditorSettings().ConnectionSnap) {
    TSnapTargets targets;
    targets.Elements = &PageData->Elements;
    targets.Layer = Layer;
    targets.SkipLast = CreatingLast();
    connected = SnapToConnection(targets, point);
  }
  return connected ? point : SnapToGrid(point, modifiers);
}

void TEditor::UpdateCrosshair(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  bool connected = false;
  const TFloatPoint point = CrosshairPoint(pointer, modifiers, connected);
  if (Cross.Shown() && point == Cross.Point && connected == Cross.Connected) return;
  Cross.Mapping = Mapping();
  Cross.Point = point;
  Cross.Connected = connected;
  Cross.Page = QRect(QPoint(0, 0), size());
  UpdateOverlay(Cross);
}

void TEditor::HideCrosshair() {
  HideOverlay(Cross);
}

// What the drawing tools ask of the page.

TElement& TEditor::AppendElement(TElementPtr element) {
  TElement& added = *element;
  ConnectElement(added);
  if (Layer == 1) added.SetFormSheet(true);
  PageData->Elements.push_back(std::move(element));
  return added;
}

void TEditor::RemoveElement(const TElement& element) {
  TElementList& elements = PageData->Elements;
  const auto found = std::find_if(elements.begin(), elements.end(),
                                  [&](const TElementPtr& e) { return e.get() == &element; });
  if (found == elements.end()) return;
  InvalidateElement(element);
  elements.erase(found);
}

void TEditor::SetBuilding(bool building) {
  if (Building == building) return;
  Building = building;
  if (Events.OnDrawingStateChanged) Events.OnDrawingStateChanged(*this);
}
