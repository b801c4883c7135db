// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ConnectionMarkers.h"
#include "ConnectionSnap.h"
#include "ElementPreview.h"
#include "GridAlignment.h"
#include "LinkHover.h"
#include "MagnetLines.h"
#include "MagnetSnap.h"
#include "ReferenceMarker.h"
#include "RubberBand.h"
#include "Selector.h"
#include "Tool.h"
#include "ToolPage.h"

#include <QPointF>
#include <optional>

class TBauteil;
class TText;

// The standard tool: picking elements by click and frame, and dragging them, their size
// handles and their nodes (SelectToolDrags.cpp). The right button opens the page's menus, a
// double click the property dialog.
//
// A press decides what the drag does; the first move after it starts the drag (records the
// page for undo, takes the dragged elements out of the picture and shows a preview of
// them); later moves only change the preview; the release applies the drag to the elements
// once and shows the handles again. A press and release without a move change nothing but
// the selection.
class TSelectTool : public TTool {
public:
  explicit TSelectTool(TToolPage& page) : Page(page) {}
  TSelectTool(const TSelectTool&) = delete;
  TSelectTool& operator=(const TSelectTool&) = delete;

  // The pointer in the page's device pixels.
  void Press(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Move(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void Release(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  // The pointer moves with no button down: the pointer shape tells what a press would grab,
  // and the status bar what lies under the pointer (a component's identifier and value, a
  // wire's length).
  void Hover(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  void RightPress(QPointF pointer, Qt::KeyboardModifiers modifiers) override;
  bool DoubleClick(QPointF pointer, Qt::MouseButton button,
                   Qt::KeyboardModifiers modifiers) override;
  // Esc: the selection goes.
  void Finish() override;
  void Chosen() override;
  void PageChanged(bool chosen) override;
  bool Holding() const override { return Down; }
  // The connection markers of the running move.
  const TConnectionMarkers* Markers() const override { return &MarkerOverlay; }

  // Between press and release.
  bool ButtonDown() const { return Down; }
  // A component's identifier, value or contact is being moved on its own.
  bool LabelGrabbed() const { return GrabbedText != nullptr; }
  // The status read-out of a rotation, shear or resize under way; false for other drags,
  // whose read-out is the offset from the press point.
  bool Readout(QString& third, QString& fourth) const override;

  // Placing: the selected elements hang on the pointer as in a move that started at the
  // device point, until Release drops them; no wire stretches along.
  void StartPlacing(QPointF from);
  bool Placing() const { return PlacingMove; }
  // Ends the placing without dropping: the previews go, the elements stay untouched.
  void CancelPlacing();

private:
  // The pointer shape for what a press would grab.
  void ShowGrabPointer(QPointF pointer, Qt::KeyboardModifiers modifiers);
  void ShowHoverInfo(const TElement* hit);

  enum class TDrag { None, Move, Node, Segment, Resize, Shear, Rotate, Frame, Marker, MagnetLine };

  // A press on a size or node handle starts dragging it.
  bool PressOnHandles(QPoint device, Qt::KeyboardModifiers modifiers);
  void PressOnElement(TElement& element, QPoint device, Qt::KeyboardModifiers modifiers);
  bool GrabLabel(TBauteil& component, QPoint device);
  // A press on a magnetic line picks it and starts dragging it.
  bool PressOnMagnetLine(QPoint device);

  void StartPreview(const std::vector<TElement*>& elements);
  void SetHidden(bool hidden);
  // The pointer's travel since the press in whole drawing units.
  TFloatPoint Travel(QPointF pointer) const;
  // Moves the press point by an offset in drawing units, when the dragged things were put
  // onto the grid, so that they keep their place under the pointer.
  void ShiftPress(TFloatPoint offset);

  void DragMove(QPointF pointer, Qt::KeyboardModifiers modifiers);
  void DragNode(QPointF pointer, Qt::KeyboardModifiers modifiers);
  void DragSegment(QPointF pointer, Qt::KeyboardModifiers modifiers);
  void DragResize(QPointF pointer, Qt::KeyboardModifiers modifiers);
  void DragRotate(QPointF pointer, Qt::KeyboardModifiers modifiers);
  void DragFrame(QPointF pointer);
  void DragMarker(QPointF pointer, Qt::KeyboardModifiers modifiers);
  void DragMagnetLine(QPointF pointer, Qt::KeyboardModifiers modifiers);

  void EndMove();
  void EndNode();
  void EndSegment();
  void EndTransform();
  void EndFrame(Qt::KeyboardModifiers modifiers);
  void EndMarker();
  void EndMagnetLine();

  void ShowMoveCross();
  void ShowRotateMarks(TFloatPoint pointer);
  void ShowNodeMarks();
  void Refresh();
  // The elements a connection snap may land on during the running drag.
  TSnapTargets Targets() const;
  // The offset of a moving selection after connection, grid snap and connection snap again.
  TFloatPoint SnapMoveOffset(TFloatPoint offset, Qt::KeyboardModifiers modifiers);
  TMagnetLines Magnets(Qt::KeyboardModifiers modifiers) const;
  // The offset of a dragged segment with the box of its two nodes pulled onto near lines.
  TFloatPoint SnapSegmentToMagnetLines(TFloatPoint offset, Qt::KeyboardModifiers modifiers) const;
  void ShowMarkers(const std::vector<TFloatPoint>& points);
  void HideMarkers();
  void ShowBand();

  TToolPage& Page;
  TDrag Drag = TDrag::None;
  bool Down = false;
  bool FirstMove = false;
  QPointF PressPixel;

  // Moving: the elements that move, and the point that was put onto the grid.
  std::vector<TElement*> Moving;
  std::optional<TGridReference> Reference;
  TFloatRect Box;
  TFloatPoint Offset;

  // A component's label moved on its own.
  TText* GrabbedText = nullptr;
  TBauteil* TextOwner = nullptr;

  // Nodes and segments.
  TElement* NodeOwner = nullptr;
  int GrabbedNode = -1;
  int SegmentStart = -1;
  int SegmentEnd = -1;
  TFloatPoint NodeStart;
  TFloatPoint SegmentEndStart;

  // Size handles.
  int GrabbedSize = -1;
  TFloatPoint Anchor;
  TFloatPoint Centre;
  double ScaleX = 1;
  double ScaleY = 1;
  double StartAngle = 0;   // radians
  double CurrentAngle = 0; // degrees, snapped

  // The reference-point marker of the component editor: where it was grabbed and where
  // it would go.
  TFloatPoint MarkerStart;
  TFloatPoint MarkerTarget;
  TReferenceMarkerPreview MarkerPreview;
  // A magnetic line: the line, and where it lands.
  TMagnetLineRef GrabbedLine;
  TMagnetLinePreview LinePreview;

  TElementPreview Preview;
  TSelector Frame;
  TRubberBand Band;
  TRubberBandPreview BandPreview{Band};
  TConnectionMarkers MarkerOverlay;
  bool PlacingMove = false;

  // The element whose information the status bar shows, so that hovering over it again
  // does not send it once per pointer move.
  const TElement* HoverElement = nullptr;
  bool HoverShown = false;
  // The link part under the pointer, highlighted with a label.
  TLinkHover Link;
};
