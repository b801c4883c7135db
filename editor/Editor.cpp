// SPDX-License-Identifier: GPL-3.0-or-later
#include "Editor.h"

#include "GridSnap.h"
#include "LengthFormat.h"
#include "PageData.h"
#include "PagePainter.h"
#include "ScrollBoxEx.h"
#include "ViewState.h"
#include "ZoomLimits.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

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
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}
} // namespace

TEditor::TEditor(TPageData* page, QWidget* parent)
    : QWidget(parent), OwnedPage(page ? nullptr : std::make_unique<TPageData>()),
      PageData(page ? page : OwnedPage.get()), OverlayLayer([this](const QRect& r) { update(r); }) {
  // The canvas paints every pixel of the page itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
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
  // Elements of a page the document keeps must not call back into a canvas that is gone.
  for (const TElementPtr& element : PageData->Elements) {
    element->OnTextChanged = nullptr;
    element->OnGetScale = nullptr;
    element->OnRestoreMapping = nullptr;
  }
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
  std::optional<TFloatRect> box;
  for (const TElementPtr& element : PageData->Elements) {
    if (!element->Selected) continue;
    const TFloatRect bounds = element->GetBounds();
    box = box ? United(*box, bounds) : bounds;
  }
  return box;
}

void TEditor::ZoomSelection() {
  if (!SizeHandlesVisible) return;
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
  SizeHandlesVisible = false;
  NodeHandlesVisible = false;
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
  const TElementReadContext context = ReadContext();
  element.OnTextChanged = context.OnTextChanged;
  element.OnGetScale = context.OnGetScale;
  element.OnRestoreMapping = context.OnRestoreMapping;
}

TElementReadContext TEditor::ReadContext() {
  TElementReadContext context;
  context.OnTextChanged = [this](TElement& text) {
    if (Events.OnExpandText) Events.OnExpandText(text, false);
  };
  context.OnGetScale = [this] { return PageData->Scale; };
  context.OnRestoreMapping = [this](QPainter& canvas) { ApplyMapping(canvas); };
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
  options.SkipLastElement = Building;
  options.SkipSelected = ToolMode == tmPlacing && DraggingPlaced;
  TPagePainter(*PageData, EditorSettings()).Paint(canvas, options);
  PaintEditorMarks(canvas);
  ApplyMapping(canvas);
  OverlayLayer.Paint(canvas, event->rect());
}

void TEditor::PaintEditorMarks(QPainter& /*canvas*/) {}

TFloatPoint TEditor::SnapToGrid(TFloatPoint point, Qt::KeyboardModifiers modifiers) const {
  const bool toGrid = EditorSettings().GridSnap && !(modifiers & Qt::ControlModifier);
  return ::SnapToGrid(point, PageData->GridPitch, {PageData->OriginX, PageData->OriginY}, toGrid);
}

void TEditor::DragReadout(TFloatPoint snapped, QString& third, QString& fourth) const {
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
  LastGlobalPointer = event->globalPosition().toPoint();
  LastModifiers = event->modifiers();
  if (event->button() == Qt::MiddleButton) {
    Panning = true;
    PanStartGlobal = LastGlobalPointer;
    PanStartScroll = ScrollPosition();
    return;
  }
  if (event->button() == Qt::LeftButton) {
    LeftDown = true;
    PressPagePixel = event->position();
    PressPoint = SnapToGrid(ToDrawing(event->position()), event->modifiers());
  }
}

void TEditor::mouseMoveEvent(QMouseEvent* event) {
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
  SendStatus(event->position(), event->modifiers());
  if (LeftDown || Building || ToolMode == tmPlacing) AutoScroll(event->position().toPoint());
}

void TEditor::mouseReleaseEvent(QMouseEvent* event) {
  LastGlobalPointer = event->globalPosition().toPoint();
  if (event->button() == Qt::MiddleButton) Panning = false;
  if (event->button() == Qt::LeftButton) LeftDown = false;
}

void TEditor::SetMovingElementsVisible(bool visible) {
  TElementList& elements = PageData->Elements;
  if (visible) {
    for (const TElementPtr& element : elements)
      element->Visible = true;
    return;
  }
  for (const TElementPtr& element : elements)
    if (element->Selected) element->Visible = false;
  const bool lastMoves =
      Building || ToolMode == tmRectangle || ToolMode == tmCircle || ToolMode == tmSpecialForm;
  if (lastMoves && !elements.empty()) elements.back()->Visible = false;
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
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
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
  case Qt::Key_Left:
  case Qt::Key_Right:
  case Qt::Key_Up:
  case Qt::Key_Down: {
    // With a selection the arrows belong to the selection tool.
    if (HasSelection()) return;
    const int step = TScrollBoxEx::ScrollStep;
    QPoint delta;
    switch (event->key()) {
    case Qt::Key_Left:
      delta = {step, 0};
      break;
    case Qt::Key_Right:
      delta = {-step, 0};
      break;
    case Qt::Key_Up:
      delta = {0, step};
      break;
    default:
      delta = {0, -step};
    }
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
