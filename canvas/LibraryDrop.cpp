// SPDX-License-Identifier: GPL-3.0-or-later
// Components dragged from the library onto the page. The drop works in every tool and
// leaves the tool as it is.
#include "Bauteil.h"
#include "ComponentNumbers.h"
#include "DocumentModel.h"
#include "Editor.h"
#include "LibraryDragData.h"
#include "PageData.h"
#include "SelectionBox.h"
#include "Stream.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <algorithm>
#include <cmath>
#include <new>

namespace {
// The grid reference of an element: its origin, for a component its insertion point.
TFloatPoint GridReference(const TElement& element) {
  if (element.Kind == ekBauteil) return static_cast<const TBauteil&>(element).InsertionPoint();
  return element.GetOrigin();
}

// The correction that puts a coordinate on the grid, kept within one grid step.
float OntoGrid(float value, int grid) {
  const float correction = std::round(value / grid) * grid - value;
  return std::clamp(correction, -float(grid), float(grid));
}

TFloatRect BoxOf(const std::vector<TElement*>& elements) {
  TFloatRect box = elements.front()->GetBounds();
  for (const TElement* element : elements)
    box = UniteRects(box, element->GetBounds());
  return box;
}
} // namespace

void TEditor::dragEnterEvent(QDragEnterEvent* event) {
  if (!event->mimeData()->hasFormat(QString::fromLatin1(LibraryDragMimeType)) || Building) {
    event->ignore();
    return;
  }
  if (Dropped.empty() && !InsertDropped(event->mimeData()->data(LibraryDragMimeType))) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  MoveDropped(event->position());
}

void TEditor::dragMoveEvent(QDragMoveEvent* event) {
  if (Dropped.empty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  MoveDropped(event->position());
}

void TEditor::dragLeaveEvent(QDragLeaveEvent* event) {
  RemoveDropped();
  event->accept();
}

void TEditor::dropEvent(QDropEvent* event) {
  if (Dropped.empty()) {
    event->ignore();
    return;
  }
  MoveDropped(event->position());
  event->acceptProposedAction();
  PushUndo();
  // The component that asks for its value: a parent dropped with its children, else the last
  // element dropped.
  TElement* asking = Dropped.back();
  for (TElement* element : Dropped)
    if (element->Kind == ekBauteil && !static_cast<TBauteil*>(element)->Children.empty())
      asking = element;
  const std::vector<TElement*> dropped = std::move(Dropped);
  Dropped.clear();
  if (asking->Kind == ekBauteil && static_cast<TBauteil*>(asking)->AskValue && Events.OnAskValue)
    Events.OnAskValue(*this, *static_cast<TBauteil*>(asking));
  if (ToolMode == tmStandard) {
    ShowSizeHandles();
  } else {
    for (TElement* element : dropped)
      if (element->Selected) Select(*element, false);
  }
  FireChange();
}

bool TEditor::InsertDropped(const QByteArray& bytes) {
  ApplyMapping();
  TElementList read;
  TDocumentChange arrived;
  arrived.Page = PageData;
  // The drop records the change; a drag that leaves again changes nothing.
  arrived.Modified = false;
  TElementReadContext context = ReadContext();
  context.LoadedComponents = &arrived.Arrived;
  try {
    // The entries' texts are read as typed: their numbers and their parents are not known
    // before they are placed and linked, which expands them.
    const TExpansionModeScope asTyped(DocumentModel->Expander(), TExpansionMode::Off);
    TStreamReader stream(bytes);
    ReadElementList(stream, read, context);
  } catch (const TReadError&) {
    return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (read.empty()) return false;
  HideSizeHandles();
  HideNodeHandles();
  SetRotateMode(false);
  CapturePending();
  DeselectAll();
  const size_t first = PageData->Elements.size();
  for (TElementPtr& element : read) {
    Dropped.push_back(element.get());
    PageData->Elements.push_back(std::move(element));
  }
  // The entry's number is that of the library; on the page it takes the next free one.
  NumberPlacedComponents(*PageData, first, DocumentModel->NumberingLists(*PageData));
  // A family dropped together finds itself again; a parent whose identity the document
  // already knows takes a new one, and its children follow it.
  DocumentModel->AfterChange(std::move(arrived));
  if (Events.OnLinksChanged) Events.OnLinksChanged(*this);

  const int grid = std::max(1, PageData->GridPitch);
  for (TElement* element : Dropped) {
    element->SetFormSheet(Layer == 1);
    element->SetSelected(true);
  }
  // Children dropped with their parent stand in a row to its right.
  const float gap = float(grid * (20 / grid) + grid);
  for (TElement* element : Dropped) {
    if (element->Kind != ekBauteil) continue;
    const auto& parent = *static_cast<TBauteil*>(element);
    if (parent.Children.empty()) continue;
    const TFloatRect outer = parent.GetBounds();
    float left = outer.Right + gap;
    for (TBauteil* child : parent.Children) {
      if (std::find(Dropped.begin(), Dropped.end(), child) == Dropped.end()) continue;
      const TFloatRect box = child->GetBounds();
      child->MoveBy({left - box.Left, outer.Top - box.Top});
      left += box.Right - box.Left + gap;
    }
  }
  for (TElement* element : Dropped) {
    const TFloatPoint reference = GridReference(*element);
    element->MoveBy({OntoGrid(reference.X - PageData->OriginX, grid),
                     OntoGrid(reference.Y - PageData->OriginY, grid)});
  }
  const TFloatRect box = BoxOf(Dropped);
  DropAnchor = SnapToGrid({(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2}, {});
  return true;
}

void TEditor::MoveDropped(QPointF pagePixel) {
  if (Dropped.empty()) return;
  ApplyMapping();
  const TFloatRect box = BoxOf(Dropped);
  const float grid = float(std::max(1, PageData->GridPitch));
  const float pageWidth = PageData->Width * 10.f, pageHeight = PageData->Height * 10.f;
  // The box stays on the page with a grid step to spare on every side.
  TFloatPoint pointer = ToDrawing(pagePixel);
  const float halfWidth = (box.Right - box.Left) / 2, halfHeight = (box.Bottom - box.Top) / 2;
  const auto clampAxis = [](float v, float low, float high) {
    return low <= high ? std::clamp(v, low, high) : (low + high) / 2;
  };
  pointer.X = clampAxis(pointer.X, grid + halfWidth, pageWidth - grid - halfWidth);
  pointer.Y = clampAxis(pointer.Y, grid + halfHeight, pageHeight - grid - halfHeight);
  const TFloatPoint target = SnapToGrid(pointer, {});
  const TFloatPoint offset{std::round(target.X - DropAnchor.X),
                           std::round(target.Y - DropAnchor.Y)};
  if (offset.X == 0 && offset.Y == 0) return;
  for (TElement* element : Dropped)
    InvalidateElement(*element);
  for (TElement* element : Dropped) {
    element->MoveBy(offset);
    InvalidateElement(*element);
  }
  DropAnchor = {DropAnchor.X + offset.X, DropAnchor.Y + offset.Y};
}

void TEditor::RemoveDropped() {
  if (Dropped.empty()) return;
  ApplyMapping();
  for (TElement* element : Dropped)
    InvalidateElement(*element);
  std::erase_if(PageData->Elements, [this](const TElementPtr& element) {
    return std::find(Dropped.begin(), Dropped.end(), element.get()) != Dropped.end() &&
           !element->TextLocked;
  });
  Dropped.clear();
  ClearPending();
  FireChange();
}
