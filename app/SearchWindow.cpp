// SPDX-License-Identifier: GPL-3.0-or-later
#include "SearchWindow.h"

#include <algorithm>

#include "NumberingTexts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The value column is the only column the user can edit in place. A click on it opens the editor,
// and the editor takes its geometry and text from that column's cell.
constexpr int ValueColumn = 1;
}

// Qt::Window makes the search a separate top-level window even though it has a parent.
TF_Suchen::TF_Suchen(int language, QWidget* parent)
    : QWidget(parent, Qt::Window), E_Bezeichner(new QLineEdit(this)), E_Wert(new QLineEdit(this)),
      CB_AlleBlaetter(new QCheckBox(UiText(txSearchAllPages, language), this)),
      B_Start(new QPushButton(UiText(txSearchStart, language), this)),
      B_Close(new QPushButton(UiText(txSearchClose, language), this)),
      LV_Liste(new QTableWidget(0, 3, this)), L_Status(new QLabel(this)), E_Edit(nullptr),
      Lang(language) {
  setWindowTitle(UiText(txSearchCaption, language));
  CB_AlleBlaetter->setChecked(true);
  B_Start->setDefault(true);
  LV_Liste->setHorizontalHeaderLabels({UiText(txSearchColumnIdentifier, language),
                                       UiText(txSearchColumnValue, language),
                                       UiText(txSearchColumnPage, language)});
  LV_Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LV_Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
  LV_Liste->setSelectionMode(QAbstractItemView::SingleSelection);
  LV_Liste->verticalHeader()->hide();
  LV_Liste->horizontalHeader()->setStretchLastSection(true);

  // The editor is a child of the table's viewport, so the cell rectangle from visualItemRect,
  // which is in viewport coordinates, can serve as its geometry without any mapping.
  E_Edit = new QLineEdit(LV_Liste->viewport());
  QPalette red = E_Edit->palette();
  red.setColor(QPalette::Text, Qt::red);
  E_Edit->setPalette(red);
  E_Edit->hide();
  // The window filters the editor's events so that Escape, Return, Up, Down, focus loss and
  // double-click act on the edit; eventFilter handles them.
  E_Edit->installEventFilter(this);

  connect(B_Start, &QPushButton::clicked, this, [this] { StartSearch(); });
  connect(E_Bezeichner, &QLineEdit::returnPressed, this, [this] { StartSearch(); });
  connect(E_Wert, &QLineEdit::returnPressed, this, [this] { StartSearch(); });
  connect(B_Close, &QPushButton::clicked, this, &QWidget::close);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  // A single click on a value cell starts editing it; clicks on the other columns only select the
  // row.
  connect(LV_Liste, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (column == ValueColumn) OpenEdit(row);
  });
  // The row is checked against Found because the callback reads Found by row index.
  connect(LV_Liste, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    if (OnShow && row >= 0 && row < int(Found.size())) OnShow(Found[size_t(row)]);
  });
  // Scrolling, resizing or moving the current row give the editor no signal, so a 100 ms poll lets
  // CheckEdit notice and close it, writing its text.
  connect(&EditWatch, &QTimer::timeout, this, [this] { CheckEdit(); });
  EditWatch.start(100);

  auto* fields = new QFormLayout;
  fields->addRow(UiText(txSearchIdentifier, language), E_Bezeichner);
  fields->addRow(UiText(txSearchValue, language), E_Wert);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CB_AlleBlaetter);
  buttons->addStretch();
  buttons->addWidget(B_Start);
  buttons->addWidget(B_Close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  layout->addWidget(new QLabel(UiText(txSearchHint, language), this));
  layout->addWidget(LV_Liste, 1);
  layout->addWidget(L_Status);
  resize(420, 480);
}

// Example: page area at x 100, width 800, window 420 wide, screen x 0 to 1920: 900 + 8 + 420 =
// 1328 fits, so the window goes to x 908. On a 1280-wide screen the left side also fails (100 - 8
// - 420 = -328), so x becomes max(0, 900 - 8 - 420) = 472, and the window moves down by the gap.
QPoint SearchWindowPlace(const QRect& pageArea, const QSize& window, const QRect& screen) {
  constexpr int Gap = 8;
  const int areaEnd = pageArea.x() + pageArea.width();
  const int screenEnd = screen.x() + screen.width();
  // The max keeps clamp's upper bound from falling below its lower bound when the window is taller
  // than the screen. With screen top 0, height 1080 and window height 480, the top stays within 0
  // to 600.
  const int top =
      std::clamp(pageArea.top(), screen.top(),
                 std::max(screen.top(), screen.y() + screen.height() - window.height()));
  if (areaEnd + Gap + window.width() <= screenEnd) return {areaEnd + Gap, top};
  if (pageArea.left() - Gap - window.width() >= screen.left())
    return {pageArea.left() - Gap - window.width(), top};
  return {std::max(screen.left(), areaEnd - Gap - window.width()), top + Gap};
}

void TF_Suchen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only show events that come from the program clear old results; spontaneous ones, which come
  // from the window system, keep them.
  if (!event->spontaneous()) Clear();
}

void TF_Suchen::Clear() {
  // An open edit is dropped without writing, because the rows it belongs to are discarded.
  CloseEdit(false);
  Found.clear();
  LV_Liste->setRowCount(0);
  L_Status->clear();
}

void TF_Suchen::StartSearch() {
  Clear();
  // Without OnSearch the list stays empty and the status line stays blank.
  if (!OnSearch) return;
  Found = OnSearch({E_Bezeichner->text(), E_Wert->text(), CB_AlleBlaetter->isChecked()});
  LV_Liste->setRowCount(int(Found.size()));
  for (int row = 0; row < int(Found.size()); ++row) {
    const TSearchRow& found = Found[size_t(row)];
    LV_Liste->setItem(row, 0, new QTableWidgetItem(found.Identifier));
    LV_Liste->setItem(row, ValueColumn, new QTableWidgetItem(found.Value));
    LV_Liste->setItem(row, 2, new QTableWidgetItem(found.Page));
  }
  L_Status->setText(SearchStatus(int(Found.size()), Lang));
}

void TF_Suchen::OpenEdit(int row) {
  // An edit already open on another row is written first, so moving with the arrow keys commits
  // each row in turn.
  CloseEdit(true);
  if (row < 0 || row >= LV_Liste->rowCount()) return;
  EditRow = row;
  LV_Liste->setCurrentCell(row, ValueColumn);
  // The cell is scrolled into view before its rectangle is read, so the editor lands on the
  // visible cell.
  LV_Liste->scrollToItem(LV_Liste->item(row, ValueColumn));
  E_Edit->setGeometry(LV_Liste->visualItemRect(LV_Liste->item(row, ValueColumn)));
  E_Edit->setText(LV_Liste->item(row, ValueColumn)->text());
  E_Edit->show();
  E_Edit->setFocus();
  E_Edit->selectAll();
}

void TF_Suchen::CloseEdit(bool write) {
  if (EditRow < 0 || Closing) return;
  // Hiding the editor takes its focus away, which would close it a second time.
  Closing = true;
  const int row = EditRow;
  EditRow = -1;
  E_Edit->hide();
  QTableWidgetItem* cell = LV_Liste->item(row, ValueColumn);
  // The write happens only if the text changed and the row still has a Found entry. The cell shows
  // the new text while the callback runs; found.Value changes only when OnValueEdited accepts it.
  // If the callback is missing or refuses, the cell gets its old text back.
  if (write && cell && cell->text() != E_Edit->text() && row < int(Found.size())) {
    const QString old = cell->text();
    cell->setText(E_Edit->text());
    TSearchRow& found = Found[size_t(row)];
    if (OnValueEdited && OnValueEdited(found, E_Edit->text()))
      found.Value = E_Edit->text();
    else
      cell->setText(old);
  }
  Closing = false;
}

void TF_Suchen::CheckEdit() {
  if (EditRow < 0) return;
  QTableWidgetItem* cell = LV_Liste->item(EditRow, ValueColumn);
  // The editor closes when its cell is gone, the current row changed, or the cell no longer lies
  // exactly under the editor because of scrolling or resizing.
  if (!cell || LV_Liste->currentRow() != EditRow ||
      LV_Liste->visualItemRect(cell) != E_Edit->geometry())
    CloseEdit(true);
}

bool TF_Suchen::eventFilter(QObject* watched, QEvent* event) {
  // Only the editor's events are handled, and only while an edit is open; everything else goes to
  // the base class.
  if (watched != E_Edit || EditRow < 0) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
  case QEvent::KeyPress: {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      CloseEdit(false);
      LV_Liste->setFocus();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      CloseEdit(true);
      LV_Liste->setFocus();
      return true;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      // Up and Down commit the row and edit its neighbour. At the first or last row the key is
      // still swallowed and editing continues.
      const int next = EditRow + (key == Qt::Key_Up ? -1 : 1);
      if (next >= 0 && next < LV_Liste->rowCount()) OpenEdit(next);
      return true;
    }
    break;
  }
  case QEvent::ShortcutOverride:
    // The window's Escape closes the window; here it only ends the editing.
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      // Accepting the override lets the key press reach the editor instead of the window's
      // shortcut, and the KeyPress branch then ends the edit.
      event->accept();
      return true;
    }
    break;
  case QEvent::FocusOut:
    // Clicking elsewhere in the window commits the edit.
    CloseEdit(true);
    break;
  case QEvent::MouseButtonDblClick: {
    // The row is saved before CloseEdit resets EditRow to -1, so the double-click still shows the
    // row's component, as it does on the other cells.
    const int row = EditRow;
    CloseEdit(true);
    if (OnShow && row < int(Found.size())) OnShow(Found[size_t(row)]);
    return true;
  }
  default:
    break;
  }
  return QWidget::eventFilter(watched, event);
}
