// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ConnectionMarkers.h"
#include "Crosshair.h"
#include "DrawTool.h"
#include "EditorEvents.h"
#include "EditorSettings.h"
#include "ElementListStream.h"
#include "OverlayLayer.h"
#include "PageMapping.h"
#include "PenWidthChange.h"
#include "PrintSettings.h"
#include "Renumbering.h"
#include "SelectTool.h"
#include "SelectionHandles.h"
#include "Selector.h"
#include "ToolMode.h"
#include "ToolPage.h"
#include "UndoHistory.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

struct TPageData;
class TNodeMenu;
class TOverlay;
class TPageContextMenu;
class TScrollBoxEx;

// The page canvas: one page of a document as a widget sized to the page at the current
// zoom, shown inside the scrolling container TScrollBoxEx.
//
// The page's stored state (size, elements, magnetic lines, zoom, grid, origin, scale, saved
// scroll position) stays in its TPageData, which the document owns; the canvas shows and
// edits it and keeps only what is never stored: the tool state, the overlays, the edit
// layer, the print settings. A canvas created without a page owns one of its own (a
// component being edited, a library view).
//
// Coordinates. Drawing units are 0.1 mm, y down. Page pixels are the pixels of this widget:
// (0, 0) is the page's top-left corner and a page pixel is a unit times the zoom, rounded.
// Qt paints a child widget in its own pixels, so these are also the device pixels of every
// element operation (HitTest, GetScreenRect, GetRegion, SegmentAt) and of every
// invalidation; the page's device origin on screen is (0, 0). Only the container's scroll
// bars and the status point (for the rulers) speak of viewport pixels, which are page
// pixels minus the scroll position.
//
// Selection. An element is selected when its Selected flag is set; the canvas keeps no list
// of its own. Only elements of the edit layer can be hit and selected. The editing commands
// work on the selection, record the page for undo first and repaint only the elements they
// change.
class TEditor : public QWidget, public TToolPage {
public:
  explicit TEditor(TPageData* page = nullptr, QWidget* parent = nullptr);
  ~TEditor() override;

  TPageData& Page() const override { return *PageData; }
  TEditorEvents Events;

  // The container the canvas is shown in, if any.
  TScrollBoxEx* ScrollBox() const;
  // The container's scroll position and client size; without a container the whole page
  // is the client area.
  QPoint ScrollPosition() const;
  QSize ClientSize() const;
  void SetScrollPosition(QPoint position);

  // Zoom and coordinate conversions.
  float Zoom() const;
  // Clamps to 0.05 .. 30, resizes the canvas to the page and repaints it.
  void SetZoom(double zoom);
  QSize ControlSize() const;
  TFloatPoint ToDrawing(QPointF pagePixel) const;
  QPoint ToPagePixels(TFloatPoint point) const;
  // The mapping of the current output: the screen, or while PaintOnCanvas runs the foreign
  // canvas.
  TPageMapping Mapping() const override;
  // Installs the current output's mapping on the painter and publishes it to the elements.
  virtual void ApplyMapping(QPainter& canvas);
  // Publishes the current output's mapping to the elements only.
  void ApplyMapping() override;

  // Scrolls so that the point lies at the middle of the client area.
  void CenterOn(TFloatPoint point);
  void ZoomToRect(TFloatRect rect);
  // The whole page with a margin of 0.5 % at the right and bottom.
  void ZoomPage();
  void ZoomElements();
  void ZoomSelection();
  void CenterSelection();
  // One step by key: the middle of the client area stays in place.
  void ZoomInStep();
  void ZoomOutStep();
  // One step by the zoom tool: the clicked point is centred.
  void ZoomInStep(TFloatPoint about);
  void ZoomOutStep(TFloatPoint about);

  void SetGridDistance(int units);
  // 0 normal drawing, 1 the form-sheet layer: only its elements are shown and touched.
  void SetEditLayer(int layer);
  int EditLayer() const override { return Layer; }
  // While locked, painting does nothing; unlocking repaints the page.
  void SetPaintLock(bool locked);
  bool PaintLocked() const { return PaintLock; }

  // Repaints the element's screen rectangle.
  void InvalidateElement(const TElement& element) override;
  void InvalidateRect(const QRect& rect) override;

  // Overlays (previews, frames, crosshair, markers) are shown over the page by the overlay
  // layer; see TOverlay for how they are drawn and removed.
  void ShowOverlay(TOverlay& overlay) override;
  void HideOverlay(TOverlay& overlay) override;
  void UpdateOverlay(TOverlay& overlay) override;
  // Removes every overlay; done before any scroll, zoom, save or open.
  void HideOverlays();
  const TOverlayLayer& Overlays() const { return OverlayLayer; }

  // Draws the page's elements onto a foreign canvas (print preview, printer): the page's
  // point originPoint (in drawing units times the scale) lands on devicePoint. With
  // `clipped` only the elements meeting the canvas's clip box are drawn; with `clipped` and
  // `frame` the paper is shown first.
  void PaintOnCanvas(QPainter& canvas, QPoint devicePoint, QPoint originPoint, double scaleX,
                     double scaleY, bool clipped, bool frame);

  // Gives an element, and what it holds, this page's references: text changes, the page's
  // scale, the mapping.
  void ConnectElement(TElement& element);
  // What the element-list reader gives elements read into this page.
  TElementReadContext ReadContext() override;
  // Makes this the page that single-element repaints go to.
  void MakeCurrent();

  // Called by the container after it scrolled.
  void ContainerScrolled(bool horizontal);

  // Tool state that painting and zooming depend on; the tools keep it up to date.
  TToolMode ToolMode = tmStandard;
  // A multi-click element is the last of the list and is being built.
  bool Building = false;
  // Placed elements hang on the pointer in placing mode.
  bool DraggingPlaced = false;
  // A component is edited: a reference-point marker is shown on a grey background.
  bool ReferencePointMode = false;
  TPrintSettings PrintSettings;
  // The renumbering command's last choice for this page; kept while the program runs.
  TRenumberSettings Renumbering;

  // Selection.
  // The element under the device point, topmost first, connection dots before all else.
  TElement* HitElement(QPoint device) override;
  // Selects or deselects the element and repaints it; nothing when it already is so.
  void Select(TElement& element, bool selected) override;
  void DeselectAll() override;
  void SelectAll();
  bool HasSelection() const;
  // Set by the main window while it deselects the page it leaves: components keep the
  // highlight of the parent-child view.
  bool KeepRelationHighlight = false;

  // Handles round the selection.
  TSelectionHandles& Handles() override { return SelectionHandles; }
  bool SizeHandlesVisible() const { return SelectionHandles.SizeVisible; }
  bool NodeHandlesVisible() const { return SelectionHandles.NodeVisible; }
  bool RotateMode() const { return SelectionHandles.RotateMode; }
  void SetRotateMode(bool on);
  // Measures the selection and shows the size handles round it, if anything is selected.
  void ShowSizeHandles() override;
  // Shows the node handles when exactly one element is selected and it has points to drag.
  void ShowNodeHandles() override;
  void HideSizeHandles() override;
  void HideNodeHandles() override;

  // Editing commands. All but Align, DissolveComponents, RecolorSelection, AdjustPenWidth,
  // the dimension and node commands do nothing while the left button is down.
  // Turns the selection clockwise about the middle of its box; repeated turns keep the point.
  void RotateBy(double degrees);
  void RotateDialog();
  // Scales the selection about the top-left corner of its box.
  void ScaleSelection(double percent);
  void ScaleDialog();
  void MirrorHorizontally();
  void MirrorVertically();
  // 1 tops, 2 bottoms, 3 left edges, 4 right edges, 5 horizontal middles, 6 vertical middles.
  void Align(int kind);
  void BringToFront();
  void SendToBack();
  void GroupSelection();
  void UngroupSelection();
  // Turns every selected component back into the elements of its body.
  void DissolveComponents();
  // Deletes the selected elements but those whose existence is locked.
  void DeleteSelection();
  // Tab: the next (backwards: the previous) element becomes the only one selected; with
  // `pageSwitch` (Ctrl) the main window is asked for the next page instead. False when the
  // key did nothing.
  bool CycleSelection(bool backwards, bool pageSwitch = false);
  // Moves the selection one grid step, or one unit with Ctrl or grid snap off, unless it
  // would leave the page. `direction` is one of Qt::Key_Left, _Right, _Up, _Down.
  void MoveSelectionByKey(int direction, Qt::KeyboardModifiers modifiers = {});
  // Opens the property dialog of the element at the screen point, else of the one selected
  // element; for a group of the element inside it there. True when a dialog was opened.
  bool ShowProperties(QPoint screenPoint);
  // Asks for a colour and gives it to the selection.
  void RecolorSelection();
  void RecolorSelection(TColor color);
  void AdjustPenWidth(const TPenWidthChange& change);
  void FixDimensions();
  void UnfixDimensions();
  // The node commands act on the node the node menu was opened for.
  void RemoveNode();
  void CutAtNode();
  void SnapNodesToGrid();

  // Undo history, one per page canvas (EditorHistory.cpp).
  // Records the page before a change so that it can be undone.
  void PushUndo() override;
  void CapturePending() override;
  void ClearPending() override;
  void Undo();
  void Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  // Forgets both histories, as after a save.
  void ClearHistory();
  const TUndoHistory& History() const { return UndoSteps; }
  // The document's switch for page numbers in identifiers, which every undo step records and
  // puts back; none for a canvas without a document.
  bool* ComponentPageNumbers = nullptr;
  // The components that the last paste, undo or redo read into the page, for the main window
  // to rebuild their parent-child links; it empties the list when it has.
  std::vector<TElement*> LoadedComponents;

  // The editor clipboard (EditorClipboard.cpp).
  void Copy();
  void Cut();
  void Paste();
  void Duplicate();
  // What a paste would take from the clipboard: Velto elements, plain text or a picture.
  static bool ClipboardOffersPaste();

  // Placing mode (Placing.cpp): the selected elements hang on the pointer with the centre
  // of their box until a press drops them.
  void StartPlacing();
  // Drops the placed elements where they hang; with RepeatPlacing another copy follows.
  void DropPlaced();
  // Esc or the right button while placing: the elements not yet dropped go.
  void CancelPlacing();

  // Tool modes (EditorTools.cpp).
  // Gives the page the tool the main window stored: deselects (but for the standard tool),
  // sets the pointer and the crosshair.
  void SetTool(TToolMode mode);
  // Esc or the right button outside the standard tool: ends the element being built, or
  // the placing, or asks the main window for the standard tool.
  void FinishTool();
  bool CrosshairShown() const { return Cross.Shown(); }
  const TCrosshair& Crosshair() const { return Cross; }
  const TConnectionMarkers& Markers() const { return Tool.Markers(); }
  // After each placement of duplicated elements another copy is placed.
  bool RepeatPlacing = false;

  TPageContextMenu& ContextMenu() const { return *PageMenu; }
  TNodeMenu& NodeMenu() const { return *NodesMenu; }

  // How much painting did, for seeing that edits repaint only what they change.
  struct TPaintCount {
    int Paints = 0;
    int ElementsDrawn = 0;
    qint64 PixelsPainted = 0;
  };
  TPaintCount PaintCount;

  // Grid snapping of points and offsets; Ctrl or grid snap off give whole units only.
  TFloatPoint SnapToGrid(TFloatPoint point, Qt::KeyboardModifiers modifiers) const override;
  TFloatPoint SnapOffsetToGrid(TFloatPoint offset, Qt::KeyboardModifiers modifiers) const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  // Components dragged in from the library (LibraryDrop.cpp).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

  // What the editing tools draw over the elements: handles, magnetic lines, the reference
  // marker. The mapping is applied before and after.
  virtual void PaintEditorMarks(QPainter& canvas);
  // The status texts of a running drag; "dX: " and "dY: " from the press point.
  virtual void DragReadout(TFloatPoint snapped, QString& third, QString& fourth) const;

  // The bounding box of the selected elements, if any.
  std::optional<TFloatRect> SelectionBounds() const;

private:
  // TToolPage.
  void SetSelectionHidden(bool hidden) override;
  void SetPointer(TPointer pointer) override;
  void FireChange() override;
  void InfoText(const QString& first, TColor color, const QString& second) override;
  TElement& AppendElement(TElementPtr element) override;
  void RemoveElement(const TElement& element) override;
  void SetBuilding(bool building) override;
  TFloatPoint CrosshairPoint(QPointF pointer, Qt::KeyboardModifiers modifiers,
                             bool& connected) override;

  // The tool modes' share of the mouse events; false leaves the event to the standard tool.
  bool ToolPress(QMouseEvent& event);
  void ToolMove(QMouseEvent& event);
  void ToolRelease(QMouseEvent& event);
  void FollowToolMode();
  void UpdateCrosshair(QPointF pointer, Qt::KeyboardModifiers modifiers);
  void HideCrosshair();
  // The standard tool's hover information: a component's identifier and value, a wire's
  // length.
  void ShowHoverInfo(QPointF pointer);
  void ReleaseZoom(QPointF pointer, bool zoomIn);
  // Where the pointer may go while elements hang on it: inside the container's client area.
  QPointF PlacingPointer(QPointF pointer) const;

  // An editing command on the selection: records the page, hides the handles, repaints the
  // selected elements before and after `change` and shows the handles again.
  enum TEditFlags { efNone = 0, efKeepCentre = 1, efSizeHandlesOnly = 2, efNoChange = 4 };
  void EditSelection(const std::function<void()>& change, int flags = efNone);
  void InvalidateSelection();
  // The centre of rotating and mirroring.
  TFloatPoint TurnCentre();
  void PressRight(QPointF pagePixel);
  // The element the node menu was opened for, if it is still on the page with that node.
  TElement* NodeMenuElement() const;
  // Invalidates the element and, for a component of the parent-child view, its family.
  void InvalidateWithRelations(const TElement& element);

  void FireRulersChanged(bool horizontal, bool vertical);
  void SendStatus(QPointF pagePixel, Qt::KeyboardModifiers modifiers);
  void ZoomStep(double factor, std::optional<TFloatPoint> about);
  void ZoomToRectIn(TFloatRect rect, QSize client);
  void ZoomToGrownBox(TFloatRect box, double growth);
  void WheelZoom(int notches, QPointF pagePixel);
  void AutoScroll(QPoint pagePixel);
  void RepeatAutoScroll();
  void SetMovingElementsVisible(bool visible);
  TPageMapping ScreenMapping() const;
  void StepHistory(bool undo);
  // The elements from `first` on arrived by paste: they join the edit layer, selected, and
  // components get numbers of their own.
  void AdoptPasted(size_t first);

  std::unique_ptr<TPageData> OwnedPage;
  TPageData* PageData;
  int Layer = 0;
  bool PaintLock = false;
  bool SelectionHidden = false;
  // A double click opened a dialog: the press that follows belongs to no drag.
  bool IgnoreNextPress = false;
  TSelectionHandles SelectionHandles;
  TSelectTool Tool{*this};
  TUndoHistory UndoSteps;
  TDrawTool Drawing{*this};
  TCrosshair Cross;
  // The tool whose pointer and drawing mode the canvas shows.
  TToolMode AppliedTool = tmStandard;
  TSelector ZoomFrame;
  bool ZoomFraming = false;
  // The element whose information the status bar shows, so that hovering over it again
  // does not send it once per pointer move.
  const TElement* HoverElement = nullptr;
  bool HoverShown = false;
  // Elements hidden while the page scrolled under a drag, shown again afterwards.
  std::vector<TElement*> ScrollHidden;
  TPageContextMenu* PageMenu;
  TNodeMenu* NodesMenu;
  std::optional<TPageMapping> ForeignMapping;
  TOverlayLayer OverlayLayer;
  // Scroll changes made by the canvas itself report the rulers once, when done.
  int OwnScrolling = 0;

  // Pointer state.
  TFloatPoint PressPoint; // snapped, drawing units
  QPointF PressPagePixel;
  bool LeftDown = false;
  bool Panning = false;
  QPoint PanStartGlobal;
  QPoint PanStartScroll;
  QPoint LastGlobalPointer;
  Qt::KeyboardModifiers LastModifiers;
  bool AutoScrollPending = false;
  int WheelRemainder = 0;

  // Components dragged in from the library hang on the pointer, selected, until the drop;
  // they go again when the drag leaves the page.
  bool InsertDropped(const QByteArray& elements);
  void MoveDropped(QPointF pagePixel);
  void RemoveDropped();
  std::vector<TElement*> Dropped;
  TFloatPoint DropAnchor;
};
