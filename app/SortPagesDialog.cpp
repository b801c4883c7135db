// SPDX-License-Identifier: GPL-3.0-or-later
#include "SortPagesDialog.h"

#include "PageTexts.h"

#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
// Qt's own internal move drops the selected entries together at the pointer; this list moves
// them by a distance instead.
class TSortList : public QListWidget {
public:
  TSortList(TSortPagesDialog& dialog, QWidget* parent) : QListWidget(parent), Dialog(dialog) {}

protected:
  void dropEvent(QDropEvent* event) override {
    // The entry under the pointer is the target. Drops from other widgets or onto empty space move
    // nothing but are still accepted.
    const QModelIndex target = indexAt(event->position().toPoint());
    if (event->source() == this && target.isValid())
      Dialog.MoveSelected(currentRow(), target.row());
    // The move is done; the drag must not remove the entries it started from.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
  }

private:
  TSortPagesDialog& Dialog;
};
} // namespace

TSortPagesDialog::TSortPagesDialog(int language, const QStringList& names, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(UiText(txSortPagesTitle, language));
  // Doubled ampersands in the heading text become single ones for the label.
  auto* heading = new QLabel(
      UiText(txSortPagesHeading, language).replace(QStringLiteral("&&"), QStringLiteral("&")),
      this);
  LB_Pages = new TSortList(*this, this);
  LB_Pages->addItems(names);
  LB_Pages->setSelectionMode(QAbstractItemView::ExtendedSelection);
  LB_Pages->setDragDropMode(QAbstractItemView::InternalMove);
  LB_Pages->setDragDropOverwriteMode(true); // drops land on entries, not between them
  LB_Pages->setDefaultDropAction(Qt::MoveAction);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(LB_Pages);
  layout->addWidget(buttons);
}

QStringList TSortPagesDialog::Names() const {
  QStringList names;
  for (int i = 0; i < LB_Pages->count(); ++i)
    names << LB_Pages->item(i)->text();
  return names;
}

bool TSortPagesDialog::MoveSelected(int draggedRow, int targetRow) {
  const int count = LB_Pages->count();
  // The distance is signed, so a negative distance moves the entries up.
  const int distance = targetRow - draggedRow;
  std::vector<int> rows;
  for (int i = 0; i < count; ++i)
    if (LB_Pages->item(i)->isSelected()) rows.push_back(i);
  if (distance == 0 || rows.empty()) return false;
  // Only the first and last selected rows need checking. Example: count 5, rows {1, 2}, distance
  // +3 gives 2 + 3 = 5, which is not below 5, so nothing moves.
  if (rows.front() + distance < 0 || rows.back() + distance >= count) return false;
  QStringList names = Names();
  QStringList moved;
  // Taking the rows from the back keeps the lower indices valid, and prepending restores the moved
  // entries' original order.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    moved.prepend(names.takeAt(*row));
  // The others keep their order in the places the moved entries leave free.
  QStringList result;
  std::vector<bool> selected(size_t(count), false);
  for (const int row : rows)
    selected[size_t(row + distance)] = true;
  // Trace: names A B C D E, rows {1, 3}, drag from 1 to 2, so the distance is 1. Moved is [B, D],
  // the rest is [A, C, E], and slots 2 and 4 are marked, giving A C B E D.
  for (int i = 0, m = 0, o = 0; i < count; ++i)
    result << (selected[size_t(i)] ? moved[m++] : names[o++]);
  for (int i = 0; i < count; ++i) {
    LB_Pages->item(i)->setText(result[i]);
    LB_Pages->item(i)->setSelected(selected[size_t(i)]);
  }
  // NoUpdate moves the current row to the target without touching the selection just set.
  LB_Pages->setCurrentRow(targetRow, QItemSelectionModel::NoUpdate);
  return true;
}
