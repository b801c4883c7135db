// SPDX-License-Identifier: GPL-3.0-or-later
// The tool modes of a page canvas: choosing a tool, routing the mouse to it, the crosshair,
// the zoom tool and the standard tool's hover information.
#include "Bauteil.h"
#include "ConnectionSnap.h"
#include "EditTexts.h"
#include "Editor.h"
#include "EditorSettings.h"
#include "ElementSettings.h"
#include "LengthFormat.h"
#include "PageData.h"
#include "Polyline.h"

#include <QMouseEvent>

namespace {
constexpr TColor Navy = 0x800000;
// A zoom frame narrower or lower than this many pixels is a click.
constexpr int ZoomClickPixels = 9;

bool ShowsCrosshair(TToolMode mode) {
  switch (mode) {
  case tmRectangle:
  case tmCircle:
  case tmLines:
  case tmPolygon:
  case tmText:
  case tmConnectionDot:
  case tmTextRect:
  case tmSpecialForm:
  case tmBezier:
  case tmDimension:
  case tmMeasure:
    return true;
  default:
    return false;
  }
}

bool IsDrawTool(TToolMode mode) {
  switch (mode) {
  case tmRectangle:
  case tmCircle:
  case tmLines:
  case tmPolygon:
  case tmConnectionDot:
  case tmBezier:
    return true;
  default:
    return false;
  }
}

// The pointer of each tool; the placing mode keeps whatever pointer there is.
std::optional<TPointer> ToolPointer(TToolMode mode) {
  switch (mode) {
  case tmStandard:
    return TPointer::Arrow;
  case tmRectangle:
    return TPointer::Rectangle;
  case tmCircle:
    return TPointer::Circle;
  case tmPolygon:
    return TPointer::Polygon;
  case tmText:
    return TPointer::Text;
  case tmZoom:
    return TPointer::Zoom;
  case tmBitmap:
    return TPointer::Bitmap;
  case tmTextRect:
    return TPointer::TextRect;
  case tmSpecialForm:
    return TPointer::SpecialForm;
  case tmLines:
  case tmConnectionDot:
  case tmBezier:
  case tmDimension:
  case tmMeasure:
    return TPointer::None;
  default:
    return std::nullopt;
  }
}

double PolylineLength(const TPolyline& line) {
  double length = 0;
  for (size_t i = 1; i < line.Points.size(); ++i)
    length += Distance(line.Points[i - 1], line.Points[i]);
  return length;
}
} // namespace

void TEditor::SetTool(TToolMode mode) {
  // The controls that choose tools are locked while an element is built; should a tool
  // come anyway, the element is finished first rather than left half made.
  if (Drawing.Building()) FinishTool();
  ToolMode = mode;
  if (mode != tmStandard) {
    HideSizeHandles();
    HideNodeHandles();
    DeselectAll();
  }
  if (const std::optional<TPointer> pointer = ToolPointer(mode)) SetPointer(*pointer);
  HideCrosshair();
  SetRotateMode(false);
  AppliedTool = mode;
  Drawing.Mode = mode;
  InfoText({}, Navy, {});
  HoverShown = false;
  HoverElement = nullptr;
}

void TEditor::FinishTool() {
  if (Drawing.Building()) {
    HideCrosshair();
    Drawing.Finish();
    return;
  }
  if (ToolMode == tmPlacing) return CancelPlacing();
  if (ToolMode == tmStandard) {
    HideSizeHandles();
    HideNodeHandles();
    DeselectAll();
    return;
  }
  if (ToolMode != tmZoom && Events.OnToolFinished) Events.OnToolFinished(*this);
}

bool TEditor::ToolPress(QMouseEvent& event) {
  const QPointF pointer = event.position();
  if (event.button() == Qt::RightButton) {
    if (ToolMode == tmStandard) return false;
    if (ToolMode == tmZoom) {
      ReleaseZoom(pointer, false);
      return true;
    }
    FinishTool();
    return true;
  }
  if (ToolMode == tmPlacing) {
    DropPlaced();
    return true;
  }
  if (ToolMode == tmZoom) {
    ZoomFraming = true;
    ZoomFrame.Mapping = Mapping();
    ZoomFrame.First = ZoomFrame.Second = ZoomFrame.Mapping.ToDrawing(pointer);
    return true;
  }
  if (IsDrawTool(ToolMode)) {
    // The crosshair would be drawn over by the new element's preview.
    HideCrosshair();
    Drawing.Press(pointer, event.modifiers());
    UpdateCrosshair(pointer, event.modifiers());
    return true;
  }
  return ToolMode != tmStandard;
}

void TEditor::FollowToolMode() {
  // Placing is not passed on between pages: a page that took it over has nothing hanging.
  if (ToolMode == tmPlacing && !DraggingPlaced) ToolMode = tmStandard;
  // Pages given a tool by the page list, without SetTool, take its pointer and drawing mode
  // when the pointer first comes.
  if (AppliedTool == ToolMode) return;
  AppliedTool = ToolMode;
  if (const std::optional<TPointer> pointer = ToolPointer(ToolMode)) SetPointer(*pointer);
  if (!Drawing.Building() && !Drawing.Dragging()) Drawing.Mode = ToolMode;
}

void TEditor::ToolMove(QMouseEvent& event) {
  const QPointF pointer = event.position();
  if (ShowsCrosshair(ToolMode)) UpdateCrosshair(pointer, event.modifiers());
  if (ToolMode == tmPlacing) {
    if (Tool.Placing()) Tool.Move(PlacingPointer(pointer), event.modifiers());
    return;
  }
  if (ToolMode == tmZoom && ZoomFraming) {
    ZoomFrame.Second = ZoomFrame.Mapping.ToDrawing(pointer);
    UpdateOverlay(ZoomFrame);
    return;
  }
  if (IsDrawTool(ToolMode)) Drawing.Move(pointer, event.modifiers());
}

void TEditor::ToolRelease(QMouseEvent& event) {
  if (ToolMode == tmZoom && ZoomFraming) {
    ZoomFraming = false;
    HideOverlay(ZoomFrame);
    const QRect frame = ZoomFrame.DeviceRect();
    if (frame.width() < ZoomClickPixels || frame.height() < ZoomClickPixels)
      ReleaseZoom(event.position(), true);
    else
      ZoomToRect(NormalizeRect(TFloatRect{ZoomFrame.First.X, ZoomFrame.First.Y, ZoomFrame.Second.X,
                                          ZoomFrame.Second.Y}));
    return;
  }
  if (IsDrawTool(ToolMode)) Drawing.Release(event.position(), event.modifiers());
}

void TEditor::ReleaseZoom(QPointF pointer, bool zoomIn) {
  const TFloatPoint about = ToDrawing(pointer);
  if (zoomIn)
    ZoomInStep(about);
  else
    ZoomOutStep(about);
}

TFloatPoint TEditor::CrosshairPoint(QPointF pointer, Qt::KeyboardModifiers modifiers,
                                    bool& connected) {
  ApplyMapping();
  TFloatPoint point = ToDrawing(pointer);
  connected = false;
  if (EditorSettings().ConnectionSnap) {
    TSnapTargets targets;
    targets.Elements = &PageData->Elements;
    targets.Layer = Layer;
    targets.SkipLast = Building || Drawing.Dragging();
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

void TEditor::ShowHoverInfo(QPointF pointer) {
  TElement* hit = HitElement(pointer.toPoint());
  if (hit == HoverElement && HoverShown) return;
  HoverElement = hit;
  const int language = ElementSettings().Language;
  if (hit && hit->Kind == ekBauteil && static_cast<TBauteil*>(hit)->InPartsList) {
    const auto& component = static_cast<const TBauteil&>(*hit);
    InfoText(component.IdentifierText.ShownText, Navy, component.ValueText.ShownText);
  } else if (hit && hit->Kind == ekPolyline) {
    const double length = PolylineLength(static_cast<const TPolyline&>(*hit));
    InfoText(UiText(txLengthLabel, language), Navy,
             LengthText(length, PageData->Scale) + QLatin1Char(' ') +
                 UnitName(PageData->UnitFactor));
  } else {
    InfoText({}, Navy, {});
  }
  HoverShown = true;
}

// The canvas as the drawing tools' page.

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
