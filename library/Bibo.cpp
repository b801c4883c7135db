// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bibo.h"

#include "Bauteil.h"
#include "Grouping.h"
#include "HiddenComponentTexts.h"
#include "LibraryChildPanel.h"
#include "LibraryColors.h"
#include "LibraryDragData.h"
#include "LibraryEntries.h"
#include "PageData.h"
#include "Rechteck.h"
#include "Stream.h"
#include "ViewState.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <new>

namespace {
// A press that moves this far starts a drag.
constexpr int DragDistance = 3;
// The corner of a parent's cell that opens its children.
constexpr int ChildCorner = 16;
// Dragging within this distance of the visible part's top or bottom scrolls by a step.
constexpr int ScrollZone = 20;
constexpr int ScrollStep = 16;
constexpr int DropMarkerSize = 10;
} // namespace

TBibo::TBibo(QWidget* parent) : TEditor(nullptr, parent), ChildView(new TLibraryChildPanel(*this)) {
  setFocusPolicy(Qt::NoFocus);
  // paintEvent fills every dirty rectangle itself, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // By default a drag runs modally: exec returns only once the drop or cancel is over. StartDrag
  // relies on this to clear InternalDrag right after the call.
  RunDrag = [this](QMimeData* data) {
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
  };
}

TBibo::~TBibo() {
  delete ChildView;
}

void TBibo::HideChildPanel() {
  if (ChildView) ChildView->hide();
}

// While DrawComponent has a cell mapping set, the view maps through it instead of the editor's
// page mapping.
TPageMapping TBibo::Mapping() const {
  return CellMapping ? *CellMapping : TEditor::Mapping();
}

void TBibo::DrawComponent(QPainter& painter, const TBauteil& component,
                          const TPageMapping& mapping) {
  // The elements read the mapping of the drawing page between paints; it comes back after.
  const TViewState page = View();
  CellMapping = mapping;
  ApplyMapping(painter);
  component.Draw(painter);
  CellMapping.reset();
  View() = page;
}

void TBibo::SetColumns(int columns) {
  const int clamped = std::clamp(columns, LibraryColumnsMin, LibraryColumnsMax);
  // The early return also needs the laid-out grid to have the same count, so a grid that ended up
  // with another count is laid out again.
  if (clamped == ColumnCount && CellGrid.Columns == clamped) return;
  ColumnCount = clamped;
  Layout();
  update();
}

void TBibo::SetHintMode(bool hints) {
  Hints = hints;
  Layout();
  update();
}

TBauteil* TBibo::SelectedEntry() const {
  return Selected >= 0 && Selected < int(EntryList.size()) ? EntryList[Selected] : nullptr;
}

void TBibo::RebuildEntries() {
  // EntryList holds pointers into Page().Elements, so each method here that changes the elements
  // rebuilds it. A selection past the new end is dropped, and the marks are set again.
  EntryList = ::RebuildEntries(Page().Elements);
  for (const TElementPtr& element : Page().Elements)
    ConnectElement(*element);
  if (Selected >= int(EntryList.size())) Selected = -1;
  MarkEntry(Page().Elements, SelectedEntry());
}

void TBibo::Layout() {
  TLibraryGridOptions options;
  options.Width = width();
  options.Columns = ColumnCount;
  options.HintMode = Hints;
  CellGrid = LayoutLibraryGrid(EntryList, options);
  // The widget is at least as tall as the scroll area's viewport. A grid of 300 pixels in a
  // viewport of 500 stays 500 tall, so the background reaches the bottom. resize runs only on a
  // change.
  int client = 0;
  if (QWidget* viewport = parentWidget()) client = viewport->height();
  const int height = std::max(CellGrid.TotalHeight, client);
  if (height != this->height()) resize(width(), height);
}

void TBibo::SelectEntry(int index) {
  // An index past the end means no entry. Only the previous cell and the new one are repainted.
  if (index >= int(EntryList.size())) index = -1;
  const int before = Selected;
  Selected = index;
  MarkEntry(Page().Elements, SelectedEntry());
  for (const int changed : {before, index})
    if (changed >= 0 && changed < int(CellGrid.Cells.size())) update(CellGrid.Cells[changed].Fill);
}

void TBibo::Clear() {
  HideChildPanel();
  Page().Elements.clear();
  EntryList.clear();
  Selected = -1;
  DropIndex = -1;
  Layout();
  update();
}

bool TBibo::AppendElements(const QByteArray& elements, const TTextChangedEvent& copiedTexts) {
  TElementReadContext context;
  context.OnTextChanged = copiedTexts;
  // A read error or a failed allocation returns false before the entries, layout and paint are
  // redone.
  try {
    AppendElementBytes(Page().Elements, elements, context);
  } catch (const TReadError&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  RebuildEntries();
  Layout();
  update();
  return true;
}

bool TBibo::CopyMarked() {
  if (!SelectedEntry()) return false;
  // The entry is duplicated by writing its marked elements and reading them back at the end of the
  // page. Changed is reported only when that works.
  const QByteArray marked = WriteMarkedElements(Page().Elements);
  if (!AppendElements(marked)) return false;
  Changed();
  return true;
}

bool TBibo::DeleteMarked() {
  if (!SelectedEntry()) return false;
  HideChildPanel();
  ::DeleteMarked(Page().Elements);
  Selected = -1;
  RebuildEntries();
  Layout();
  update();
  Changed();
  return true;
}

TBauteil& TBibo::AddNewComponent() {
  // A square becomes a component as a selection on a drawing page does.
  SelectEntry(-1);
  // Everything is deselected first, so that only the new square is selected when
  // ComponentFromSelection turns it into a component.
  DeselectAll();
  auto body = std::make_unique<TRechteck>();
  body->SetFromRect({200, 200, 400, 400});
  body->TwoColored = false;
  body->SetSelected(true);
  Page().Elements.push_back(std::move(body));
  TBauteil& added = *ComponentFromSelection(Page().Elements, false,
                                            [this](TElement& element) { ConnectElement(element); });
  added.SetSelected(false);
  RebuildEntries();
  // The new component comes last on the page, so it is the last entry.
  SelectEntry(int(EntryList.size()) - 1);
  Layout();
  update();
  return added;
}

QMimeData* TBibo::DragData() const {
  auto* data = new QMimeData;
  // The drag carries the serialized marked elements under the library's own type. QDrag takes
  // ownership of the mime data.
  data->setData(QString::fromLatin1(LibraryDragMimeType), WriteMarkedElements(Page().Elements));
  return data;
}

void TBibo::ScrollToBottom() {
  // The view sits in the scroll area's viewport, so the area is its grandparent. Without one,
  // nothing scrolls.
  if (auto* area =
          qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
}

void TBibo::Changed() {
  if (OnChanged) OnChanged();
}

QRect TBibo::VisibleRect() const {
  return visibleRegion().boundingRect();
}

void TBibo::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), LibraryBackgroundColor);
  // Cells up to one cell width beyond the dirty rectangle are painted as well. The column lines
  // and the drop marker come afterwards so they lie on top, and no marker shows on the selected
  // entry.
  const QRect visible = event->rect().adjusted(0, -CellGrid.CellWidth, 0, CellGrid.CellWidth);
  for (size_t i = 0; i < CellGrid.Cells.size() && i < EntryList.size(); ++i)
    if (CellGrid.Cells[i].Fill.intersects(visible)) PaintCell(painter, int(i));
  painter.resetTransform();
  painter.setPen(QPen(Qt::black, 1));
  for (int c = 1; c < CellGrid.Columns; ++c)
    painter.drawLine(c * CellGrid.CellWidth, 0, c * CellGrid.CellWidth, height());
  if (DropIndex >= 0 && DropIndex != Selected) painter.fillRect(DropMarker(), Qt::red);
}

void TBibo::PaintCell(QPainter& painter, int index) {
  TBauteil& entry = *EntryList[index];
  const TLibraryCell& cell = CellGrid.Cells[index];
  painter.resetTransform();
  // Marked entries get the selection colour. The triangle in the bottom-right corner, ChildCorner
  // pixels on a side, shows that the entry has children.
  painter.fillRect(cell.Fill, entry.LibraryMark ? LibrarySelectedColor : LibraryBackgroundColor);
  if (cell.HasChildren) {
    const QPoint corner = cell.Fill.bottomRight();
    const QPolygon triangle(
        {corner, corner - QPoint(ChildCorner, 0), corner - QPoint(0, ChildCorner)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(entry.LibraryMark ? LibraryChildColor : LibraryBackgroundColor);
    painter.drawPolygon(triangle);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(corner - QPoint(ChildCorner, 0), corner - QPoint(0, ChildCorner));
  }
  // Captions under 4 pixels are not drawn. A caption is centred in its column: cell width 120,
  // column 1 and a text 40 wide give 120 + 60 - 20 = 160. The baseline sits one descent above
  // CaptionBottom.
  if (cell.CaptionFont.pixelSize() > 3) {
    painter.setFont(cell.CaptionFont);
    painter.setPen(Qt::blue);
    const QFontMetrics metrics(cell.CaptionFont);
    const int left = cell.Column * CellGrid.CellWidth + CellGrid.CellWidth / 2 -
                     metrics.horizontalAdvance(entry.LibraryCaption) / 2;
    painter.drawText(QPoint(left, cell.CaptionBottom - metrics.descent()), entry.LibraryCaption);
  }
  {
    // Children lose their identifier and value while they are drawn as an entry of their own.
    THiddenComponentTexts hidden(entry, entry.ParentID > 0);
    DrawComponent(painter, entry, TPageMapping::Uniform(cell.Scale, cell.Origin));
  }
  painter.resetTransform();
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(cell.Column * CellGrid.CellWidth, cell.Fill.bottom(),
                   (cell.Column + 1) * CellGrid.CellWidth, cell.Fill.bottom());
}

QRect TBibo::DropMarker() const {
  if (DropIndex < 0 || DropIndex >= int(CellGrid.Cells.size())) return {};
  const TLibraryCell& cell = CellGrid.Cells[DropIndex];
  // In the top row the marker sits at the top of the visible part, never above 0. In other rows it
  // sits just below the previous row's bottom. An index out of range gives an empty rectangle.
  const int top = DropIndex < CellGrid.Columns ? std::max(0, VisibleRect().top())
                                               : CellGrid.PreviousBottom(DropIndex) + 1;
  return {cell.Fill.left(), top, DropMarkerSize, DropMarkerSize};
}

void TBibo::SetDropIndex(int index) {
  if (index == DropIndex) return;
  // The old marker's area is repainted before the index changes, and the new one after.
  update(DropMarker());
  DropIndex = index;
  update(DropMarker());
}

void TBibo::ShowChildPanel(int index, QPoint pixel) {
  TBauteil* entry = index >= 0 ? EntryList[index] : nullptr;
  // The panel opens only when the pointer is within ChildCorner pixels of the bottom-right of a
  // cell whose entry has children, and anywhere else it closes. It is placed against the cell's
  // right edge, starting at its top.
  const bool inCorner = entry && !entry->Children.empty() &&
                        pixel.x() >= CellGrid.Cells[index].Fill.right() - ChildCorner &&
                        pixel.y() >= CellGrid.Cells[index].Fill.bottom() - ChildCorner;
  if (!inCorner) {
    HideChildPanel();
    return;
  }
  const QRect fill = CellGrid.Cells[index].Fill;
  ChildView->ShowBeside(entry->Children, QPoint(fill.right() + 1, fill.top()), fill.height() + 1);
}

void TBibo::mousePressEvent(QMouseEvent* event) {
  // The first press after a double-click is swallowed, and the flag is cleared.
  if (IgnorePress) {
    IgnorePress = false;
    return;
  }
  const QPoint pixel = event->position().toPoint();
  const int index = EntryAt(pixel);
  SelectEntry(index);
  // A left press on an entry arms a drag. A right press selects the entry under the pointer before
  // the context menu opens.
  if (event->button() == Qt::LeftButton && index >= 0) {
    Dragging = true;
    PressPixel = pixel;
  } else if (event->button() == Qt::RightButton) {
    if (OnContextMenu) OnContextMenu(event->globalPosition().toPoint());
  }
}

void TBibo::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pixel = event->position().toPoint();
  if (Dragging && (event->buttons() & Qt::LeftButton)) {
    // While the left button holds an armed drag, only the distance counts. Moving 2 right and 1
    // down is a Manhattan length of 3, which starts the drag.
    if ((pixel - PressPixel).manhattanLength() >= DragDistance) StartDrag();
    return;
  }
  const int index = EntryAt(pixel);
  if (index != HintShown) QToolTip::hideText();
  // Without a drag, hovering selects the entry under the pointer and opens or closes the child
  // panel. The caption hint is shown once per entry, below the left corner of its cell.
  SelectEntry(index);
  ShowChildPanel(index, pixel);
  if (index != HintShown) {
    HintShown = index;
    if (index >= 0 && !EntryList[index]->LibraryCaption.isEmpty()) {
      const QRect fill = CellGrid.Cells[index].Fill;
      QToolTip::showText(mapToGlobal(QPoint(fill.left() - 4, fill.bottom() + 1)),
                         EntryList[index]->LibraryCaption, this);
    }
  }
}

void TBibo::StartDrag() {
  // Dragging is cleared first, so that moves after the drag cannot start another.
  Dragging = false;
  HideChildPanel();
  QToolTip::hideText();
  if (!SelectedEntry()) return;
  // Drags are modal: while this one runs, any drag over the view is this one.
  InternalDrag = true;
  RunDrag(DragData());
  InternalDrag = false;
  SetDropIndex(-1);
}

void TBibo::mouseReleaseEvent(QMouseEvent*) {
  Dragging = false;
}

void TBibo::mouseDoubleClickEvent(QMouseEvent* event) {
  // The press that follows belongs to the double-click, not to a drag.
  IgnorePress = true;
  Dragging = false;
  SelectEntry(EntryAt(event->position().toPoint()));
  if (!SelectedEntry()) return;
  if (OnEditEntry) OnEditEntry();
}

void TBibo::wheelEvent(QWheelEvent* event) {
  // With Ctrl the wheel turns the pages; without, the scroll box scrolls.
  if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
    event->ignore();
    return;
  }
  // Wheeling up gives -1, and wheeling down gives 1.
  if (OnPageStep) OnPageStep(event->angleDelta().y() > 0 ? -1 : 1);
  event->accept();
}

void TBibo::keyPressEvent(QKeyEvent* event) {
  event->ignore();
}

void TBibo::leaveEvent(QEvent*) {
  Dragging = false;
  HideChildPanel();
  // HintShown is reset so that the hint shows again when the pointer comes back.
  HintShown = -1;
}

void TBibo::dragEnterEvent(QDragEnterEvent* event) {
  // Only a drag that this view started is accepted.
  if (!InternalDrag) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
}

void TBibo::dragMoveEvent(QDragMoveEvent* event) {
  Dragging = false;
  if (!InternalDrag) {
    event->ignore();
    return;
  }
  const QPoint pixel = event->position().toPoint();
  if (auto* area =
          qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr)) {
    const QRect visible = VisibleRect();
    QScrollBar* bar = area->verticalScrollBar();
    // Near the top or bottom of the visible part, each move scrolls by ScrollStep. A drop is
    // allowed only onto an entry other than the dragged one.
    if (pixel.y() < visible.top() + ScrollZone) bar->setValue(bar->value() - ScrollStep);
    if (pixel.y() > visible.bottom() - ScrollZone) bar->setValue(bar->value() + ScrollStep);
  }
  const int index = EntryAt(pixel);
  SetDropIndex(index);
  if (index >= 0 && index != Selected)
    event->acceptProposedAction();
  else
    event->ignore();
}

void TBibo::dragLeaveEvent(QDragLeaveEvent* event) {
  SetDropIndex(-1);
  event->accept();
}

void TBibo::dropEvent(QDropEvent* event) {
  const int target = EntryAt(event->position().toPoint());
  SetDropIndex(-1);
  TBauteil* moved = SelectedEntry();
  // The dragged entry is the selected one. After MoveEntry the selection is set to the target's
  // index and marked again.
  if (!InternalDrag || target < 0 || !moved || target == Selected) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  MoveEntry(Page().Elements, *moved, *EntryList[target]);
  RebuildEntries();
  Selected = target;
  MarkEntry(Page().Elements, SelectedEntry());
  Layout();
  update();
  Changed();
}
