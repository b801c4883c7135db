// SPDX-License-Identifier: GPL-3.0-or-later
// The page canvas: its making, painting, overlays, selection and handles, and the page
// interface the tools and the editing commands speak to.
#include "Editor.h"

#include "Bauteil.h"
#include "CanvasDialogs.h"
#include "DocumentModel.h"
#include "EditorCursors.h"
#include "ElementHit.h"
#include "ElementSettings.h"
#include "GridSnap.h"
#include "Gruppe.h"
#include "NodeEdit.h"
#include "NodeMenu.h"
#include "PageContextMenu.h"
#include "PageData.h"
#include "PagePainter.h"
#include "PageReferences.h"
#include "PropertyDialogs.h"
#include "ScrollBoxEx.h"
#include "SelectTool.h"
#include "SelectionBox.h"
#include "ToolTable.h"
#include "ViewState.h"
#include "ZoomLimits.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

TEditor::TEditor(TPageData* page, QWidget* parent, TCanvasServices services)
    : QWidget(parent), OwnedPage(page ? nullptr : std::make_unique<TPageData>()),
      PageData(page ? page : OwnedPage.get()),
      OwnedModel(services.Model ? nullptr : std::make_unique<TDocumentModel>()),
      DocumentModel(services.Model ? services.Model : OwnedModel.get()),
      ToolTable(services.Tools ? services.Tools : &StandardTools()),
      OwnedPrompts(services.Prompts ? nullptr : std::make_unique<TCanvasDialogs>(this)),
      PropertyDialogs(services.Properties), ElementPrompts(services.PropertyPrompts),
      EditCommands(*this, services.Prompts ? services.Prompts : OwnedPrompts.get()),
      PageMenu(new TPageContextMenu(*this)), NodesMenu(new TNodeMenu(*this)),
      OverlayLayer([this](const QRect& r) { QWidget::update(r); }) {
  // The canvas paints every pixel of the page itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAcceptDrops(true);
  PageData->Zoom = ClampZoom(PageData->Zoom);
  for (const TElementPtr& element : PageData->Elements)
    ConnectElement(*element);
  StandardTool = dynamic_cast<TSelectTool*>(&ToolFor(tmStandard));
  resize(ControlSize());
}

TEditor::~TEditor() {
  // The container's scroll bars follow the page's removal after this body has run.
  if (TScrollBoxEx* box = ScrollBox()) box->PageDestroyed(this);
  // The main window treats the elements of a page that goes as deleted.
  if (Events.OnElementsRemoved) {
    for (const TElementPtr& element : PageData->Elements)
      element->SetSelected(true);
    Events.OnElementsRemoved(*this);
  }
  // Elements of a page the document keeps must not call back into a canvas that is gone,
  // nor what they hold.
  for (const TElementPtr& element : PageData->Elements)
    GiveReferences(*element, {});
  // The page goes with its canvas, and its history with it.
  DocumentModel->ForgetPage(*PageData);
}

// Mapping.

TPageMapping TEditor::ScreenMapping() const {
  return TPageMapping::Uniform(Zoom());
}

TPageMapping TEditor::Mapping() const {
  return ForeignMapping ? *ForeignMapping : ScreenMapping();
}

void TEditor::ApplyMapping(QPainter& canvas) {
  const TPageMapping mapping = Mapping();
  mapping.Apply(canvas);
  mapping.Publish();
}

void TEditor::ApplyMapping() {
  Mapping().Publish();
}

void TEditor::SetGridDistance(int units) {
  // A grid distance below one unit could never be drawn or snapped to.
  PageData->GridPitch = std::max(1, units);
  // Choosing a grid shows it.
  if (EditorSettings().GridContrast == 0) EditorSettings().GridContrast = 1;
  HideOverlays();
  update();
}

void TEditor::SetEditLayer(int layer) {
  TElementList& elements = PageData->Elements;
  // The form sheet lies under the drawing; moving it to the bottom keeps both in their order.
  std::stable_partition(elements.begin(), elements.end(),
                        [](const TElementPtr& e) { return e->FormSheet; });
  Layer = layer;
  for (const TElementPtr& element : elements)
    element->SetSelected(false);
  SelectionHandles.SizeVisible = false;
  SelectionHandles.NodeVisible = false;
  SelectionHandles.Changer.Clear();
  HideOverlays();
  update();
  if (Events.OnChange) Events.OnChange(*this);
}

void TEditor::SetPaintLock(bool locked) {
  PaintLock = locked;
  if (!locked) update();
}

// Painting and overlays.

void TEditor::InvalidateElement(const TElement& element) {
  ApplyMapping();
  update(element.GetScreenRect());
}

void TEditor::InvalidateRect(const QRect& rect) {
  update(rect);
}

void TEditor::InvalidateSelection() {
  ApplyMapping();
  for (const TElementPtr& element : PageData->Elements)
    if (element->Selected) update(element->GetScreenRect());
}

void TEditor::ShowOverlay(TOverlay& overlay) {
  OverlayLayer.Show(overlay);
}

void TEditor::HideOverlay(TOverlay& overlay) {
  OverlayLayer.Hide(overlay);
}

void TEditor::UpdateOverlay(TOverlay& overlay) {
  OverlayLayer.Update(overlay);
}

void TEditor::HideOverlays() {
  OverlayLayer.HideAll();
}

void TEditor::PaintOnCanvas(QPainter& canvas, QPoint devicePoint, QPoint originPoint, double scaleX,
                            double scaleY, bool clipped, bool frame) {
  // The foreign mapping stays installed while the elements draw, so that an element that
  // asks for the page's mapping back gets this one and not the screen's.
  ForeignMapping = TPagePainter::ForeignMapping(devicePoint - originPoint, scaleX, scaleY);
  TPagePainter(*PageData, EditorSettings()).PaintOnCanvas(canvas, *ForeignMapping, clipped, frame);
  ForeignMapping.reset();
}

void TEditor::paintEvent(QPaintEvent* event) {
  if (PaintLock) return;
  QPainter canvas(this);
  TPagePaintOptions options;
  options.Mapping = ScreenMapping();
  options.FormSheetOnly = Layer == 1;
  options.GreyBackground = Layer == 1 || ReferencePointMode;
  options.Grid = EditorSettings().GridContrast > 0;
  options.SkipLastElement = CreatingLast();
  options.SkipSelected = (ToolMode == tmPlacing && DraggingPlaced) || SelectionHidden;
  ++PaintCount.Paints;
  PaintCount.PixelsPainted += qint64(event->rect().width()) * event->rect().height();
  const auto drawPage = [&](QPainter& target, const QRegion& region) {
    TPagePaintOptions clipped = options;
    clipped.Clip = region.boundingRect();
    // Pixels beyond the page's rounded edge are not the page's, but must not stay undefined.
    target.fillRect(clipped.Clip, palette().window());
    PaintCount.ElementsDrawn += TPagePainter(*PageData, EditorSettings()).Paint(target, clipped);
    PaintEditorMarks(target);
  };
  if (!PageCache.Paint(canvas, event->region(), size(), devicePixelRatioF(), options, drawPage))
    drawPage(canvas, event->region());
  ApplyMapping(canvas);
  OverlayLayer.Paint(canvas, event->rect());
}

void TEditor::update() {
  PageCache.Invalidate(rect());
  QWidget::update();
}

void TEditor::update(const QRect& rect) {
  PageCache.Invalidate(rect);
  QWidget::update(rect);
}

void TEditor::update(const QRegion& region) {
  PageCache.Invalidate(region);
  QWidget::update(region);
}

void TEditor::repaint() {
  PageCache.Invalidate(rect());
  QWidget::repaint();
}

void TEditor::repaint(const QRect& rect) {
  PageCache.Invalidate(rect);
  QWidget::repaint(rect);
}

void TEditor::repaint(const QRegion& region) {
  PageCache.Invalidate(region);
  QWidget::repaint(region);
}

void TEditor::PaintEditorMarks(QPainter& canvas) {
  // The handles stay on top of the lines.
  PaintGuides(canvas);
  SelectionHandles.Paint(canvas, Mapping());
  if (ReferencePointMode) RefMarker.Paint(canvas, Mapping());
}

// References.

void TEditor::ConnectElement(TElement& element) {
  GiveReferences(element, ReadContext());
}

TElementReadContext TEditor::ReadContext() {
  TElementReadContext context;
  // The document expands the variables of the page's texts; a page outside it shows them as
  // typed.
  context.OnTextChanged = DocumentModel->Expander().HandlerFor(*PageData);
  context.OnGetScale = [this] { return PageData->Scale; };
  // Drawn for output (a picture, a print), the elements keep the output's mapping, which
  // the screen's would replace after the first of them.
  context.OnRestoreMapping = [this](QPainter& canvas) {
    if (!View().OutputMode) ApplyMapping(canvas);
  };
  return context;
}

void TEditor::MakeCurrent() {
  QPointer<TEditor> self(this);
  View().InvalidatePageRect = [self](const QRect& r) {
    if (self) self->update(r);
  };
  ApplyMapping();
}

TFloatPoint TEditor::SnapToGrid(TFloatPoint point, Qt::KeyboardModifiers modifiers) const {
  const bool toGrid = EditorSettings().GridSnap && !(modifiers & Qt::ControlModifier);
  return ::SnapToGrid(point, PageData->GridPitch, {PageData->OriginX, PageData->OriginY}, toGrid);
}

TFloatPoint TEditor::SnapOffsetToGrid(TFloatPoint offset, Qt::KeyboardModifiers modifiers) const {
  const bool toGrid = EditorSettings().GridSnap && !(modifiers & Qt::ControlModifier);
  return ::SnapOffsetToGrid(offset, PageData->GridPitch, toGrid);
}

// Selection.

TElement* TEditor::HitElement(QPoint device) {
  ApplyMapping();
  return ::HitElement(PageData->Elements, Layer, device);
}

bool TEditor::HasSelection() const {
  return EditCommands.HasSelection();
}

std::optional<TFloatRect> TEditor::SelectionBounds() const {
  return ::SelectionBounds(PageData->Elements);
}

void TEditor::Select(TElement& element, bool selected) {
  if (element.Selected == selected) return;
  element.SetSelected(selected);
  InvalidateElement(element);
  if (element.Kind != ekBauteil || !ElementSettings().ShowParentChild) return;
  auto& component = static_cast<TBauteil&>(element);
  if (!KeepRelationHighlight) component.Highlighted = selected;
  if (Events.OnRelationsChanged) Events.OnRelationsChanged(*this);
  // Their tints follow the component's highlight.
  std::vector<const TBauteil*> family;
  if (component.AcceptsChildren) {
    family.assign(component.Children.begin(), component.Children.end());
  } else if (component.Parent) {
    family.push_back(component.Parent);
    family.insert(family.end(), component.Parent->Children.begin(),
                  component.Parent->Children.end());
  }
  for (const TBauteil* relative : family)
    if (relative != &component &&
        std::any_of(PageData->Elements.begin(), PageData->Elements.end(),
                    [relative](const TElementPtr& e) { return e.get() == relative; }))
      InvalidateElement(*relative);
}

void TEditor::DeselectAll() {
  HideOverlays();
  HideNodeHandles();
  HideSizeHandles();
  if (ElementSettings().ShowParentChild && !KeepRelationHighlight && Events.OnClearRelations)
    Events.OnClearRelations(*this);
  for (const TElementPtr& element : PageData->Elements)
    Select(*element, false);
  MagnetLineCommands().Unhighlight();
  FireChange();
}

bool TEditor::CycleSelection(bool backwards, bool pageSwitch) {
  if (ToolMode != tmStandard || LeftDown) return false;
  if (pageSwitch) {
    if (!Events.OnNextPage) return false;
    Events.OnNextPage(*this);
    return true;
  }
  return EditCommands.SelectNext(backwards);
}

bool TEditor::ShowProperties(QPoint screenPoint) {
  if (LeftDown) return false;
  const QPoint device = mapFromGlobal(screenPoint);
  TElement* element = HitElement(device);
  if (!element) {
    const std::vector<TElement*> selected = SelectedElements(PageData->Elements);
    if (selected.size() != 1) return false;
    element = selected.front();
  }
  // A group is no element of its own: what is edited is the member under the point.
  while (element && element->Kind == ekGruppe) {
    TElement* member = nullptr;
    const TElementList& children = static_cast<TGruppe*>(element)->Children;
    for (auto it = children.rbegin(); it != children.rend() && !member; ++it)
      if ((*it)->HitTest(device.x(), device.y())) member = it->get();
    element = member;
  }
  if (!element || !PropertyDialogs) return false;
  const TOpenProperties& open = (*PropertyDialogs)[PropertyDialogFor(element->Kind)];
  if (!open) return false;
  open(*this, *element);
  return true;
}

bool TEditor::OpenProperties(QPointF pointer) {
  // The press that follows the double click belongs to no drag.
  if (!ShowProperties(mapToGlobal(pointer.toPoint()))) return false;
  IgnoreNextPress = true;
  return true;
}

void TEditor::OpenContextMenu(QPointF pointer) {
  ApplyMapping();
  const QPoint device = pointer.toPoint();
  const QPoint screen = mapToGlobal(device);
  TChanger& changer = SelectionHandles.Changer;
  if (SelectionHandles.NodeVisible && changer.Element && HasEditableNodes(*changer.Element) &&
      changer.Element->Selected) {
    const int handle = changer.HandleAt(device, Mapping());
    if (changer.IsNode(handle)) {
      NodesMenu->Prepare(*changer.Element, handle);
      NodesMenu->popup(screen);
      return;
    }
  }
  TElement* hit = HitElement(device);
  if (hit && !hit->Selected) {
    HideSizeHandles();
    HideNodeHandles();
    for (const TElementPtr& element : PageData->Elements)
      if (element.get() != hit) Select(*element, false);
    Select(*hit, true);
    ShowSizeHandles();
    ShowNodeHandles();
  }
  HideOverlays();
  FireChange();
  PageMenu->OpenedAt = screen;
  PageMenu->Prepare(hit != nullptr);
  PageMenu->popup(screen);
}

// Handles.

void TEditor::SetRotateMode(bool on) {
  if (on == SelectionHandles.RotateMode) return;
  const bool shown = SelectionHandles.SizeVisible;
  if (shown) HideSizeHandles();
  SelectionHandles.RotateMode = on;
  if (shown) ShowSizeHandles();
}

void TEditor::ShowSizeHandles() {
  ApplyMapping();
  const TPageMapping mapping = Mapping();
  update(SelectionHandles.SizeRegion(mapping));
  SelectionHandles.SizeVisible = SelectionHandles.Sizer.Measure(PageData->Elements);
  update(SelectionHandles.SizeRegion(mapping));
  SelectionHandles.CentreValid = false;
}

void TEditor::ShowNodeHandles() {
  ApplyMapping();
  const TPageMapping mapping = Mapping();
  update(SelectionHandles.NodeRegion(mapping));
  SelectionHandles.NodeVisible = false;
  SelectionHandles.Changer.Clear();
  const std::vector<TElement*> selected = SelectedElements(PageData->Elements);
  if (selected.size() != 1 || !SelectionHandles.Changer.Load(selected.front())) return;
  SelectionHandles.NodeVisible = true;
  update(SelectionHandles.NodeRegion(mapping));
}

void TEditor::HideSizeHandles() {
  // The canvas is not painted at once: previews are overlays, painted over whatever the page
  // shows when the paint comes.
  update(SelectionHandles.SizeRegion(Mapping()));
  SelectionHandles.SizeVisible = false;
}

void TEditor::HideNodeHandles() {
  update(SelectionHandles.NodeRegion(Mapping()));
  SelectionHandles.NodeVisible = false;
}

// The page interface's plain parts.

void TEditor::SetSelectionHidden(bool hidden) {
  if (hidden == SelectionHidden) return;
  SelectionHidden = hidden;
  InvalidateSelection();
}

void TEditor::SetPointer(TPointer pointer) {
  setCursor(PointerCursor(pointer));
}

void TEditor::FireChange() {
  // The element under the pointer may be another one now, or gone.
  for (const auto& [mode, tool] : ModeTools)
    tool->PageChanged(mode == ToolMode);
  if (Events.OnChange) Events.OnChange(*this);
}

void TEditor::InfoText(const QString& first, TColor color, const QString& second) {
  if (Events.OnInfoText) Events.OnInfoText(*this, first, color, second);
}
