// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"
#include "ElementListStream.h"
#include "PageMapping.h"
#include "Text.h"

#include <QRect>
#include <QString>
#include <qnamespace.h>

struct TPageData;
struct TReferenceMarker;
struct TSelectionHandles;
class TMagnetHighlight;
class TOverlay;
class TPropertyPrompts;

// The mouse pointer shapes a tool asks for.
enum class TPointer {
  Arrow,
  SizeVertical,   // north-south
  SizeBDiagonal,  // north-east / south-west
  SizeHorizontal, // west-east
  SizeFDiagonal,  // north-west / south-east
  Rotate,
  ShearHorizontal,
  ShearVertical,
  Node,
  SplitHorizontal, // over a vertical magnetic line
  SplitVertical,   // over a horizontal magnetic line
  Cross,
  // The drawing tools' own pointers.
  Zoom,
  Rectangle,
  Circle,
  Polygon,
  Text,
  Bitmap,
  TextRect,
  SpecialForm,
  Link,
  // The pointer is hidden: the crosshair shows where it is.
  None,
};

// What a tool needs of the page it works on. Positions are the page's device pixels (the
// canvas's own pixels); element geometry is in drawing units.
class TToolPage {
public:
  virtual ~TToolPage() = default;

  virtual TPageData& Page() const = 0;
  virtual int EditLayer() const = 0;
  virtual TPageMapping Mapping() const = 0;
  // Publishes the page's mapping for element operations that work in device pixels.
  virtual void ApplyMapping() = 0;
  // A point on the grid, and an offset in whole grid steps; Ctrl or grid snap off keep whole
  // units only.
  virtual TFloatPoint SnapToGrid(TFloatPoint point, Qt::KeyboardModifiers modifiers) const = 0;
  virtual TFloatPoint SnapOffsetToGrid(TFloatPoint offset,
                                       Qt::KeyboardModifiers modifiers) const = 0;

  virtual TElement* HitElement(QPoint device) = 0;
  virtual void Select(TElement& element, bool selected) = 0;
  // Selects each of the elements, as Select does one by one.
  virtual void SelectElements(const std::vector<TElement*>& elements) {
    for (TElement* element : elements)
      Select(*element, true);
  }
  virtual void DeselectAll() = 0;
  // Gives copies of elements made for previews the page's references.
  virtual TElementReadContext ReadContext() = 0;

  virtual void InvalidateElement(const TElement& element) = 0;
  virtual void InvalidateRect(const QRect& rect) = 0;
  virtual void ShowOverlay(TOverlay& overlay) = 0;
  virtual void HideOverlay(TOverlay& overlay) = 0;
  virtual void UpdateOverlay(TOverlay& overlay) = 0;
  // While set, painting leaves out the selected elements: a preview stands for them.
  virtual void SetSelectionHidden(bool hidden) = 0;

  virtual TSelectionHandles& Handles() = 0;
  // Which of the page's magnetic lines are picked.
  virtual TMagnetHighlight& MagnetHighlight() = 0;
  virtual void ShowSizeHandles() = 0;
  virtual void ShowNodeHandles() = 0;
  virtual void HideSizeHandles() = 0;
  virtual void HideNodeHandles() = 0;

  virtual void SetPointer(TPointer pointer) = 0;
  // Records the page as it is, before a change, so that the change can be undone.
  virtual void PushUndo() = 0;
  // A tool about to add an element records the page as it is now; the next PushUndo turns
  // that record into the undo step, or ClearPending drops it when the element is discarded.
  virtual void CapturePending() = 0;
  virtual void ClearPending() = 0;
  // The selection or the content changed.
  virtual void FireChange() = 0;
  virtual void InfoText(const QString& first, TColor color, const QString& second) = 0;

  // What the drawing tools need besides.
  // Appends a new element with the page's references, on the layer being edited.
  virtual TElement& AppendElement(TElementPtr element) = 0;
  // Takes the element off the page and destroys it.
  virtual void RemoveElement(const TElement& element) = 0;
  // A multi-click element is being built: the last element of the list, left out of the
  // page's picture and of connection snapping; the main window locks its controls meanwhile.
  virtual void SetBuilding(bool building) = 0;
  // The crosshair's point for the pointer: on a near connection point with connection snap
  // on (`connected` set), else on the grid.
  virtual TFloatPoint CrosshairPoint(QPointF pointer, Qt::KeyboardModifiers modifiers,
                                     bool& connected) = 0;

  // What the tools and the editing commands ask of the view and the window around the page.
  // A page shown by no window (a test's) keeps these defaults.
  // The left button is down over the page: most commands wait for it.
  virtual bool ButtonDown() const { return false; }
  // The current tool's drag holds on to elements of the page (TTool::Holding).
  virtual bool ToolHolding() const { return false; }
  // A component's label is being moved on its own by the standard tool.
  virtual bool LabelGrabbed() const { return false; }
  // Pasted elements hang on the pointer, not yet placed.
  virtual bool PlacingElements() const { return false; }
  // The part of the page the user sees, in device pixels.
  virtual QRect VisibleRect() const = 0;
  // Where the pointer may go while elements hang on it.
  virtual QPointF ConfinedPointer(QPointF pointer) const { return pointer; }
  // One zoom step in or out that centres the point.
  virtual void ZoomAbout(TFloatPoint /*point*/, bool /*zoomIn*/) {}
  virtual void ZoomToRect(TFloatRect /*rect*/) {}
  // The page's context menu, or the node menu over a node, at the pointer.
  virtual void OpenContextMenu(QPointF /*pointer*/) {}
  // The property dialog of what lies under the pointer; true when one opened.
  virtual bool OpenProperties(QPointF /*pointer*/) { return false; }
  // Who answers the property dialogs the text, text-rectangle and bitmap tools open; none
  // where no window shows them.
  virtual TPropertyPrompts* PropertyPrompts() { return nullptr; }
  // The tool is done: the window goes back to the standard tool.
  virtual void ToolFinished() {}
  // Placed elements were dropped, or thrown away with `cancelled`.
  virtual void PlacingEnded(bool /*cancelled*/) {}
  // The selected elements are about to be deleted: the children of parents among them are
  // released.
  virtual void ElementsRemoving() {}
  // The label of a hovered target tag: the text that links to the target, which the window
  // finds across the pages; empty for none.
  virtual QString LinkTargetHover(TText& /*target*/) { return {}; }
  // A double click on a link part of a text: the window follows the link.
  virtual void FollowLink(TText& /*text*/, TLinkPart /*part*/) {}
  // The reference-point marker of a component being edited; none on other pages.
  virtual TReferenceMarker* ReferenceMarker() { return nullptr; }
};
