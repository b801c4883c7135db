// SPDX-License-Identifier: GPL-3.0-or-later
// The standard tool's drags of single nodes, segments and the size and rotate handles.
#include "SelectTool.h"

#include "EditTexts.h"
#include "EditorSettings.h"
#include "ElementSettings.h"
#include "HandleDrag.h"
#include "LengthFormat.h"
#include "NodeEdit.h"
#include "PageData.h"
#include "PointListElement.h"
#include "SelectionBox.h"
#include "SelectionHandles.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The colour of the length read-out that ShowNodeMarks sends to the status bar, and of the empty
// text EndNode sends to clear it.
constexpr TColor Navy = 0x800000;
// Rotations that differ by less than this many degrees are not worth a new preview.
constexpr double RotationStep = 0.05;
// The radius in device pixels of the circle ShowRotateMarks draws round the rotation centre.
// MarksBounds reaches one pixel further so that the whole outline is repainted.
constexpr int RotateCircleRadius = 8;

// Casts without checking the kind. The callers use it only on elements whose nodes are their
// Points: a polyline copy in ShowNodeMarks, and the segment owner in DragSegment and EndSegment.
std::vector<TFloatPoint>& NodesOf(TElement& element) {
  return static_cast<TPointListElement&>(element).Points;
}

int Language() {
  return ElementSettings().Language;
}
} // namespace

// On the first move the changer must still hold NodeOwner, or the drag is dropped. A grabbed index
// that is not a node names a segment handle, so a node is inserted into that segment and the
// changer is reloaded before the node is taken.
void TSelectTool::DragNode(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  TChanger& changer = Page.Handles().Changer;
  if (FirstMove) {
    FirstMove = false;
    if (!NodeOwner || changer.Element != NodeOwner) {
      Drag = TDrag::None;
      return;
    }
    Page.PushUndo();
    SetHidden(true);
    if (!changer.IsNode(GrabbedNode)) {
      GrabbedNode = InsertNodeInSegment(*NodeOwner, changer.SegmentOf(GrabbedNode));
      changer.Reload();
    }
    // The node goes onto the grid and the press point shifts by the same amount, so the pointer
    // keeps its place relative to the node. NodeStart is that snapped spot, and every later offset
    // is added to it.
    TFloatPoint& node = *changer.Points[static_cast<size_t>(GrabbedNode)];
    const TFloatPoint snapped = Page.SnapToGrid(node, modifiers);
    ShiftPress({snapped.X - node.X, snapped.Y - node.Y});
    node = snapped;
    NodeOwner->PointsChanged();
    NodeStart = snapped;
    StartPreview({NodeOwner});
  }
  // With no preview copy there is nothing to drag, so every later move stops here.
  if (Preview.Copies.empty()) return;
  TFloatPoint offset = Page.SnapOffsetToGrid(Travel(pointer), modifiers);
  std::vector<TFloatPoint> markers;
  if (EditorSettings().ConnectionSnap) {
    // The node lands on a connection point near the pointer, or near its grid point.
    Page.ApplyMapping();
    const TFloatPoint travel = Travel(pointer);
    TFloatPoint at{NodeStart.X + travel.X, NodeStart.Y + travel.Y};
    // The exact position is tried first and its grid point only second. A node released three
    // units from a contact can still catch it through its grid point, which may be closer.
    bool snapped = SnapToConnection(Targets(), at);
    if (!snapped) {
      at = Page.SnapToGrid(at, modifiers);
      snapped = SnapToConnection(Targets(), at);
    }
    if (snapped) {
      offset = {at.X - NodeStart.X, at.Y - NodeStart.Y};
      markers.push_back(at);
    }
  }
  // Magnetic lines pull the node only when no connection caught it, so a connection point wins
  // over a line.
  if (markers.empty()) offset = SnapPointToMagnetLines(Magnets(modifiers), NodeStart, offset);
  ShowMarkers(markers);
  if (offset == Offset && Preview.Shown()) return;
  Offset = offset;
  TElement& copy = *Preview.Copies.front();
  std::vector<TFloatPoint*> points;
  copy.GetEditPoints(points);
  // An index beyond the copy's edit points leaves the copy as it was.
  if (GrabbedNode < static_cast<int>(points.size())) {
    *points[static_cast<size_t>(GrabbedNode)] = {NodeStart.X + Offset.X, NodeStart.Y + Offset.Y};
    copy.PointsChanged();
  }
  Page.ApplyMapping();
  Preview.Measure();
  ShowNodeMarks();
  Refresh();
}

// For a polyline the read-out is the sum of its segment lengths. Nodes (0,0), (3,4) and (3,10)
// give 5 + 6 = 11 drawing units, which are then formatted with the page's scale and unit name.
void TSelectTool::ShowNodeMarks() {
  TElement& copy = *Preview.Copies.front();
  Preview.Marks = nullptr;
  Preview.MarksBounds = QRect();
  if (copy.Kind == ekPolyline) {
    const std::vector<TFloatPoint>& nodes = NodesOf(copy);
    double length = 0;
    for (size_t i = 1; i < nodes.size(); ++i)
      length += Distance(nodes[i - 1], nodes[i]);
    const TPageData& page = Page.Page();
    Page.InfoText(UiText(txLengthLabel, Language()), Navy,
                  LengthText(length, page.Scale) + QLatin1Char(' ') + UnitName(page.UnitFactor));
  }
  if (copy.Kind == ekKreis) {
    // The circle's centre joined to the two handles that cut its arc.
    std::vector<TFloatPoint*> handles;
    copy.GetEditPoints(handles);
    const TFloatRect bounds = copy.GetBounds();
    const TPageMapping mapping = Preview.Mapping;
    const QPoint centre =
        mapping.ToDevice({(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2});
    std::vector<QPoint> ends;
    // The area starts as the centre pixel and is united with each handle's pixel, then widened by
    // one pixel all round so that the dotted lines are covered.
    QRect area(centre, QSize(1, 1));
    for (const TFloatPoint* p : handles) {
      ends.push_back(mapping.ToDevice(*p));
      area |= QRect(ends.back(), QSize(1, 1));
    }
    Preview.MarksBounds = area.adjusted(-1, -1, 1, 1);
    Preview.Marks = [centre, ends](QPainter& canvas) {
      canvas.setPen(QPen(Qt::blue, 0, Qt::DotLine));
      for (QPoint end : ends)
        canvas.drawLine(centre, end);
    };
  }
}

// On the first move both handle sets are hidden, and the segment's start goes onto the grid while
// its end shifts by the same amount. The segment keeps its length and direction: start (12,7)
// snapped to (10,5) moves end (30,7) to (28,5).
void TSelectTool::DragSegment(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  if (FirstMove) {
    FirstMove = false;
    Page.PushUndo();
    Page.HideSizeHandles();
    Page.HideNodeHandles();
    SetHidden(true);
    std::vector<TFloatPoint>& nodes = NodesOf(*NodeOwner);
    const TFloatPoint start = nodes[static_cast<size_t>(SegmentStart)];
    const TFloatPoint snapped = Page.SnapToGrid(start, modifiers);
    const TFloatPoint align{snapped.X - start.X, snapped.Y - start.Y};
    TFloatPoint& end = nodes[static_cast<size_t>(SegmentEnd)];
    end = {end.X + align.X, end.Y + align.Y};
    nodes[static_cast<size_t>(SegmentStart)] = snapped;
    NodeOwner->PointsChanged();
    ShiftPress(align);
    NodeStart = snapped;
    SegmentEndStart = end;
    StartPreview({NodeOwner});
  }
  if (Preview.Copies.empty()) return;
  TFloatPoint offset = Travel(pointer);
  std::vector<TFloatPoint> markers;
  if (EditorSettings().ConnectionSnap) {
    Page.ApplyMapping();
    TFloatPoint start = NodeStart, end = SegmentEndStart;
    const std::vector<TFloatPoint*> ends{&start, &end};
    // Both ends are first tried against connections at the raw offset. Only if neither catches is
    // the offset snapped to the grid and magnetic lines and then tried against connections again,
    // which may fill markers.
    if (!SnapOffsetToConnections(Targets(), ends, offset, markers)) {
      offset = SnapSegmentToMagnetLines(Page.SnapOffsetToGrid(offset, modifiers), modifiers);
      SnapOffsetToConnections(Targets(), ends, offset, markers);
    }
  } else {
    offset = SnapSegmentToMagnetLines(Page.SnapOffsetToGrid(offset, modifiers), modifiers);
  }
  ShowMarkers(markers);
  if (offset == Offset && Preview.Shown()) return;
  Offset = offset;
  std::vector<TFloatPoint>& nodes = NodesOf(*Preview.Copies.front());
  nodes[static_cast<size_t>(SegmentStart)] = {NodeStart.X + Offset.X, NodeStart.Y + Offset.Y};
  nodes[static_cast<size_t>(SegmentEnd)] = {SegmentEndStart.X + Offset.X,
                                            SegmentEndStart.Y + Offset.Y};
  Page.ApplyMapping();
  Preview.Measure();
  Refresh();
}

// NormalizeRect orders the corners, so the box stays valid when the segment's end lies left of or
// above its start.
TFloatPoint TSelectTool::SnapSegmentToMagnetLines(TFloatPoint offset,
                                                  Qt::KeyboardModifiers modifiers) const {
  const TFloatRect box =
      NormalizeRect(TFloatRect{NodeStart.X, NodeStart.Y, SegmentEndStart.X, SegmentEndStart.Y});
  return SnapBoxToMagnetLines(Magnets(modifiers), box, offset);
}

// Serves both Resize and Shear. ScaleX and ScaleY hold the factors already applied to the copies,
// starting at the identity: 1 for scaling and 0 for shearing. Each move adds only the change, so a
// factor going from 2 to 3 scales the copies by 1.5.
void TSelectTool::DragResize(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  if (FirstMove) {
    FirstMove = false;
    Moving = SelectedElements(Page.Page().Elements);
    if (Moving.empty()) {
      Drag = TDrag::None;
      return;
    }
    Page.PushUndo();
    SetHidden(true);
    ScaleX = ScaleY = Drag == TDrag::Shear ? 0 : 1;
    StartPreview(Moving);
  }
  const TFloatPoint snapped = Page.SnapOffsetToGrid(Travel(pointer), modifiers);
  // The grid-snapped travel is rounded to whole units before the factors are derived from it and
  // from the box size.
  const TFloatPoint offset = RoundedPoint(snapped);
  const double w = Box.Right - Box.Left, h = Box.Bottom - Box.Top;
  if (Drag == TDrag::Resize) {
    const TScaleFactors f = ResizeFactors(GrabbedSize, w, h, offset.X, offset.Y);
    if (f.X == ScaleX && f.Y == ScaleY && Preview.Shown()) return;
    for (const TElementPtr& copy : Preview.Copies)
      copy->ScaleAbout(Anchor, f.X / ScaleX, f.Y / ScaleY);
    ScaleX = f.X;
    ScaleY = f.Y;
  } else {
    const TScaleFactors f = ShearFactors(GrabbedSize, w, h, offset.X, offset.Y);
    if (f.X == ScaleX && f.Y == ScaleY && Preview.Shown()) return;
    for (const TElementPtr& copy : Preview.Copies) {
      // The previous shear is undone with its negated factors before the new one is applied, so
      // the copies never build up intermediate shears.
      copy->SkewAbout(Anchor, -ScaleX, -ScaleY);
      copy->SkewAbout(Anchor, f.X, f.Y);
    }
    ScaleX = f.X;
    ScaleY = f.Y;
  }
  Page.ApplyMapping();
  Preview.Measure();
  Refresh();
}

// StartAngle is the pointer's angle about Centre at the first move, in radians. Each move turns
// the copies by the difference between the new snapped angle and CurrentAngle.
void TSelectTool::DragRotate(QPointF pointer, Qt::KeyboardModifiers modifiers) {
  const TFloatPoint at = Page.Mapping().ToDrawing(pointer);
  if (FirstMove) {
    FirstMove = false;
    Moving = SelectedElements(Page.Page().Elements);
    if (Moving.empty()) {
      Drag = TDrag::None;
      return;
    }
    StartAngle = Angle(Centre, at);
    CurrentAngle = 0;
    Page.PushUndo();
    SetHidden(true);
    StartPreview(Moving);
  }
  // The angle is converted to degrees before snapping. A pointer going from 0.5 to 0.3 radians
  // about the centre gives 0.2 × 180 / π ≈ 11.46 degrees.
  const double turned = (StartAngle - Angle(Centre, at)) * 180 / std::numbers::pi;
  const double degrees =
      SnapRotation(turned, EditorSettings().RotationAngleSnap, modifiers & Qt::ControlModifier);
  // A snapped angle within RotationStep of the one shown already causes no redraw.
  if (std::abs(degrees - CurrentAngle) <= RotationStep && Preview.Shown()) return;
  for (const TElementPtr& copy : Preview.Copies)
    copy->RotateAbout(Centre, (degrees - CurrentAngle) * std::numbers::pi / 180);
  CurrentAngle = degrees;
  Page.ApplyMapping();
  Preview.Measure();
  ShowRotateMarks(at);
  Refresh();
}

void TSelectTool::ShowRotateMarks(TFloatPoint pointer) {
  const TPageMapping mapping = Preview.Mapping;
  const QPoint centre = mapping.ToDevice(Centre);
  const QPoint to = mapping.ToDevice(pointer);
  const QPoint reach(RotateCircleRadius + 1, RotateCircleRadius + 1);
  // The bounds join the square round the circle and the box between the centre and the pointer, so
  // the circle and the dotted line are both repainted.
  Preview.MarksBounds = QRect(centre - reach, centre + reach) |
                        QRect(QPoint(std::min(centre.x(), to.x()), std::min(centre.y(), to.y())),
                              QPoint(std::max(centre.x(), to.x()), std::max(centre.y(), to.y())))
                            .adjusted(-1, -1, 1, 1);
  Preview.Marks = [centre, to](QPainter& canvas) {
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(Qt::blue, 0));
    canvas.drawEllipse(centre, RotateCircleRadius, RotateCircleRadius);
    canvas.fillRect(QRect(centre - QPoint(2, 2), QSize(4, 4)), Qt::blue);
    canvas.setPen(QPen(Qt::gray, 0, Qt::DotLine));
    canvas.drawLine(centre, to);
  };
}

// The final position is written to the element only if the changer still holds NodeOwner and the
// index still names a node. For a polyline the length read-out is then cleared.
void TSelectTool::EndNode() {
  Page.HideOverlay(Preview);
  TChanger& changer = Page.Handles().Changer;
  if (changer.Element == NodeOwner && changer.IsNode(GrabbedNode)) {
    *changer.Points[static_cast<size_t>(GrabbedNode)] = {NodeStart.X + Offset.X,
                                                         NodeStart.Y + Offset.Y};
    NodeOwner->PointsChanged();
  }
  if (NodeOwner->Kind == ekPolyline) Page.InfoText({}, Navy, {});
  SetHidden(false);
}

void TSelectTool::EndSegment() {
  Page.HideOverlay(Preview);
  std::vector<TFloatPoint>& nodes = NodesOf(*NodeOwner);
  // Both ends get their start positions plus the final Offset, the same values the preview copy
  // showed.
  nodes[static_cast<size_t>(SegmentStart)] = {NodeStart.X + Offset.X, NodeStart.Y + Offset.Y};
  nodes[static_cast<size_t>(SegmentEnd)] = {SegmentEndStart.X + Offset.X,
                                            SegmentEndStart.Y + Offset.Y};
  NodeOwner->PointsChanged();
  SetHidden(false);
}

// The copies were changed step by step, but the elements get the total change once. That means the
// whole ScaleX and ScaleY for a resize or shear, or CurrentAngle in radians for a rotation.
void TSelectTool::EndTransform() {
  Page.HideOverlay(Preview);
  for (TElement* element : Moving) {
    if (Drag == TDrag::Resize)
      element->ScaleAbout(Anchor, ScaleX, ScaleY);
    else if (Drag == TDrag::Shear)
      element->SkewAbout(Anchor, ScaleX, ScaleY);
    else
      element->RotateAbout(Centre, CurrentAngle * std::numbers::pi / 180);
  }
  SetHidden(false);
}
