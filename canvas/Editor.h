// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CanvasServices.h"
#include "ConnectionMarkers.h"
#include "Crosshair.h"
#include "EditorEvents.h"
#include "EditorSettings.h"
#include "ElementListStream.h"
#include "MagnetLineCommands.h"
#include "MagnetLines.h"
#include "OverlayLayer.h"
#include "PageCache.h"
#include "PageMapping.h"
#include "PrintSettings.h"
#include "ReferenceMarker.h"
#include "Renumbering.h"
#include "RulerLineDrag.h"
#include "SelectionCommands.h"
#include "SelectionHandles.h"
#include "ToolMode.h"
#include "ToolPage.h"
#include "UndoHistory.h"

#include <QWidget>
#include <map>
#include <memory>
#include <optional>

struct TPageData;
class TBauteil;
class TDocumentModel;
class TNodeMenu;
class TOverlay;
class TPageContextMenu;
class TPlacingTool;
class TScrollBoxEx;
class TSelectTool;
class TTool;
class TToolTable;

// The page canvas: one page of a document as a widget sized to the page at the current
// zoom, shown inside the scrolling container TScrollBoxEx.
//
// The page's stored state (size, elements, magnetic lines, zoom, grid, origin, scale, saved
// scroll position) stays in its TPageData, which the document owns; its undo history stays
// with the document model (TDocumentModel). The canvas shows and edits the page and keeps
// only what is never stored: the tools, the overlays, the edit layer, the print settings. A
// canvas created without a page owns one of its own (a component being edited, a library
// view), and without a model keeps one of its own for that page.
//
// The canvas is a view with three seams, each headless and tested without it:
// - the tools (TTool, one per tool mode, made from the tool table) get the mouse;
// - the editing commands on the selection (TSelectionCommands, Commands()) run the menus;
// - the document model does what must follow a change of the document.
// All three speak to the page through TToolPage, which the canvas implements.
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
// of its own. Only elements of the edit layer can be hit and selected.
class TEditor : public QWidget, public TToolPage {
public:
  explicit TEditor(TPageData* page = nullptr, QWidget* parent = nullptr,
                   TCanvasServices services = {});
  ~TEditor() override;

  TPageData& Page() const override { return *PageData; }
  TEditorEvents Events;
  TDocumentModel& Model() const { return *DocumentModel; }
  // The editing commands on the selection.
  TSelectionCommands& Commands() { return EditCommands; }

  // View (EditorView.cpp).
  // The container the canvas is shown in, if any.
  TScrollBoxEx* ScrollBox() const;
  // The container's scroll position and client size; without a container the whole page
  // is the client area.
  QPoint ScrollPosition() const;
  QSize ClientSize() const;
  // The part of the page the container shows, in page pixels.
  QRect VisibleRect() const override;
  void SetScrollPosition(QPoint position);
  // Called by the container after it scrolled.
  void ContainerScrolled(bool horizontal);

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
  void ZoomToRect(TFloatRect rect) override;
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

  // The tool mode the page works in, which the page list passes from page to page; a mode
  // set here directly is taken up at the next pointer event (SetTool takes it at once).
  TToolMode ToolMode = tmStandard;
  // A multi-click element is the last of the list and is being built.
  bool Building = false;
  // Placed elements hang on the pointer in placing mode.
  bool DraggingPlaced = false;
  // A component is edited: a reference-point marker is shown on a grey background.
  bool ReferencePointMode = false;
  // The marker of the reference-point mode, which the standard tool drags.
  TReferenceMarker& Marker() { return RefMarker; }
  TPrintSettings PrintSettings;
  // The renumbering command's last choice for this page; kept while the program runs.
  TRenumberSettings Renumbering;

  // Selection.
  // The element under the device point, topmost first, connection dots before all else.
  TElement* HitElement(QPoint device) override;
  // Selects or deselects the element and repaints it; nothing when it already is so.
  void Select(TElement& element, bool selected) override;
  void DeselectAll() override;
  // Tells the tools and the window that the page's selection or content changed; commands
  // of the window that edit the page call it when they are done.
  void FireChange() override;
  bool HasSelection() const;
  // Set by the main window while it deselects the page it leaves: components keep the
  // highlight of the parent-child view.
  bool KeepRelationHighlight = false;
  // Tab: the next (backwards: the previous) element becomes the only one selected; with
  // `pageSwitch` (Ctrl) the main window is asked for the next page instead. False when the
  // key did nothing.
  bool CycleSelection(bool backwards, bool pageSwitch = false);
  // Opens the property dialog of the element at the screen point, else of the one selected
  // element; for a group of the element inside it there. True when a dialog was opened.
  bool ShowProperties(QPoint screenPoint);
  // The page's own keys (Tab, the arrows, Esc, Del, Alt+Enter, the zoom keys), whichever
  // control of the window has the focus. False when the key is none of the page's.
  bool PageKey(const QKeyEvent& event);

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

  // Undo and redo of this page (EditorHistory.cpp); the history itself is the model's.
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
  const TUndoHistory& History() const;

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
  // Esc or the right button while placing: the elements not yet dropped go.
  void CancelPlacing();
  // After each placement of duplicated elements another copy is placed.
  bool RepeatPlacing = false;

  // Tools (EditorTools.cpp).
  // Gives the page the tool the main window stored: deselects (but for the standard tool),
  // sets the pointer and the crosshair.
  void SetTool(TToolMode mode);
  // Esc or the right button outside the standard tool: ends the element being built, or
  // the placing, or asks the main window for the standard tool.
  void FinishTool();
  // The tool of the page's mode.
  TTool& CurrentTool();
  const TToolTable& Tools() const { return *ToolTable; }
  bool CrosshairShown() const { return Cross.Shown(); }
  const TCrosshair& Crosshair() const { return Cross; }
  // The connection markers of the move or the library drop under way.
  const TConnectionMarkers& Markers();

  // Parent-child relations and links (EditorRelations.cpp).
  // "Setze Parent": the selected components at the top level become children of `parent`,
  // or leave their parent for none; recorded for undo.
  void AssignParent(TBauteil* parent);
  // Magnetic lines, the lines pulled out of the rulers, and the origin (EditorGuides.cpp).
  TMagnetHighlight& MagnetHighlight() override { return Magnets; }
  TMagnetLineCommands MagnetLineCommands() { return TMagnetLineCommands(*this); }
  // Adds a line 5 mm inside the visible top (horizontal) or left (vertical) edge.
  void NewMagnetLine(TMagnetAxis axis);
  TRulerLineDrag& RulerLine() { return RulerLineDrag; }
  // While the origin button is held, the crosshair marks the origin, which follows the
  // pointer (page pixels) on the grid once the pointer has come into the visible page;
  // DragOrigin says whether it moved.
  void StartOriginDrag();
  bool DragOrigin(QPointF pagePixel);
  void EndOriginDrag();
  // Puts the origin elsewhere and repaints the page; the rulers follow.
  void SetOrigin(TFloatPoint origin);

  TPageContextMenu& ContextMenu() const { return *PageMenu; }
  TNodeMenu& NodeMenu() const { return *NodesMenu; }

  // How much painting did, for seeing that edits repaint only what they change.
  struct TPaintCount {
    int Paints = 0;
    int ElementsDrawn = 0;
    qint64 PixelsPainted = 0;
  };
  TPaintCount PaintCount;

  // QWidget's repaints, hidden: whoever asks the canvas to repaint has changed the page
  // there, so the held picture of the page is drawn again. Overlays repaint past them.
  void update();
  void update(const QRect& rect);
  void update(const QRegion& region);
  void repaint();
  void repaint(const QRect& rect);
  void repaint(const QRegion& region);

  // Grid snapping of points and offsets; Ctrl or grid snap off give whole units only.
  TFloatPoint SnapToGrid(TFloatPoint point, Qt::KeyboardModifiers modifiers) const override;
  TFloatPoint SnapOffsetToGrid(TFloatPoint offset, Qt::KeyboardModifiers modifiers) const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  // The pointer and the keys (EditorInput.cpp).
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
  // The magnetic lines, unless they are hidden.
  void PaintGuides(QPainter& canvas);
  // The status texts of a running drag: the tool's, else "dX: " and "dY: " from the press
  // point.
  virtual void DragReadout(TFloatPoint snapped, QString& third, QString& fourth);

  // The bounding box of the selected elements, if any.
  std::optional<TFloatRect> SelectionBounds() const;

private:
  // TToolPage: what the tools and commands ask of the page and its window.
  void SetSelectionHidden(bool hidden) override;
  void SetPointer(TPointer pointer) override;
  void InfoText(const QString& first, TColor color, const QString& second) override;
  TElement& AppendElement(TElementPtr element) override;
  void RemoveElement(const TElement& element) override;
  void SetBuilding(bool building) override;
  TFloatPoint CrosshairPoint(QPointF pointer, Qt::KeyboardModifiers modifiers,
                             bool& connected) override;
  bool ButtonDown() const override { return LeftDown; }
  bool ToolHolding() const override;
  bool LabelGrabbed() const override;
  bool PlacingElements() const override { return ToolMode == tmPlacing; }
  QPointF ConfinedPointer(QPointF pointer) const override;
  void ZoomAbout(TFloatPoint point, bool zoomIn) override;
  void OpenContextMenu(QPointF pointer) override;
  bool OpenProperties(QPointF pointer) override;
  TPropertyPrompts* PropertyPrompts() override { return ElementPrompts; }
  void ToolFinished() override;
  void PlacingEnded(bool cancelled) override;
  void ElementsRemoving() override;
  QString LinkTargetHover(TText& target) override;
  void FollowLink(TText& text, TLinkPart part) override;
  TReferenceMarker* ReferenceMarker() override { return ReferencePointMode ? &RefMarker : nullptr; }

  // Tools.
  // The tool of a mode, made from its row when first asked for.
  TTool& ToolFor(TToolMode mode);
  TPlacingTool& Placing();
  // Takes up a mode set directly, with its pointer; ends a placing that has nothing left.
  void FollowToolMode();
  bool ShowsCrosshair() const;
  void UpdateCrosshair(QPointF pointer, Qt::KeyboardModifiers modifiers);
  void HideCrosshair();
  // The page's last element is being created and is shown by a preview.
  bool CreatingLast();

  // Pointer input.
  void PressLeft(QMouseEvent& event);
  void FireRulersChanged(bool horizontal, bool vertical);
  void SendStatus(QPointF pagePixel, Qt::KeyboardModifiers modifiers);
  void ScrollBy(QPoint delta);

  // View.
  void ZoomStep(double factor, std::optional<TFloatPoint> about);
  void ZoomToRectIn(TFloatRect rect, QSize client);
  void ZoomToGrownBox(TFloatRect box, double growth);
  void WheelZoom(int notches, QPointF pagePixel);
  void AutoScroll(QPoint pagePixel);
  void RepeatAutoScroll();
  // Auto-scrolling runs while the left button is down, an element is built or elements
  // hang on the pointer.
  bool KeepsScrolling();
  void SetMovingElementsVisible(bool visible);
  TPageMapping ScreenMapping() const;

  void StepHistory(bool undo);
  // The elements from `first` on arrived by paste: they join the edit layer, selected, and
  // components get numbers of their own.
  void AdoptPasted(size_t first);
  void InvalidateSelection();

  std::unique_ptr<TPageData> OwnedPage;
  TPageData* PageData;
  std::unique_ptr<TDocumentModel> OwnedModel;
  TDocumentModel* DocumentModel;
  const TToolTable* ToolTable;
  std::unique_ptr<TEditPrompts> OwnedPrompts;
  const TPropertyDialogs* PropertyDialogs;
  TPropertyPrompts* ElementPrompts;
  int Layer = 0;
  TReferenceMarker RefMarker;
  bool PaintLock = false;
  bool SelectionHidden = false;
  // A double click opened a dialog: the press that follows belongs to no drag.
  bool IgnoreNextPress = false;
  TSelectionHandles SelectionHandles;
  TSelectionCommands EditCommands;
  // One tool per mode, made when first used; they keep their state between uses.
  std::map<TToolMode, std::unique_ptr<TTool>> ModeTools;
  // The standard tool, which copy and paste ask about a grabbed label.
  TSelectTool* StandardTool = nullptr;
  TCrosshair Cross;
  TMagnetHighlight Magnets;
  TRulerLineDrag RulerLineDrag{*this};
  // The origin follows the pointer only once it has come onto the visible page.
  bool OriginPointerEntered = false;
  // The tool whose pointer the canvas shows.
  TToolMode AppliedTool = tmStandard;
  // Elements hidden while the page scrolled under a drag, shown again afterwards.
  std::vector<TElement*> ScrollHidden;
  TPageContextMenu* PageMenu;
  TNodeMenu* NodesMenu;
  std::optional<TPageMapping> ForeignMapping;
  TOverlayLayer OverlayLayer;
  TPageCache PageCache;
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
  // With connection snap on, the dropped elements' connection points snap onto those of the
  // page as in a move; the extra offset is added to `offset` and the markers shown.
  void SnapDropped(TFloatPoint& offset);
  void HideDropMarkers();
  std::vector<TElement*> Dropped;
  TFloatPoint DropAnchor;
  TConnectionMarkers DropMarkers;
};
