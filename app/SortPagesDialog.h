// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// The dialog "Blätter sortieren": the page names in page order, put into a new order by
// dragging one or more selected entries.
class TSortPagesDialog : public QDialog {
public:
  TSortPagesDialog(int language, const QStringList& names, QWidget* parent = nullptr);

  QStringList Names() const;
  // What a drop does: every selected entry moves by the distance from the dragged entry to
  // the one under the pointer, keeping order and selection; false, and nothing moves, when
  // one of them would leave the list.
  bool MoveSelected(int draggedRow, int targetRow);

  QListWidget* LB_Pages;
};
