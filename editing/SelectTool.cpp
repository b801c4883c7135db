// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectTool.h"

#include "Bauteil.h"
#include "EditTexts.h"
#include "EditorSettings.h"
#include "ElementCopy.h"
#include "ElementSettings.h"
#include "FrameSelection.h"
#include "HandleDrag.h"
#include "Kontakt.h"
#include "LengthFormat.h"
#include "MagnetLineCommands.h"
#include "NodeEdit.h"
#include "PageData.h"
#include "PointListElement.h"
#include "SelectionBox.h"
#include "SelectionHandles.h"

#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr TColor Navy = 0x800000;

// In rotate mode even handles rotate and odd ones shear; top and bottom shear horizontally, the
// sides vertically.
TPointer SizePointer(int handle, bool rotateMode) {
  if (rotateMode) {
    if (handle % 2 == 0) return TPointer::Rotate;
    return handle == shTop || handle == shBottom ? TPointer::ShearHorizontal
                                                 : TPointer::ShearVertical;
  }
  switch (handle) {
  case shTop:
  case shBottom:
    return TPointer::SizeVertical;
  case shTopRight:
  case shBottomLeft:
    return TPointer::SizeBDiagonal;
  case shRight:
  case shLeft:
    return TPointer::SizeHorizontal;
  default:
    return TPointer::SizeFDiagonal;
  }
}

// A factor of 1.25 reads "125.00 %" in the user's locale.
QString Percent(double factor) {
  return QLocale().toString(factor * 100, 'f', 2) + QStringLiteral(" %");
}

int Language() {
  return ElementSettings().Language;
}
} // namespace

// The press resets every drag state, then tries in order the reference marker, the handles,
// magnetic lines and elements; a press on empty page starts a frame.
void TSelectTool::Press(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  Drag = TDrag::None;
  Down = true;
  FirstMove = true;
  PressPixel = pointer;
  Offset = {};
  // The mapping is brought up to date before any device hit test below.
  Page.ApplyMapping();
  const QPoint device = pointer.toPoint();
  // The marker lies over everything and takes the press whatever lies below it.
  if (const TReferenceMarker* marker = Page.ReferenceMarker();
      marker && marker->Hit(device, Page.Mapping())) {
    Drag = TDrag::Marker;
    MarkerStart = MarkerTarget = marker->Position;
    return;
  }
  if (PressOnHandles(device, modifiers)) return;
  if (PressOnMagnetLine(device)) return;
  if (TElement* hit = Page.HitElement(device)) return PressOnElement(*hit, device, modifiers);
  // With Shift the selection stays, so the frame adds to it.
  if (!(modifiers & Qt::ShiftModifier)) {
    Page.DeselectAll();
    Page.Handles().RotateMode = false;
  }
  Drag = TDrag::Frame;
  Frame.Mapping = Page.Mapping();
  Frame.First = Frame.Second = Frame.Mapping.ToDrawing(pointer);
}

// Node handles come first where both kinds lie; handle numbers below zero mean no hit. The handles
// are hidden during the drag and shown again by Release.
bool TSelectTool::PressOnHandles(QPoint device, Qt::KeyboardModifiers modifiers) {
  TSelectionHandles& handles = Page.Handles();
  const TPageMapping mapping = Page.Mapping();
  const int node = handles.NodeVisible ? handles.Changer.HandleAt(device, mapping) : -1;
  const int size = node < 0 && handles.SizeVisible
                       ? handles.Sizer.HandleAt(device, mapping, handles.RotateMode)
                       : -1;
  if (size >= 0) {
    GrabbedSize = size;
    Anchor = handles.Sizer.Anchor(size);
    Centre = Page.SnapToGrid(handles.Sizer.Middle(), modifiers);
    Box = handles.Sizer.Box;
    // In rotate mode odd handles shear, even ones rotate.
    const bool shear = size % 2 == 1;
    Drag = !handles.RotateMode ? TDrag::Resize : (shear ? TDrag::Shear : TDrag::Rotate);
  } else if (node >= 0) {
    GrabbedNode = node;
    NodeOwner = handles.Changer.Element;
    Drag = TDrag::Node;
  } else {
    return false;
  }
  Page.HideSizeHandles();
  Page.HideNodeHandles();
  return true;
}

// Grabbing a line deselects the elements and highlights it; the preview starts at the line's
// present position.
bool TSelectTool::PressOnMagnetLine(QPoint device) {
  if (!TMagnetLineCommands::Editable()) return false;
  const TPageData& page = Page.Page();
  const std::optional<TMagnetLineRef> line = HitMagnetLine(page, Page.Mapping(), device);
  if (!line) return false;
  Page.DeselectAll();
  Page.Handles().RotateMode = false;
  TMagnetLineCommands(Page).Highlight(*line);
  GrabbedLine = *line;
  LinePreview.Axis = line->Axis;
  LinePreview.Position = MagnetLines(page, line->Axis)[line->Index];
  Drag = TDrag::MagnetLine;
  return true;
}

// Shift on a selected element only deselects it. Alt on one of its segments drags that segment's
// two nodes; the modulo joins the last node to the first, so segment 3 of 4 nodes runs from node 3
// to node 0.
void TSelectTool::PressOnElement(TElement& element, QPoint device,
                                 Qt::KeyboardModifiers modifiers) {
  TSelectionHandles& handles = Page.Handles();
  if (element.Selected) {
    if (modifiers & Qt::ShiftModifier) return Page.Select(element, false);
    if ((modifiers & Qt::AltModifier) && HasEditableNodes(element)) {
      const int segment = element.SegmentAt(device);
      if (segment >= 0) {
        NodeOwner = &element;
        SegmentStart = segment;
        SegmentEnd = (segment + 1) % NodeCount(element);
        Drag = TDrag::Segment;
        return;
      }
    }
    // A second click on the selection switches between resizing and rotating handles.
    Page.HideSizeHandles();
    handles.RotateMode = !handles.RotateMode;
    Drag = TDrag::Move;
    return;
  }
  if (!(modifiers & Qt::ShiftModifier)) {
    Page.DeselectAll();
    handles.RotateMode = false;
  }
  Drag = TDrag::Move;
  // A press on a shown label or contact of a component drags that label alone, and the component
  // is not selected.
  if (element.Kind == ekBauteil && GrabLabel(static_cast<TBauteil&>(element), device)) return;
  Page.Select(element, true);
}

// Identifier first, then value, then the first contact hit. The undo step is pushed here because
// DragMove pushes none for a grabbed label.
bool TSelectTool::GrabLabel(TBauteil& component, QPoint device) {
  TText* label = nullptr;
  if (component.ShowIdentifier && component.IdentifierText.HitTest(device.x(), device.y()))
    label = &component.IdentifierText;
  else if (component.ShowValue && component.ValueText.HitTest(device.x(), device.y()))
    label = &component.ValueText;
  else
    for (TKontakt* contact : component.Contacts())
      if (!label && contact->HitTest(device.x(), device.y())) label = contact;
  if (!label) return false;
  Page.PushUndo();
  GrabbedText = label;
  TextOwner = &component;
  label->SetSelected(true);
  Page.InvalidateElement(component);
  return true;
}

void TSelectTool::Move(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  if (!Down) return;
  switch (Drag) {
  case TDrag::Move:
    DragMove(pointer, modifiers);
    break;
  case TDrag::Node:
    DragNode(pointer, modifiers);
    break;
  case TDrag::Segment:
    DragSegment(pointer, modifiers);
    break;
  case TDrag::Resize:
  case TDrag::Shear:
    DragResize(pointer, modifiers);
    break;
  case TDrag::Rotate:
    DragRotate(pointer, modifiers);
    break;
  case TDrag::Frame:
    DragFrame(pointer);
    break;
  case TDrag::Marker:
    DragMarker(pointer, modifiers);
    break;
  case TDrag::MagnetLine:
    DragMagnetLine(pointer, modifiers);
    break;
  case TDrag::None:
    break;
  }
}

// The marker moves only at release; until then only the snapped target and its preview change, and
// an unchanged target repaints nothing.
void TSelectTool::DragMarker(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  FirstMove = false;
  const TFloatPoint travel = Travel(pointer);
  const TFloatPoint target =
      Page.SnapToGrid({MarkerStart.X + travel.X, MarkerStart.Y + travel.Y}, modifiers);
  if (target == MarkerTarget) return;
  MarkerTarget = target;
  MarkerPreview.Centre = Page.Mapping().ToDevice(target);
  if (MarkerPreview.Shown())
    Page.UpdateOverlay(MarkerPreview);
  else
    Page.ShowOverlay(MarkerPreview);
}

void TSelectTool::EndMarker() {
  TReferenceMarker* marker = Page.ReferenceMarker();
  // A preview is shown only once the target differed from the start, so a drag that never left the
  // start changes nothing.
  const bool previewed = MarkerPreview.Shown();
  Page.HideOverlay(MarkerPreview);
  if (!marker || !previewed) return;
  const TPageMapping mapping = Page.Mapping();
  // Both the old and the new area of the dot are repainted.
  Page.InvalidateRect(marker->DeviceRect(mapping));
  marker->Position = MarkerTarget;
  Page.InvalidateRect(marker->DeviceRect(mapping));
}

// Pointer travel since the press, divided by the zoom and passed through RoundUnit: 25 pixels at
// ZoomX 0.5 gives 50 drawing units before rounding.
TFloatPoint TSelectTool::Travel(QPointF pointer) const {
  const TPageMapping mapping = Page.Mapping();
  const QPointF d = pointer - PressPixel;
  return {static_cast<float>(RoundUnit(d.x() / mapping.ZoomX)),
          static_cast<float>(RoundUnit(d.y() / mapping.ZoomY))};
}

// The press point is moved by the alignment, 4 units at zoom 0.5 being 2 pixels, so later travel
// already includes it.
void TSelectTool::ShiftPress(TFloatPoint offset) {
  const TPageMapping mapping = Page.Mapping();
  PressPixel += QPointF(offset.X * mapping.ZoomX, offset.Y * mapping.ZoomY);
}

void TSelectTool::SetHidden(bool hidden) {
  if (GrabbedText) {
    GrabbedText->Visible = !hidden;
    Page.InvalidateElement(*TextOwner);
  } else {
    Page.SetSelectionHidden(hidden);
  }
}

// The preview draws copies, so the real elements can stay hidden and unmoved until release.
void TSelectTool::StartPreview(const std::vector<TElement*>& elements) {
  Page.ApplyMapping();
  Preview.Mapping = Page.Mapping();
  Preview.Copies = CopyElements(elements, Page.ReadContext());
  Preview.Marks = nullptr;
  Preview.MarksBounds = QRect();
  Preview.Measure();
  Page.ShowOverlay(Preview);
}

void TSelectTool::Refresh() {
  if (Preview.Shown())
    Page.UpdateOverlay(Preview);
  else
    Page.ShowOverlay(Preview);
}

void TSelectTool::DragMove(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  TPageData& page = Page.Page();
  // The first move decides what moves: a grabbed label alone, or the selection; with nothing
  // selected the drag ends.
  if (FirstMove) {
    FirstMove = false;
    Moving = GrabbedText ? std::vector<TElement*>{GrabbedText} : SelectedElements(page.Elements);
    if (Moving.empty()) {
      Drag = TDrag::None;
      return;
    }
    // No undo step for a grabbed label (pushed at the press) or while placing.
    if (!GrabbedText && !PlacingMove) Page.PushUndo();
    Page.HideSizeHandles();
    Page.HideNodeHandles();
    SetHidden(true);
    const TEditorSettings& settings = EditorSettings();
    if (!GrabbedText && (settings.RubberBand || settings.ConnectionSnap))
      Band.Prepare(page.Elements, Page.EditLayer(), settings.RubberBand && !PlacingMove);
    // The moving elements, stretched points and press point all shift by the same amount, so a
    // reference point lies on the grid and the pointer keeps its place relative to the elements.
    Reference = GridReference(Moving, [&](TFloatPoint p) { return Page.SnapToGrid(p, modifiers); });
    if (Reference) {
      const TFloatPoint align{Reference->Snapped.X - Reference->Point.X,
                              Reference->Snapped.Y - Reference->Point.Y};
      for (TElement* element : Moving)
        element->MoveBy(align);
      Band.Shift(align);
      ShiftPress(align);
    }
    if (!Band.Empty()) {
      Band.SetHidden(true);
      for (TElement* element : Band.Elements())
        Page.InvalidateElement(*element);
    }
    // The bounds as they stand after alignment, for keeping the selection on the page and pulling
    // it to magnetic lines.
    Box = Moving.front()->GetBounds();
    for (TElement* element : Moving)
      Box = UniteRects(Box, element->GetBounds());
    StartPreview(Moving);
    ShowMoveCross();
  }
  QPointF pointed = pointer;
  if (modifiers & Qt::ShiftModifier) {
    // Held to the horizontal or the vertical through the press point, whichever is nearer.
    const QPointF d = pointer - PressPixel;
    // Travel (30, −10) is mostly horizontal, so the Y of the press is kept.
    if (std::abs(d.x()) >= std::abs(d.y()))
      pointed.setY(PressPixel.y());
    else
      pointed.setX(PressPixel.x());
  }
  TFloatPoint offset = Travel(pointed);
  // The selection stays on the page.
  const float right = static_cast<float>(page.Width * 10), bottom = page.Height * 10.f;
  // The page is Width × 10 units wide; with Box.Left at 100, a drag of −150 is held at −100.
  offset.X = std::max(std::min(offset.X, right - Box.Right), -Box.Left);
  offset.Y = std::max(std::min(offset.Y, bottom - Box.Bottom), -Box.Top);
  offset = SnapMoveOffset(offset, modifiers);
  // Nothing moved, but the preview may have been hidden, so it is shown again.
  if (offset == Offset) {
    if (!Preview.Shown()) Page.ShowOverlay(Preview);
    ShowBand();
    return;
  }
  // Dragging a selection never leaves the rotate handles that the press switched on.
  Page.Handles().RotateMode = false;
  // The copies move by the change since the last offset, not by the whole offset.
  Preview.MoveBy({offset.X - Offset.X, offset.Y - Offset.Y});
  Offset = offset;
  ShowMoveCross();
  Refresh();
  ShowBand();
}

TSnapTargets TSelectTool::Targets() const {
  TSnapTargets targets;
  targets.Elements = &Page.Page().Elements;
  targets.Layer = Page.EditLayer();
  // While moving, the selection never snaps to itself; in other drags the dragged element is
  // skipped instead, and the stretched points are never targets.
  targets.SkipSelected = Drag == TDrag::Move;
  targets.Skip = Drag == TDrag::Move ? nullptr : NodeOwner;
  targets.Moving = &Band.Points();
  return targets;
}

TMagnetLines TSelectTool::Magnets(Qt::KeyboardModifiers modifiers) const {
  TMagnetLines lines;
  // Ctrl places freely, past the lines too; hidden lines pull nothing.
  if ((modifiers & Qt::ControlModifier) || EditorSettings().MagnetLinesHidden) return lines;
  const TPageData& page = Page.Page();
  lines.Horizontal = &page.HorizontalMagnetLines;
  lines.Vertical = &page.VerticalMagnetLines;
  lines.Zoom = Page.Mapping().ZoomX;
  lines.CapturePixels = MagnetCapture(lines.Zoom, page.GridPitch, EditorSettings().GridSnap);
  return lines;
}

TFloatPoint TSelectTool::SnapMoveOffset(TFloatPoint offset, Qt::KeyboardModifiers modifiers) {
  const TMagnetLines magnets = Magnets(modifiers);
  // Without connection snapping, for a label, or with nothing to connect, the grid comes first and
  // then the magnetic lines.
  if (!EditorSettings().ConnectionSnap || GrabbedText || Band.Connections().empty()) {
    HideMarkers();
    return SnapBoxToMagnetLines(magnets, Box, Page.SnapOffsetToGrid(offset, modifiers));
  }
  Page.ApplyMapping();
  const TSnapTargets targets = Targets();
  std::vector<TFloatPoint> markers;
  // Connections are tried on the raw offset first; if none catches, the grid and magnetic-line
  // offset is taken and connections are tried again from there.
  if (!SnapOffsetToConnections(targets, Band.Connections(), offset, markers)) {
    offset = SnapBoxToMagnetLines(magnets, Box, Page.SnapOffsetToGrid(offset, modifiers));
    SnapOffsetToConnections(targets, Band.Connections(), offset, markers);
  }
  ShowMarkers(markers);
  return offset;
}

void TSelectTool::ShowMarkers(const std::vector<TFloatPoint>& points) {
  if (points.empty()) return HideMarkers();
  MarkerOverlay.Mapping = Page.Mapping();
  MarkerOverlay.Points = points;
  if (MarkerOverlay.Shown())
    Page.UpdateOverlay(MarkerOverlay);
  else
    Page.ShowOverlay(MarkerOverlay);
}

void TSelectTool::HideMarkers() {
  MarkerOverlay.Points.clear();
  Page.HideOverlay(MarkerOverlay);
}

void TSelectTool::ShowBand() {
  if (Band.Empty()) return;
  Page.ApplyMapping();
  BandPreview.Mapping = Page.Mapping();
  BandPreview.SetOffset(Offset);
  if (BandPreview.Shown())
    Page.UpdateOverlay(BandPreview);
  else
    Page.ShowOverlay(BandPreview);
}

// A move with no press, starting at `from`; PlacingMove keeps DragMove from pushing an undo step
// and from stretching wires.
void TSelectTool::StartPlacing(QPointF from) {
  Drag = TDrag::Move;
  Down = true;
  FirstMove = true;
  PlacingMove = true;
  PressPixel = from;
  Offset = {};
}

// Takes down the previews and markers, drops the move's state and shows the moving elements again,
// without applying the offset.
void TSelectTool::CancelPlacing() {
  if (!PlacingMove) return;
  Page.HideOverlay(Preview);
  Page.HideOverlay(BandPreview);
  HideMarkers();
  Preview.Copies.clear();
  Preview.Marks = nullptr;
  Moving.clear();
  Reference.reset();
  Band.Clear();
  Drag = TDrag::None;
  Down = false;
  PlacingMove = false;
  SetHidden(false);
}

void TSelectTool::ShowMoveCross() {
  if (!Reference) return;
  const TPageMapping mapping = Preview.Mapping;
  const QPoint at =
      mapping.ToDevice({Reference->Snapped.X + Offset.X, Reference->Snapped.Y + Offset.Y});
  // Half the cross spans 10 drawing units, held between 3 and 40 pixels: at zoom 0.2 it is 2, so
  // 3.
  const int half = std::clamp(RoundUnit(mapping.ZoomX * 10), 3, 40);
  Preview.MarksBounds =
      QRect(at - QPoint(half, half), at + QPoint(half, half)).adjusted(-1, -1, 1, 1);
  Preview.Marks = [at, half](QPainter& canvas) {
    canvas.setPen(QPen(Qt::blue, 0));
    canvas.drawLine(at + QPoint(-half, -half), at + QPoint(half, half));
    canvas.drawLine(at + QPoint(-half, half), at + QPoint(half, -half));
  };
}

void TSelectTool::DragFrame(QPointF pointer) {
  Frame.Second = Frame.Mapping.ToDrawing(pointer);
  if (!Frame.Shown())
    Page.ShowOverlay(Frame);
  else
    Page.UpdateOverlay(Frame);
}

void TSelectTool::DragMagnetLine(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  FirstMove = false;
  const TPageData& page = Page.Page();
  const std::vector<float>& lines = MagnetLines(page, GrabbedLine.Axis);
  // The index is checked because the page's lines may have changed since the press.
  if (GrabbedLine.Index >= lines.size()) return;
  const float start = lines[GrabbedLine.Index];
  const TFloatPoint travel = Travel(pointer);
  float position = 0;
  if (GrabbedLine.Axis == TMagnetAxis::Horizontal)
    position = Page.SnapToGrid({0, start + travel.Y}, modifiers).Y;
  else
    position = Page.SnapToGrid({start + travel.X, 0}, modifiers).X;
  // Only the coordinate across the line is snapped; an unchanged, shown position needs no repaint.
  if (position == LinePreview.Position && LinePreview.Shown()) return;
  LinePreview.Position = position;
  LinePreview.Mapping = Page.Mapping();
  LinePreview.Page = LinePreview.Mapping.PageRect(page.Width, page.Height);
  if (LinePreview.Shown())
    Page.UpdateOverlay(LinePreview);
  else
    Page.ShowOverlay(LinePreview);
}

void TSelectTool::EndMagnetLine() {
  Page.HideOverlay(LinePreview);
  TPageData& page = Page.Page();
  const std::vector<float>& lines = MagnetLines(page, GrabbedLine.Axis);
  // An unchanged position pushes no undo step and changes nothing.
  if (GrabbedLine.Index >= lines.size() || lines[GrabbedLine.Index] == LinePreview.Position) return;
  Page.PushUndo();
  TMagnetLineCommands commands(Page);
  // A line dragged off the page goes, and the other picked lines with it.
  if (!MagnetLineOnPage(page, GrabbedLine.Axis, LinePreview.Position))
    commands.DeleteHighlighted(false);
  else
    commands.MoveLine(GrabbedLine, LinePreview.Position);
}

bool TSelectTool::Readout(QString& third, QString& fourth) const {
  // Nothing is shown before the first move.
  if (!Down || FirstMove) return false;
  switch (Drag) {
  case TDrag::Rotate:
    third = UiText(txRotateReadout, Language());
    fourth = QLocale().toString(ShownDegrees(CurrentAngle), 'f', 2);
    return true;
  case TDrag::Shear:
    // The shear read-out shows ScaleX with its sign turned.
    third = Percent(-ScaleX);
    fourth = Percent(ScaleY);
    return true;
  case TDrag::Resize:
    third = Percent(ScaleX);
    fourth = Percent(ScaleY);
    return true;
  default:
    return false;
  }
}

void TSelectTool::Release(QPointF /*pointer*/, Qt::KeyboardModifiers modifiers) {
  if (!Down) return;
  Down = false;
  // The end handlers run only after a move, so a plain click changes nothing.
  const bool moved = !FirstMove;
  if (moved) {
    switch (Drag) {
    case TDrag::Move:
      EndMove();
      break;
    case TDrag::Node:
      EndNode();
      break;
    case TDrag::Segment:
      EndSegment();
      break;
    case TDrag::Resize:
    case TDrag::Shear:
    case TDrag::Rotate:
      EndTransform();
      break;
    case TDrag::Marker:
      EndMarker();
      break;
    case TDrag::MagnetLine:
      EndMagnetLine();
      break;
    case TDrag::Frame:
    case TDrag::None:
      break;
    }
  }
  // A frame ends even without a move; the press had already deselected.
  if (Drag == TDrag::Frame) EndFrame(modifiers);
  if (GrabbedText) {
    GrabbedText->SetSelected(false);
    Page.InvalidateElement(*TextOwner);
    GrabbedText = nullptr;
    TextOwner = nullptr;
  }
  Page.HideOverlay(Preview);
  Page.HideOverlay(BandPreview);
  HideMarkers();
  Band.Clear();
  PlacingMove = false;
  Preview.Copies.clear();
  Preview.Marks = nullptr;
  Moving.clear();
  Reference.reset();
  NodeOwner = nullptr;
  // Every grab and drag state is reset, so the next press starts clean whatever the drag was.
  GrabbedNode = GrabbedSize = SegmentStart = SegmentEnd = -1;
  Drag = TDrag::None;
  Page.ShowSizeHandles();
  Page.ShowNodeHandles();
  Page.FireChange();
}

void TSelectTool::EndMove() {
  // The previews go before the real elements move by the final offset, and the wires follow
  // through Finish, which repaints each one.
  Page.HideOverlay(Preview);
  Page.HideOverlay(BandPreview);
  for (TElement* element : Moving)
    element->MoveBy(Offset);
  SetHidden(false);
  Band.SetHidden(false);
  Page.ApplyMapping();
  Band.Finish(Page.Page().Elements, Offset,
              [this](const TElement& element) { Page.InvalidateElement(element); });
}

void TSelectTool::EndFrame(Qt::KeyboardModifiers modifiers) {
  Page.HideOverlay(Frame);
  Page.ApplyMapping();
  const QRect frame = Frame.DeviceRect();
  // Ctrl is passed on to ElementsInFrame; each element found is added to the selection.
  for (TElement* element : ElementsInFrame(Page.Page().Elements, Page.EditLayer(), frame,
                                           modifiers & Qt::ControlModifier))
    Page.Select(*element, true);
}

void TSelectTool::Hover(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  ShowGrabPointer(pointer, modifiers);
  TElement* hit = Page.HitElement(pointer.toPoint());
  ShowHoverInfo(hit);
  // Over a link the pointer becomes a link pointer, after the grab pointer was set.
  if (Link.Track(Page, hit, pointer.toPoint())) Page.SetPointer(TPointer::Link);
}

void TSelectTool::PageChanged(bool chosen) {
  const bool wasShown = HoverShown;
  HoverShown = false;
  // The hovered text may be gone.
  Link.Clear(Page);
  if (!chosen || !wasShown) return;
  // What the status bar says of the hovered element follows an edit (a component given a new
  // value) at once, not at the next pointer move; an element that went takes its read-out
  // with it.
  const std::vector<std::unique_ptr<TElement>>& elements = Page.Page().Elements;
  // The hovered element is looked up in the page's list, since an edit may have removed it.
  const bool present = std::any_of(
      elements.begin(), elements.end(),
      [this](const std::unique_ptr<TElement>& element) { return element.get() == HoverElement; });
  ShowHoverInfo(present ? HoverElement : nullptr);
}

void TSelectTool::ShowHoverInfo(const TElement* hit) {
  // Repeats for the same element are skipped.
  if (hit == HoverElement && HoverShown) return;
  HoverElement = hit;
  if (hit && hit->Kind == ekBauteil && static_cast<const TBauteil*>(hit)->InPartsList) {
    const auto& component = static_cast<const TBauteil&>(*hit);
    Page.InfoText(component.IdentifierText.ShownText, Navy, component.ValueText.ShownText);
  } else if (hit && hit->Kind == ekPolyline) {
    const std::vector<TFloatPoint>& points = static_cast<const TPointListElement&>(*hit).Points;
    double length = 0;
    // The sum of segment lengths: (0, 0), (30, 40), (30, 100) gives 50 + 60 = 110, shown at the
    // page's scale.
    for (size_t i = 1; i < points.size(); ++i)
      length += Distance(points[i - 1], points[i]);
    const TPageData& page = Page.Page();
    Page.InfoText(UiText(txLengthLabel, Language()), Navy,
                  LengthText(length, page.Scale) + QLatin1Char(' ') + UnitName(page.UnitFactor));
  } else {
    Page.InfoText({}, Navy, {});
  }
  HoverShown = true;
}

void TSelectTool::RightPress(QPointF pointer, Qt::KeyboardModifiers) {
  Page.OpenContextMenu(pointer);
}

bool TSelectTool::DoubleClick(QPointF pointer, Qt::MouseButton button, Qt::KeyboardModifiers) {
  // A double click on a link follows it instead of opening the text's properties.
  if (button == Qt::LeftButton && !FollowLinkAt(Page, pointer.toPoint()))
    Page.OpenProperties(pointer);
  // A double click is taken whatever the button.
  return true;
}

void TSelectTool::Finish() {
  Page.HideSizeHandles();
  Page.HideNodeHandles();
  Page.DeselectAll();
}

void TSelectTool::Chosen() {
  HoverShown = false;
  HoverElement = nullptr;
  Link.Clear(Page);
}

// The pointer is chosen in the same order as a press is: node handles, size handles, magnetic
// lines, then Alt over a segment.
void TSelectTool::ShowGrabPointer(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  if (Down) return;
  Page.ApplyMapping();
  const TPageMapping mapping = Page.Mapping();
  const QPoint device = pointer.toPoint();
  TSelectionHandles& handles = Page.Handles();
  if (handles.NodeVisible) {
    TChanger& changer = handles.Changer;
    const int hot = changer.HandleAt(device, mapping);
    // Only a change of the hot handle repaints.
    if (hot != changer.Hot) {
      // The hot handle is drawn large; both sizes are repainted.
      if (changer.Hot >= 0)
        Page.InvalidateRect(changer.HandleRect(changer.Hot, mapping).adjusted(-1, -1, 1, 1));
      changer.Hot = hot;
      if (hot >= 0) Page.InvalidateRect(changer.HandleRect(hot, mapping).adjusted(-1, -1, 1, 1));
    }
    if (hot >= 0) return Page.SetPointer(TPointer::Node);
  }
  if (handles.SizeVisible) {
    const int size = handles.Sizer.HandleAt(device, mapping, handles.RotateMode);
    if (size >= 0) return Page.SetPointer(SizePointer(size, handles.RotateMode));
  }
  if (TMagnetLineCommands::Editable())
    if (const auto line = HitMagnetLine(Page.Page(), mapping, device))
      return Page.SetPointer(line->Axis == TMagnetAxis::Vertical ? TPointer::SplitHorizontal
                                                                 : TPointer::SplitVertical);
  if (modifiers & Qt::AltModifier) {
    TElement* hit = Page.HitElement(device);
    if (hit && hit->Selected && HasEditableNodes(*hit) && hit->SegmentAt(device) >= 0)
      return Page.SetPointer(TPointer::Cross);
  }
  Page.SetPointer(TPointer::Arrow);
}
