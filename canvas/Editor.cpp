// SPDX-License-Identifier: GPL-3.0-or-later
#include "Editor.h"

#include "AlignSelection.h"
#include "Bauteil.h"
#include "DataFiles.h"
#include "DimensionFixing.h"
#include "EditTexts.h"
#include "EditorCursors.h"
#include "ElementHit.h"
#include "ElementSettings.h"
#include "GridSnap.h"
#include "Grouping.h"
#include "Gruppe.h"
#include "LengthFormat.h"
#include "NodeEdit.h"
#include "NodeMenu.h"
#include "PageContextMenu.h"
#include "PageData.h"
#include "PagePainter.h"
#include "Polyline.h"
#include "PropertyDialogs.h"
#include "ScrollBoxEx.h"
#include "SelectionBox.h"
#include "StackingOrder.h"
#include "ViewState.h"
#include "WertEingabeDlg.h"
#include "ZoomLimits.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <numbers>

namespace {
// The pointer this close to the edge of the visible part scrolls the page while dragging.
constexpr int AutoScrollZone = 10;
constexpr int AutoScrollStep = 8;
// Lets the repaint land and the pointer settle before the next auto-scroll step.
constexpr int AutoScrollPauseMs = 5;
constexpr int WheelNotch = 120;

TFloatRect Grown(TFloatRect r, double fraction) {
  const float dx = static_cast<float>((r.Right - r.Left) * fraction);
  const float dy = static_cast<float>((r.Bottom - r.Top) * fraction);
  return {r.Left - dx, r.Top - dy, r.Right + dx, r.Bottom + dy};
}

TFloatRect United(const TFloatRect& a, const TFloatRect& b) {
  return UniteRects(a, b);
}

// Gives the element and all it holds, the members of groups and the body and texts of
// components, the references of a page (none for an empty context).
void SetReferences(TElement& element, const TElementReadContext& context) {
  element.OnTextChanged = context.OnTextChanged;
  element.OnGetScale = context.OnGetScale;
  element.OnRestoreMapping = context.OnRestoreMapping;
  if (element.Kind == ekGruppe) {
    for (const TElementPtr& child : static_cast<TGruppe&>(element).Children)
      SetReferences(*child, context);
  } else if (element.Kind == ekBauteil) {
    auto& component = static_cast<TBauteil&>(element);
    SetReferences(component.Body, context);
    SetReferences(component.IdentifierText, context);
    SetReferences(component.ValueText, context);
  }
}

// Whether the key is one of the arrows and which way it moves: (-1, 0) for left and so on.
QPoint ArrowDirection(int key) {
  switch (key) {
  case Qt::Key_Left:
    return {-1, 0};
  case Qt::Key_Right:
    return {1, 0};
  case Qt::Key_Up:
    return {0, -1};
  case Qt::Key_Down:
    return {0, 1};
  default:
    return {};
  }
}
} // namespace

TEditor::TEditor(TPageData* page, QWidget* parent)
    : QWidget(parent), OwnedPage(page ? nullptr : std::make_unique<TPageData>()),
      PageData(page ? page : OwnedPage.get()), PageMenu(new TPageContextMenu(*this)),
      NodesMenu(new TNodeMenu(*this)), OverlayLayer([this](const QRect& r) { update(r); }) {
  // The canvas paints every pixel of the page itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAcceptDrops(true);
  PageData->Zoom = ClampZoom(PageData->Zoom);
  for (const TElementPtr& element : PageData->Elements)
    ConnectElement(*element);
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
    SetReferences(*element, {});
}

TScrollBoxEx* TEditor::ScrollBox() const {
  QWidget* viewport = parentWidget();
  return viewport ? dynamic_cast<TScrollBoxEx*>(viewport->parentWidget()) : nullptr;
}

QPoint TEditor::ScrollPosition() const {
  const TScrollBoxEx* box = ScrollBox();
  if (!box) return {};
  return {box->horizontalScrollBar()->value(), box->verticalScrollBar()->value()};
}

QSize TEditor::ClientSize() const {
  const TScrollBoxEx* box = ScrollBox();
  return box ? box->viewport()->size() : size();
}

void TEditor::SetScrollPosition(QPoint position) {
  TScrollBoxEx* box = ScrollBox();
  if (!box) return;
  box->horizontalScrollBar()->setValue(position.x());
  box->verticalScrollBar()->setValue(position.y());
}

void TEditor::ContainerScrolled(bool horizontal) {
  // The crosshair is laid out in page pixels and stays right; previews drawn for the old
  // pointer position would not.
  OverlayLayer.HideAll(true);
  const QPoint scroll = ScrollPosition();
  PageData->ScrollX = scroll.x();
  PageData->ScrollY = scroll.y();
  if (OwnScrolling == 0) FireRulersChanged(horizontal, !horizontal);
}

void TEditor::FireRulersChanged(bool horizontal, bool vertical) {
  if (Events.OnRulersChanged) Events.OnRulersChanged(*this, horizontal, vertical);
}

float TEditor::Zoom() const {
  return PageData->Zoom;
}

QSize TEditor::ControlSize() const {
  const double zoom = PageData->Zoom;
  return {RoundUnit(PageData->Width * 10 * zoom), RoundUnit(PageData->Height * 10 * zoom)};
}

void TEditor::SetZoom(double zoom) {
  HideOverlays();
  PageData->Zoom = ClampZoom(zoom);
  resize(ControlSize());
  // The container shows or hides its scroll bars in a queued call; what follows a zoom
  // (centring, fitting) must already measure the client area they leave.
  if (TScrollBoxEx* box = ScrollBox()) QCoreApplication::sendPostedEvents(box, QEvent::MetaCall);
  update();
  ApplyMapping();
  if (Events.OnStatus) Events.OnStatus(*this, {}, {}, {}, {}, QPoint(-100, -100), Zoom());
}

TFloatPoint TEditor::ToDrawing(QPointF pagePixel) const {
  return {static_cast<float>(pagePixel.x() / Zoom()), static_cast<float>(pagePixel.y() / Zoom())};
}

QPoint TEditor::ToPagePixels(TFloatPoint point) const {
  return {RoundUnit(point.X * Zoom()), RoundUnit(point.Y * Zoom())};
}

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

void TEditor::CenterOn(TFloatPoint point) {
  const QPoint pixel = ToPagePixels(point);
  const QSize client = ClientSize();
  ++OwnScrolling;
  SetScrollPosition(pixel - QPoint(client.width() / 2, client.height() / 2));
  --OwnScrolling;
  FireRulersChanged(true, true);
}

void TEditor::ZoomToRect(TFloatRect rect) {
  ZoomToRectIn(rect, ClientSize());
}

void TEditor::ZoomToRectIn(TFloatRect rect, QSize client) {
  const QPoint a = ToPagePixels({rect.Left, rect.Top});
  const QPoint b = ToPagePixels({rect.Right, rect.Bottom});
  const int width = std::max(1, std::abs(b.x() - a.x()));
  const int height = std::max(1, std::abs(b.y() - a.y()));
  const double factor = std::min(double(client.width()) / width, double(client.height()) / height);
  SetZoom(Zoom() * factor);
  CenterOn({(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2});
}

void TEditor::ZoomPage() {
  // The page fits once the scroll bars are gone, so it is measured against the client area
  // without them; the container shows them again if the page still needs them.
  const TScrollBoxEx* box = ScrollBox();
  const QSize client = box ? box->maximumViewportSize() : ClientSize();
  const float right = static_cast<float>(PageData->Width * 10 * 1.005);
  const float bottom = static_cast<float>(PageData->Height * 10 * 1.005);
  ZoomToRectIn({0, 0, right, bottom}, client);
}

void TEditor::ZoomToGrownBox(TFloatRect box, double growth) {
  TFloatRect r = Grown(box, growth);
  r.Left = std::max(r.Left, 0.f);
  r.Top = std::max(r.Top, 0.f);
  r.Right = std::min(r.Right, static_cast<float>(PageData->Width * 10));
  r.Bottom = std::min(r.Bottom, static_cast<float>(PageData->Height * 10));
  ZoomToRect(r);
}

void TEditor::ZoomElements() {
  if (PageData->Elements.empty()) return;
  ApplyMapping();
  TFloatRect box = PageData->Elements.front()->GetBounds();
  for (const TElementPtr& element : PageData->Elements)
    box = United(box, element->GetBounds());
  // A component is edited with room around it for its pins and texts.
  ZoomToGrownBox(box, ReferencePointMode ? 0.20 : 0.05);
}

bool TEditor::HasSelection() const {
  return std::any_of(PageData->Elements.begin(), PageData->Elements.end(),
                     [](const TElementPtr& e) { return e->Selected; });
}

std::optional<TFloatRect> TEditor::SelectionBounds() const {
  return ::SelectionBounds(PageData->Elements);
}

void TEditor::ZoomSelection() {
  if (!SizeHandlesVisible()) return;
  ApplyMapping();
  if (const auto box = SelectionBounds()) ZoomToGrownBox(*box, 0.05);
}

void TEditor::CenterSelection() {
  ApplyMapping();
  if (const auto box = SelectionBounds())
    CenterOn({(box->Left + box->Right) / 2, (box->Top + box->Bottom) / 2});
}

void TEditor::ZoomStep(double factor, std::optional<TFloatPoint> about) {
  // A step towards the limit the zoom already stands at does nothing, so the view does
  // not jump to a new centre without changing its size.
  if (factor > 1 && Zoom() >= MaxZoom) return;
  if (factor < 1 && Zoom() <= ZoomOutStop) return;
  if (!about) {
    const QSize client = ClientSize();
    about = ToDrawing(ScrollPosition() + QPointF(client.width() / 2.0, client.height() / 2.0));
  }
  SetZoom(Zoom() * factor);
  CenterOn(*about);
}

void TEditor::ZoomInStep() {
  if (LeftDown || Building) return;
  ZoomStep(ZoomKeyStep, std::nullopt);
}

void TEditor::ZoomOutStep() {
  if (LeftDown || Building) return;
  ZoomStep(1 / ZoomKeyStep, std::nullopt);
}

void TEditor::ZoomInStep(TFloatPoint about) {
  ZoomStep(ZoomKeyStep, about);
}

void TEditor::ZoomOutStep(TFloatPoint about) {
  ZoomStep(1 / ZoomKeyStep, about);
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

void TEditor::InvalidateElement(const TElement& element) {
  ApplyMapping();
  update(element.GetScreenRect());
}

void TEditor::InvalidateRect(const QRect& rect) {
  update(rect);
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

void TEditor::ConnectElement(TElement& element) {
  SetReferences(element, ReadContext());
}

TElementReadContext TEditor::ReadContext() {
  TElementReadContext context;
  context.OnTextChanged = [this](TElement& text) {
    if (Events.OnExpandText) Events.OnExpandText(text, false);
  };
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

void TEditor::paintEvent(QPaintEvent* event) {
  if (PaintLock) return;
  QPainter canvas(this);
  TPagePaintOptions options;
  options.Mapping = ScreenMapping();
  options.Clip = event->rect();
  options.FormSheetOnly = Layer == 1;
  options.GreyBackground = Layer == 1 || ReferencePointMode;
  options.Grid = EditorSettings().GridContrast > 0;
  options.SkipLastElement = Building || Drawing.Dragging();
  options.SkipSelected = (ToolMode == tmPlacing && DraggingPlaced) || SelectionHidden;
  ++PaintCount.Paints;
  PaintCount.PixelsPainted += qint64(event->rect().width()) * event->rect().height();
  PaintCount.ElementsDrawn += TPagePainter(*PageData, EditorSettings()).Paint(canvas, options);
  PaintEditorMarks(canvas);
  ApplyMapping(canvas);
  OverlayLayer.Paint(canvas, event->rect());
}

void TEditor::PaintEditorMarks(QPainter& canvas) {
  SelectionHandles.Paint(canvas, Mapping());
}

TFloatPoint TEditor::SnapToGrid(TFloatPoint point, Qt::KeyboardModifiers modifiers) const {
  const bool toGrid = EditorSettings().GridSnap && !(modifiers & Qt::ControlModifier);
  return ::SnapToGrid(point, PageData->GridPitch, {PageData->OriginX, PageData->OriginY}, toGrid);
}

TFloatPoint TEditor::SnapOffsetToGrid(TFloatPoint offset, Qt::KeyboardModifiers modifiers) const {
  const bool toGrid = EditorSettings().GridSnap && !(modifiers & Qt::ControlModifier);
  return ::SnapOffsetToGrid(offset, PageData->GridPitch, toGrid);
}

void TEditor::DragReadout(TFloatPoint snapped, QString& third, QString& fourth) const {
  if (ToolMode == tmStandard && Tool.Readout(third, fourth)) return;
  TFloatPoint offset;
  if (Drawing.Readout(offset)) {
    third = QStringLiteral("dX: ") + LengthText(offset.X, PageData->Scale);
    fourth = QStringLiteral("dY: ") + LengthText(offset.Y, PageData->Scale);
    return;
  }
  third = QStringLiteral("dX: ") + LengthText(snapped.X - PressPoint.X, PageData->Scale);
  fourth = QStringLiteral("dY: ") + LengthText(snapped.Y - PressPoint.Y, PageData->Scale);
}

void TEditor::SendStatus(QPointF pagePixel, Qt::KeyboardModifiers modifiers) {
  if (!Events.OnStatus) return;
  const TFloatPoint snapped = SnapToGrid(ToDrawing(pagePixel), modifiers);
  const QString x =
      QStringLiteral("X: ") + LengthText(snapped.X - PageData->OriginX, PageData->Scale);
  const QString y =
      QStringLiteral("Y: ") + LengthText(snapped.Y - PageData->OriginY, PageData->Scale);
  QString third, fourth;
  if (LeftDown || Building) DragReadout(snapped, third, fourth);
  const QPoint point = ToPagePixels(snapped) - ScrollPosition();
  Events.OnStatus(*this, x, y, third, fourth, point, Zoom());
}

void TEditor::mousePressEvent(QMouseEvent* event) {
  FollowToolMode();
  LastGlobalPointer = event->globalPosition().toPoint();
  LastModifiers = event->modifiers();
  if (event->button() == Qt::MiddleButton) {
    Panning = true;
    PanStartGlobal = LastGlobalPointer;
    PanStartScroll = ScrollPosition();
    return;
  }
  if (event->button() == Qt::RightButton) {
    if (LeftDown) return;
    if (ToolMode == tmStandard)
      PressRight(event->position());
    else
      ToolPress(*event);
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  if (IgnoreNextPress) {
    IgnoreNextPress = false;
    return;
  }
  if (ToolMode == tmPlacing) {
    // The press drops what hangs on the pointer and starts nothing.
    ToolPress(*event);
    return;
  }
  LeftDown = true;
  PressPagePixel = event->position();
  PressPoint = SnapToGrid(ToDrawing(event->position()), event->modifiers());
  if (ToolMode == tmStandard)
    Tool.Press(event->position(), event->modifiers());
  else
    ToolPress(*event);
}

void TEditor::mouseMoveEvent(QMouseEvent* event) {
  FollowToolMode();
  LastGlobalPointer = event->globalPosition().toPoint();
  LastModifiers = event->modifiers();
  LeftDown = event->buttons() & Qt::LeftButton;
  if (Panning) {
    // Measured in screen pixels: the canvas itself moves under the pointer while panning.
    ++OwnScrolling;
    SetScrollPosition(PanStartScroll - (LastGlobalPointer - PanStartGlobal));
    --OwnScrolling;
    FireRulersChanged(true, true);
    return;
  }
  if (ToolMode == tmStandard) {
    // A release that went elsewhere (a dialog opened meanwhile) still ends the drag.
    if (Tool.ButtonDown() && !LeftDown) Tool.Release(event->position(), event->modifiers());
    if (LeftDown) {
      Tool.Move(event->position(), event->modifiers());
    } else {
      Tool.Hover(event->position(), event->modifiers());
      ShowHoverInfo(event->position());
    }
  } else {
    ToolMove(*event);
  }
  SendStatus(event->position(), event->modifiers());
  if (LeftDown || Building || ToolMode == tmPlacing) AutoScroll(event->position().toPoint());
}

void TEditor::mouseReleaseEvent(QMouseEvent* event) {
  LastGlobalPointer = event->globalPosition().toPoint();
  if (event->button() == Qt::MiddleButton) Panning = false;
  if (event->button() != Qt::LeftButton) return;
  if (!LeftDown) return;
  LeftDown = false;
  if (ToolMode == tmStandard)
    Tool.Release(event->position(), event->modifiers());
  else
    ToolRelease(*event);
}

void TEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  LastGlobalPointer = event->globalPosition().toPoint();
  // Quick clicks of the drawing tools are clicks each: a second point, another dot.
  if (ToolMode != tmStandard) return mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  if (ShowProperties(event->globalPosition().toPoint())) IgnoreNextPress = true;
}

void TEditor::PressRight(QPointF pagePixel) {
  ApplyMapping();
  const QPoint device = pagePixel.toPoint();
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

void TEditor::SetMovingElementsVisible(bool visible) {
  TElementList& elements = PageData->Elements;
  if (visible) {
    // Only what was hidden here: wires stretched by a move stay hidden behind their preview.
    for (TElement* element : ScrollHidden)
      element->Visible = true;
    ScrollHidden.clear();
    return;
  }
  const auto hide = [this](TElement& element) {
    if (!element.Visible) return;
    element.Visible = false;
    ScrollHidden.push_back(&element);
  };
  for (const TElementPtr& element : elements)
    if (element->Selected) hide(*element);
  const bool lastMoves = Building || Drawing.Dragging();
  if (lastMoves && !elements.empty()) hide(*elements.back());
}

void TEditor::AutoScroll(QPoint pagePixel) {
  TScrollBoxEx* box = ScrollBox();
  if (!box) return;
  QScrollBar* hbar = box->horizontalScrollBar();
  QScrollBar* vbar = box->verticalScrollBar();
  const QRect visible(ScrollPosition(), ClientSize());
  int dx = 0, dy = 0;
  if (visible.left() + visible.width() - pagePixel.x() < AutoScrollZone &&
      hbar->value() < hbar->maximum())
    dx = AutoScrollStep;
  else if (pagePixel.x() - visible.left() < AutoScrollZone && hbar->value() > 0)
    dx = -AutoScrollStep;
  if (visible.top() + visible.height() - pagePixel.y() < AutoScrollZone &&
      vbar->value() < vbar->maximum())
    dy = AutoScrollStep;
  else if (pagePixel.y() - visible.top() < AutoScrollZone && vbar->value() > 0)
    dy = -AutoScrollStep;
  if (dx == 0 && dy == 0) return;
  // The uncovered strip is painted without what moves with the pointer; the previews are
  // drawn again at the new place by the next pointer move.
  HideOverlays();
  SetMovingElementsVisible(false);
  const QPoint before = ScrollPosition();
  if (dx != 0) hbar->setValue(hbar->value() + dx);
  if (dy != 0) vbar->setValue(vbar->value() + dy);
  // Qt moved what stays visible; only the strips scrolled into view are painted, and at
  // once, while the moving elements are hidden.
  const QPoint moved = ScrollPosition() - before;
  const QRect now(ScrollPosition(), ClientSize());
  QRegion uncovered;
  if (moved.x() > 0)
    uncovered += QRect(now.right() - moved.x() + 1, now.top(), moved.x(), now.height());
  if (moved.x() < 0) uncovered += QRect(now.left(), now.top(), -moved.x(), now.height());
  if (moved.y() > 0)
    uncovered += QRect(now.left(), now.bottom() - moved.y() + 1, now.width(), moved.y());
  if (moved.y() < 0) uncovered += QRect(now.left(), now.top(), now.width(), -moved.y());
  repaint(uncovered);
  SetMovingElementsVisible(true);
  if (!AutoScrollPending) {
    AutoScrollPending = true;
    QTimer::singleShot(AutoScrollPauseMs, this, [this] { RepeatAutoScroll(); });
  }
}

void TEditor::RepeatAutoScroll() {
  AutoScrollPending = false;
  if (!(LeftDown || Building || ToolMode == tmPlacing)) return;
  // The pointer standing still near the edge keeps the page scrolling, as if it had moved.
  const QPointF local = mapFromGlobal(QPointF(LastGlobalPointer));
  QMouseEvent move(QEvent::MouseMove, local, QPointF(LastGlobalPointer), Qt::NoButton,
                   LeftDown ? Qt::LeftButton : Qt::NoButton, LastModifiers);
  QApplication::sendEvent(this, &move);
}

void TEditor::WheelZoom(int notches, QPointF pagePixel) {
  const double factor = notches > 0 ? ZoomWheelStep : 1 / ZoomWheelStep;
  if (factor > 1 && Zoom() >= MaxZoom) return;
  if (factor < 1 && Zoom() <= ZoomOutStop) return;
  HideOverlays();
  const TFloatPoint point = ToDrawing(pagePixel);
  const double before = Zoom();
  double zoom = before;
  for (int i = 0; i < std::abs(notches); ++i)
    zoom *= factor;
  SetZoom(zoom);
  // Placed elements keep hanging under the pointer at the new scale.
  if (DraggingPlaced) PressPagePixel *= Zoom() / before;
  CenterOn(point);
  QCursor::setPos(mapToGlobal(ToPagePixels(point)));
}

void TEditor::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (event->buttons() & Qt::LeftButton) return;
  WheelRemainder += event->angleDelta().y();
  const int notches = WheelRemainder / WheelNotch;
  WheelRemainder -= notches * WheelNotch;
  if (notches != 0) WheelZoom(notches, event->position());
}

void TEditor::keyPressEvent(QKeyEvent* event) {
  // Keys would change what is being dragged under the user's hand.
  if (LeftDown) return event->accept();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const bool keypad = modifiers & Qt::KeypadModifier;
  switch (event->key()) {
  case Qt::Key_Plus:
    if (!keypad) break;
    ZoomInStep();
    return;
  case Qt::Key_Minus:
    if (!keypad) break;
    ZoomOutStep();
    return;
  case Qt::Key_F5:
    ZoomPage();
    return;
  case Qt::Key_F6:
    ZoomElements();
    return;
  case Qt::Key_F7:
    ZoomSelection();
    return;
  case Qt::Key_Tab:
  case Qt::Key_Backtab: {
    // A Tab that selects nothing is left to the container.
    const bool backwards = event->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
    if (ToolMode == tmStandard && CycleSelection(backwards, modifiers & Qt::ControlModifier))
      return;
    break;
  }
  case Qt::Key_Delete:
    DeleteSelection();
    return;
  case Qt::Key_Escape:
    FinishTool();
    return;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    if (!(modifiers & Qt::AltModifier)) break;
    ShowProperties(QCursor::pos());
    return;
  case Qt::Key_Left:
  case Qt::Key_Right:
  case Qt::Key_Up:
  case Qt::Key_Down: {
    // With a selection the arrows move it.
    if (HasSelection()) {
      MoveSelectionByKey(event->key(), modifiers);
      return;
    }
    const QPoint direction = ArrowDirection(event->key());
    // The page moves the way the arrow points.
    const QPoint delta = -direction * TScrollBoxEx::ScrollStep;
    ++OwnScrolling;
    SetScrollPosition(ScrollPosition() + delta);
    --OwnScrolling;
    FireRulersChanged(true, true);
    return;
  }
  default:
    break;
  }
  QWidget::keyPressEvent(event);
}

// The canvas as the standard tool's page.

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
  HoverShown = false;
  if (Events.OnChange) Events.OnChange(*this);
}

void TEditor::InfoText(const QString& first, TColor color, const QString& second) {
  if (Events.OnInfoText) Events.OnInfoText(*this, first, color, second);
}

void TEditor::InvalidateSelection() {
  ApplyMapping();
  for (const TElementPtr& element : PageData->Elements)
    if (element->Selected) update(element->GetScreenRect());
}

// Selection.

TElement* TEditor::HitElement(QPoint device) {
  ApplyMapping();
  return ::HitElement(PageData->Elements, Layer, device);
}

void TEditor::InvalidateWithRelations(const TElement& element) {
  InvalidateElement(element);
  if (element.Kind != ekBauteil || !ElementSettings().ShowParentChild) return;
  const auto& component = static_cast<const TBauteil&>(element);
  const auto onPage = [this](const TBauteil* c) {
    return std::any_of(PageData->Elements.begin(), PageData->Elements.end(),
                       [c](const TElementPtr& e) { return e.get() == c; });
  };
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
    if (relative != &component && onPage(relative)) InvalidateElement(*relative);
}

void TEditor::Select(TElement& element, bool selected) {
  if (element.Selected == selected) return;
  element.SetSelected(selected);
  InvalidateElement(element);
  if (element.Kind != ekBauteil || !ElementSettings().ShowParentChild) return;
  auto& component = static_cast<TBauteil&>(element);
  if (!KeepRelationHighlight) component.Highlighted = selected;
  if (Events.OnRelationsChanged) Events.OnRelationsChanged(*this);
  InvalidateWithRelations(component);
}

void TEditor::DeselectAll() {
  HideOverlays();
  HideNodeHandles();
  HideSizeHandles();
  if (ElementSettings().ShowParentChild && Events.OnClearRelations) Events.OnClearRelations(*this);
  for (const TElementPtr& element : PageData->Elements)
    Select(*element, false);
  FireChange();
}

void TEditor::SelectAll() {
  if (LeftDown) return;
  HideSizeHandles();
  HideNodeHandles();
  for (const TElementPtr& element : PageData->Elements)
    if (OnEditLayer(*element, Layer)) Select(*element, true);
  ShowNodeHandles();
  ShowSizeHandles();
  FireChange();
}

void TEditor::SetRotateMode(bool on) {
  if (on == SelectionHandles.RotateMode) return;
  const bool shown = SelectionHandles.SizeVisible;
  if (shown) HideSizeHandles();
  SelectionHandles.RotateMode = on;
  if (shown) ShowSizeHandles();
}

// Handles.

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

// Editing commands.

void TEditor::EditSelection(const std::function<void()>& change, int flags) {
  const bool keepCentre = flags & efKeepCentre;
  const TFloatPoint centre = SelectionHandles.Centre;
  const bool centreValid = SelectionHandles.CentreValid;
  PushUndo();
  const bool nodes = !(flags & efSizeHandlesOnly);
  HideSizeHandles();
  if (nodes) HideNodeHandles();
  InvalidateSelection();
  change();
  InvalidateSelection();
  ShowSizeHandles();
  if (nodes) ShowNodeHandles();
  if (keepCentre) {
    SelectionHandles.Centre = centre;
    SelectionHandles.CentreValid = centreValid;
  }
  if (!(flags & efNoChange)) FireChange();
}

TFloatPoint TEditor::TurnCentre() {
  if (!SelectionHandles.CentreValid) {
    ApplyMapping();
    const std::optional<TFloatRect> box = SelectionBounds();
    if (!box) return {};
    SelectionHandles.Centre =
        SnapToGrid({(box->Left + box->Right) / 2, (box->Top + box->Bottom) / 2}, {});
    SelectionHandles.CentreValid = true;
  }
  return SelectionHandles.Centre;
}

void TEditor::RotateBy(double degrees) {
  if (LeftDown || !HasSelection()) return;
  const TFloatPoint centre = TurnCentre();
  const double radians = degrees * std::numbers::pi / 180;
  EditSelection(
      [&] {
        for (const TElementPtr& element : PageData->Elements)
          if (element->Selected) element->RotateAbout(centre, radians);
      },
      efKeepCentre);
}

void TEditor::RotateDialog() {
  if (LeftDown || !HasSelection()) return;
  const int language = ElementSettings().Language;
  const std::optional<double> angle = TWertEingabeDlg::Ask(
      this, UiText(txRotateByTitle, language), -360, 360, EditorSettings().LastRotateAngle);
  if (!angle) return;
  EditorSettings().LastRotateAngle = *angle;
  RotateBy(*angle);
}

void TEditor::ScaleSelection(double percent) {
  if (LeftDown || !HasSelection()) return;
  ApplyMapping();
  const TFloatRect box = *SelectionBounds();
  const double factor = percent / 100;
  EditSelection([&] {
    for (const TElementPtr& element : PageData->Elements)
      if (element->Selected) element->ScaleAbout({box.Left, box.Top}, factor, factor);
  });
}

void TEditor::ScaleDialog() {
  if (LeftDown || !HasSelection()) return;
  const int language = ElementSettings().Language;
  const std::optional<double> percent = TWertEingabeDlg::Ask(
      this, UiText(txScaleToTitle, language), 20, 500, EditorSettings().LastScalePercent);
  if (!percent) return;
  EditorSettings().LastScalePercent = *percent;
  ScaleSelection(*percent);
}

void TEditor::MirrorHorizontally() {
  if (LeftDown || !HasSelection()) return;
  const TFloatPoint centre = TurnCentre();
  EditSelection(
      [&] {
        for (const TElementPtr& element : PageData->Elements)
          if (element->Selected) element->MirrorHorizontal(centre);
      },
      efKeepCentre);
}

void TEditor::MirrorVertically() {
  if (LeftDown || !HasSelection()) return;
  const TFloatPoint centre = TurnCentre();
  EditSelection(
      [&] {
        for (const TElementPtr& element : PageData->Elements)
          if (element->Selected) element->MirrorVertical(centre);
      },
      efKeepCentre);
}

void TEditor::Align(int kind) {
  if (kind < akTop || kind > akVerticalCentre || SelectedCount(PageData->Elements) < 2) return;
  ApplyMapping();
  EditSelection([&] { AlignSelected(PageData->Elements, static_cast<TAlignKind>(kind)); },
                efSizeHandlesOnly | efNoChange);
}

void TEditor::BringToFront() {
  if (LeftDown || !HasSelection()) return;
  PushUndo();
  ::BringToFront(PageData->Elements, Layer == 1);
  InvalidateSelection();
  FireChange();
}

void TEditor::SendToBack() {
  if (LeftDown || !HasSelection()) return;
  PushUndo();
  ::SendToBack(PageData->Elements, Layer == 1);
  InvalidateSelection();
  FireChange();
}

void TEditor::GroupSelection() {
  if (LeftDown || !HasSelection()) return;
  EditSelection([&] {
    GroupSelected(PageData->Elements, Layer == 1, [this](TElement& e) { ConnectElement(e); });
  });
}

void TEditor::UngroupSelection() {
  if (LeftDown) return;
  const bool anyGroup =
      std::any_of(PageData->Elements.begin(), PageData->Elements.end(),
                  [](const TElementPtr& e) { return e->Selected && e->Kind == ekGruppe; });
  if (!anyGroup) return;
  EditSelection([&] { UngroupSelected(PageData->Elements); });
}

void TEditor::DissolveComponents() {
  // A drag under way holds on to what it drags, a grabbed label to its component.
  if (Tool.ButtonDown()) return;
  std::vector<TBauteil*> components;
  for (const TElementPtr& element : PageData->Elements)
    if (element->Selected && element->Kind == ekBauteil)
      components.push_back(static_cast<TBauteil*>(element.get()));
  if (components.empty()) return;
  PushUndo();
  HideSizeHandles();
  HideNodeHandles();
  SelectionHandles.Changer.Clear();
  for (TBauteil* component : components) {
    InvalidateWithRelations(*component);
    for (TElement* element : DissolveComponent(PageData->Elements, *component)) {
      element->SetSelected(false);
      Select(*element, true);
    }
  }
  ShowSizeHandles();
  ShowNodeHandles();
  FireChange();
}

void TEditor::DeleteSelection() {
  if (Tool.LabelGrabbed() || LeftDown) return;
  if (!HasSelection()) return;
  if (ToolMode != tmPlacing) PushUndo();
  if (Events.OnElementsRemoved) Events.OnElementsRemoved(*this);
  HideSizeHandles();
  HideNodeHandles();
  // The node handles point into an element that may go now.
  SelectionHandles.Changer.Clear();
  TElementList& elements = PageData->Elements;
  TElementList kept;
  kept.reserve(elements.size());
  for (TElementPtr& element : elements) {
    if (element->Selected && !element->TextLocked)
      InvalidateWithRelations(*element);
    else
      kept.push_back(std::move(element));
  }
  elements = std::move(kept);
  ShowSizeHandles();
  ShowNodeHandles();
  FireChange();
}

bool TEditor::CycleSelection(bool backwards, bool pageSwitch) {
  if (ToolMode != tmStandard || LeftDown) return false;
  if (pageSwitch) {
    if (!Events.OnNextPage) return false;
    Events.OnNextPage(*this);
    return true;
  }
  TElement* next = CycleTarget(PageData->Elements, Layer, backwards);
  if (!next) return false;
  HideSizeHandles();
  HideNodeHandles();
  for (const TElementPtr& element : PageData->Elements)
    if (element.get() != next) Select(*element, false);
  Select(*next, true);
  ShowSizeHandles();
  ShowNodeHandles();
  FireChange();
  return true;
}

void TEditor::MoveSelectionByKey(int direction, Qt::KeyboardModifiers modifiers) {
  if (LeftDown || !SelectionHandles.SizeVisible) return;
  const QPoint way = ArrowDirection(direction);
  if (way.isNull()) return;
  const bool fine = (modifiers & Qt::ControlModifier) || !EditorSettings().GridSnap;
  const float step = fine ? 1.f : static_cast<float>(PageData->GridPitch);
  const TFloatPoint offset{way.x() * step, way.y() * step};
  ApplyMapping();
  const std::optional<TFloatRect> box = SelectionBounds();
  if (!box) return;
  // The selection does not leave the page.
  if (box->Left + offset.X < 0 || box->Top + offset.Y < 0 ||
      box->Right + offset.X > PageData->Width * 10.f ||
      box->Bottom + offset.Y > PageData->Height * 10.f)
    return;
  EditSelection([&] {
    for (const TElementPtr& element : PageData->Elements)
      if (element->Selected) element->MoveBy(offset);
  });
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
  if (!element) return false;
  const TOpenProperties& open = PropertyDialog(PropertyDialogFor(element->Kind));
  if (!open) return false;
  open(*this, *element);
  return true;
}

void TEditor::RecolorSelection() {
  if (!HasSelection()) return;
  const QString file = EditorSettings().CustomColorFile;
  if (!file.isEmpty() && QFileInfo::exists(file)) {
    const QList<QColor> colors = LoadCustomColors(file);
    for (int i = 0; i < std::min<int>(colors.size(), QColorDialog::customCount()); ++i)
      if (colors[i].isValid()) QColorDialog::setCustomColor(i, colors[i]);
  }
  const QColor chosen = QColorDialog::getColor(Qt::black, this);
  if (!chosen.isValid()) return;
  RecolorSelection(FromQColor(chosen));
  if (!file.isEmpty()) {
    QList<QColor> colors;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
      colors << QColorDialog::customColor(i);
    // A colour file that cannot be written loses only the custom colours.
    SaveCustomColors(file, colors);
  }
}

void TEditor::RecolorSelection(TColor color) {
  PushUndo();
  color = std::max(color, 0);
  for (const TElementPtr& element : PageData->Elements)
    if (element->Selected) element->SetColor(color);
  // Selected elements are drawn in the selection colours: the new colour shows when they
  // are deselected, which repaints them.
  FireChange();
}

void TEditor::AdjustPenWidth(const TPenWidthChange& change) {
  PushUndo();
  ApplyMapping();
  for (TElement* element : FlattenSelection(PageData->Elements)) {
    if (!HasAdjustablePen(*element)) continue;
    update(element->GetScreenRect());
    element->PenWidth = AdjustedPenWidth(element->PenWidth, change);
    update(element->GetScreenRect());
  }
}

void TEditor::FixDimensions() {
  const TDimensionFixing& fixing = DimensionFixing();
  if (!fixing.Fix) return;
  for (TElement* dimension : SelectedDimensions(PageData->Elements))
    fixing.Fix(*dimension);
}

void TEditor::UnfixDimensions() {
  const TDimensionFixing& fixing = DimensionFixing();
  if (!fixing.Unfix) return;
  for (TElement* dimension : SelectedDimensions(PageData->Elements)) {
    fixing.Unfix(*dimension);
    InvalidateElement(*dimension);
  }
}

TElement* TEditor::NodeMenuElement() const {
  // The menu does not keep the page from changing while it is open.
  TElement* element = NodesMenu->Element;
  const bool onPage = std::any_of(PageData->Elements.begin(), PageData->Elements.end(),
                                  [element](const TElementPtr& e) { return e.get() == element; });
  if (!element || !onPage || NodesMenu->Node < 0 || NodesMenu->Node >= NodeCount(*element))
    return nullptr;
  return element;
}

void TEditor::RemoveNode() {
  TElement* element = NodeMenuElement();
  if (!element || NodeCount(*element) <= MinimumNodes(*element)) return;
  EditSelection([&] { ::RemoveNode(*element, NodesMenu->Node); });
}

void TEditor::CutAtNode() {
  TElement* element = NodeMenuElement();
  if (!element || !CanCutAt(*element, NodesMenu->Node)) return;
  EditSelection([&] {
    std::unique_ptr<TPolyline> rest =
        ::CutAtNode(static_cast<TPolyline&>(*element), NodesMenu->Node);
    ConnectElement(*rest);
    InvalidateElement(*rest);
    PageData->Elements.push_back(std::move(rest));
  });
}

void TEditor::SnapNodesToGrid() {
  TElement* element = NodeMenuElement();
  if (!element) return;
  EditSelection([&] { SnapNodes(*element, [this](TFloatPoint p) { return SnapToGrid(p, {}); }); });
}
