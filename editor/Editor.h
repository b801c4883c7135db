// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EditorEvents.h"
#include "EditorSettings.h"
#include "ElementListStream.h"
#include "OverlayLayer.h"
#include "PageMapping.h"
#include "PrintSettings.h"
#include "ToolMode.h"

#include <QWidget>
#include <memory>
#include <optional>

struct TPageData;
class TOverlay;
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
class TEditor : public QWidget {
public:
  explicit TEditor(TPageData* page = nullptr, QWidget* parent = nullptr);
  ~TEditor() override;

  TPageData& Page() const { return *PageData; }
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
  TPageMapping Mapping() const;
  // Installs the current output's mapping on the painter and publishes it to the elements.
  virtual void ApplyMapping(QPainter& canvas);
  // Publishes the current output's mapping to the elements only.
  void ApplyMapping();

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
  int EditLayer() const { return Layer; }
  // While locked, painting does nothing; unlocking repaints the page.
  void SetPaintLock(bool locked);
  bool PaintLocked() const { return PaintLock; }

  // Repaints the element's screen rectangle.
  void InvalidateElement(const TElement& element);

  // Overlays (previews, frames, crosshair, markers) are shown over the page by the overlay
  // layer; see TOverlay for how they are drawn and removed.
  void ShowOverlay(TOverlay& overlay);
  void HideOverlay(TOverlay& overlay);
  void UpdateOverlay(TOverlay& overlay);
  // Removes every overlay; done before any scroll, zoom, save or open.
  void HideOverlays();
  const TOverlayLayer& Overlays() const { return OverlayLayer; }

  // Draws the page's elements onto a foreign canvas (print preview, printer): the page's
  // point originPoint (in drawing units times the scale) lands on devicePoint. With
  // `clipped` only the elements meeting the canvas's clip box are drawn; with `clipped` and
  // `frame` the paper is shown first.
  void PaintOnCanvas(QPainter& canvas, QPoint devicePoint, QPoint originPoint, double scaleX,
                     double scaleY, bool clipped, bool frame);

  // Gives an element this page's references: text changes, the page's scale, the mapping.
  void ConnectElement(TElement& element);
  // What the element-list reader gives elements read into this page.
  TElementReadContext ReadContext();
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
  bool SizeHandlesVisible = false;
  bool NodeHandlesVisible = false;
  TPrintSettings PrintSettings;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  // What the editing tools draw over the elements: handles, magnetic lines, the reference
  // marker. The mapping is applied before and after.
  virtual void PaintEditorMarks(QPainter& canvas);
  // The status texts of a running drag; "dX: " and "dY: " from the press point.
  virtual void DragReadout(TFloatPoint snapped, QString& third, QString& fourth) const;

  TFloatPoint SnapToGrid(TFloatPoint point, Qt::KeyboardModifiers modifiers) const;
  // The bounding box of the selected elements, if any.
  std::optional<TFloatRect> SelectionBounds() const;
  bool HasSelection() const;

private:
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

  std::unique_ptr<TPageData> OwnedPage;
  TPageData* PageData;
  int Layer = 0;
  bool PaintLock = false;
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
};
