// SPDX-License-Identifier: GPL-3.0-or-later
// The page canvas as a view: scrolling inside its container, zooming, auto-scrolling.
#include "Editor.h"

#include "PageData.h"
#include "ScrollBoxEx.h"
#include "SelectionBox.h"
#include "ZoomLimits.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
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
} // namespace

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

QRect TEditor::VisibleRect() const {
  return QRect(ScrollPosition(), ClientSize()) & rect();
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
    box = UniteRects(box, element->GetBounds());
  // A component is edited with room around it for its pins and texts.
  ZoomToGrownBox(box, ReferencePointMode ? 0.20 : 0.05);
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
  if (CreatingLast() && !elements.empty()) hide(*elements.back());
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
  if (!KeepsScrolling()) return;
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

void TEditor::ZoomAbout(TFloatPoint point, bool zoomIn) {
  if (zoomIn)
    ZoomInStep(point);
  else
    ZoomOutStep(point);
}

void TEditor::ScrollBy(QPoint delta) {
  ++OwnScrolling;
  SetScrollPosition(ScrollPosition() + delta);
  --OwnScrolling;
  FireRulersChanged(true, true);
}

bool TEditor::KeepsScrolling() {
  return LeftDown || Building || ToolMode == tmPlacing;
}
