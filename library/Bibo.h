// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Editor.h"
#include "LibraryChildPanel.h"
#include "LibraryGrid.h"

#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class QMimeData;
class TBauteil;

// The library view: the components of one library page as pictures in a grid of cells. It
// keeps the page canvas's element list, reading and writing, and the elements' drawing, and
// puts the grid in place of the page's own painting, mouse and drag handling. A press on
// an entry drags it, with its children, onto a drawing page; a drag inside the view puts
// the entry in another place.
class TBibo : public TEditor {
public:
  explicit TBibo(QWidget* parent = nullptr);
  ~TBibo() override;

  int Columns() const { return ColumnCount; }
  // Clamped to 1 .. 10; lays out and repaints.
  void SetColumns(int columns);
  bool HintMode() const { return Hints; }
  void SetHintMode(bool hints);

  // The components without a parent, in list order, as the last rebuild found them.
  const std::vector<TBauteil*>& Entries() const { return EntryList; }
  int SelectedIndex() const { return Selected; }
  TBauteil* SelectedEntry() const;
  const TLibraryGrid& Grid() const { return CellGrid; }

  // Drops what is not a component and lists the entries anew.
  void RebuildEntries();
  // Measures the cells; the view becomes as tall as they are, at least as its client area.
  void Layout();
  // Marks the entry and its children; -1 marks none.
  void SelectEntry(int index);
  int EntryAt(QPoint pixel) const { return CellGrid.EntryAt(pixel); }
  // Frees every element.
  void Clear();

  // Appends an element list (from a drawing or a copy of an entry) and rebuilds. False when
  // the bytes are damaged; the view is then as before. The texts read get `copiedTexts` as
  // their handler.
  bool AppendElements(const QByteArray& elements, const TTextChangedEvent& copiedTexts = {});
  // A copy of the marked entry, with its children, at the end of the page.
  bool CopyMarked();
  bool DeleteMarked();
  // A new component with a square body at the end of the page, marked.
  TBauteil& AddNewComponent();
  // The marked entry with its children, ready to be dragged.
  QMimeData* DragData() const;

  // After every change of the page: the panel writes its file.
  std::function<void()> OnChanged;
  // A right press on the view, at the global point.
  std::function<void(QPoint global)> OnContextMenu;
  // Ctrl and the wheel: -1 for the previous page, 1 for the next.
  std::function<void(int step)> OnPageStep;
  // A double-click on an entry.
  std::function<void()> OnEditEntry;
  // Runs a drag to its end: QDrag by default; tests send the drag events themselves.
  std::function<void(QMimeData*)> RunDrag;

  TLibraryChildPanel& ChildPanel() const { return *ChildView; }
  // Scrolls the view's container to the bottom, where new entries are.
  void ScrollToBottom();

  // Draws a component of the view with the given mapping; texts that restore the mapping
  // after drawing get this one back.
  void DrawComponent(QPainter& painter, const TBauteil& component, const TPageMapping& mapping);
  TPageMapping Mapping() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  void PaintCell(QPainter& painter, int index);
  void ShowChildPanel(int index, QPoint pixel);
  void HideChildPanel();
  void StartDrag();
  void SetDropIndex(int index);
  QRect DropMarker() const;
  QRect VisibleRect() const;
  void Changed();

  int ColumnCount = 3;
  bool Hints = true;
  std::vector<TBauteil*> EntryList;
  TLibraryGrid CellGrid;
  int Selected = -1;
  int DropIndex = -1;
  int HintShown = -1;
  bool Dragging = false;
  bool IgnorePress = false;
  bool InternalDrag = false;
  QPoint PressPixel;
  // The panel belongs to the window once shown, which may destroy it first.
  QPointer<TLibraryChildPanel> ChildView;
  // While a cell is drawn, the elements map to it rather than to a page.
  std::optional<TPageMapping> CellMapping;
};
