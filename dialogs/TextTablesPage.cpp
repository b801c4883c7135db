// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextTablesPage.h"

#include "SettingsTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// A cell without an item reads as an empty string.
QString CellText(const QTableWidget& grid, int row, int column) {
  const QTableWidgetItem* item = grid.item(row, column);
  return item ? item->text() : QString();
}

// Any existing item in the cell is replaced, and the table owns the new item.
void SetCell(QTableWidget& grid, int row, int column, const QString& text) {
  grid.setItem(row, column, new QTableWidgetItem(text));
}
} // namespace

TTextTablePage::TTextTablePage(int language, bool variables, QWidget* parent)
    : QWidget(parent), Variables(variables) {
  // Constants use one column, variables two: name, then text.
  Grid = new QTableWidget(0, variables ? 2 : 1, this);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->verticalHeader()->setVisible(false);
  Grid->horizontalHeader()->setStretchLastSection(true);
  if (variables) {
    Grid->setHorizontalHeaderLabels(
        {UiText(txSetVariableName, language), UiText(txSetVariableText, language)});
    Grid->setColumnWidth(0, 160);
  } else {
    Grid->horizontalHeader()->setVisible(false);
  }
  B_ZeileLoeschen = new QPushButton(UiText(txSetDeleteRow, language), this);
  B_NeueZeile = new QPushButton(UiText(txSetNewRow, language), this);
  // These buttons never become the dialog's default, so Enter pressed in the table does not delete
  // or add a row.
  for (QPushButton* button : {B_ZeileLoeschen, B_NeueZeile})
    button->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(B_ZeileLoeschen);
  buttons->addWidget(B_NeueZeile);
  buttons->addStretch(1);
  auto* column = new QVBoxLayout(this);
  column->addWidget(Grid, 1);
  column->addLayout(buttons);

  connect(B_NeueZeile, &QPushButton::clicked, this, [this] { AddRow(); });
  connect(B_ZeileLoeschen, &QPushButton::clicked, this, [this] { DeleteRow(); });
  // Moving to another cell of the variables checks the names for duplicates; the text constants
  // are never checked.
  if (variables)
    connect(Grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int oldRow, int oldColumn) {
              if (row != oldRow || column != oldColumn) CheckDuplicates();
            });
}

// Every cell, new or old, gets an item. This lets editItem in AddRow find the item of a new row.
void TTextTablePage::SetRowCount(int rows) {
  Grid->setRowCount(rows);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < Grid->columnCount(); ++column)
      if (!Grid->item(row, column)) SetCell(*Grid, row, column, {});
}

// clearContents drops the items but keeps the rows; SetRowCount then sets the count, so an empty
// list leaves no rows.
void TTextTablePage::FillTexts(const QStringList& texts) {
  Grid->clearContents();
  SetRowCount(int(texts.size()));
  for (int row = 0; row < texts.size(); ++row)
    SetCell(*Grid, row, 0, texts[row]);
}

QStringList TTextTablePage::ReadTexts() const {
  QStringList texts;
  for (int row = 0; row < Grid->rowCount(); ++row)
    texts << CellText(*Grid, row, 0);
  return texts;
}

void TTextTablePage::FillVariables(const TUserVariables& variables) {
  // The blocker keeps the refill from raising currentCellChanged and starting a duplicate check
  // halfway through.
  const QSignalBlocker block(Grid);
  Grid->clearContents();
  // No variables still gives one empty row to type into.
  SetRowCount(std::max<int>(1, int(variables.Rows.size())));
  for (int row = 0; row < int(variables.Rows.size()); ++row) {
    SetCell(*Grid, row, 0, variables.Rows[row].Name);
    SetCell(*Grid, row, 1, variables.Rows[row].Value);
  }
}

// Every row is read, including rows whose name and text are both empty.
TUserVariables TTextTablePage::ReadVariables() const {
  TUserVariables variables;
  variables.Rows.clear();
  for (int row = 0; row < Grid->rowCount(); ++row)
    variables.Rows.push_back({CellText(*Grid, row, 0), CellText(*Grid, row, 1)});
  if (variables.Rows.empty()) variables.Clear();
  return variables;
}

bool TTextTablePage::CheckDuplicates() {
  // The message boxes move the focus, which must not check again meanwhile.
  if (!Variables || Checking) return false;
  // Checking guards against re-entry while OnDuplicate shows its messages.
  Checking = true;
  for (int row = 0; row < Grid->rowCount(); ++row) {
    QTableWidgetItem* item = Grid->item(row, 0);
    // A name is rewritten only when trimming changes it, so "  Wert " becomes "Wert" before the
    // comparison.
    if (item && item->text() != item->text().trimmed()) item->setText(item->text().trimmed());
  }
  const bool found = ReadVariables().CheckDuplicates([this](const QString& name) {
    if (OnDuplicate) OnDuplicate(name);
  });
  Checking = false;
  return found;
}

// The new row is appended at the end, made current, and its first cell opened for editing.
void TTextTablePage::AddRow() {
  const int row = Grid->rowCount();
  SetRowCount(row + 1);
  Grid->setCurrentCell(row, 0);
  Grid->editItem(Grid->item(row, 0));
}

void TTextTablePage::DeleteRow() {
  // Nothing happens when no row is current.
  const int row = Grid->currentRow();
  if (row < 0) return;
  // The variables keep one row to type into.
  if (Variables && Grid->rowCount() <= 1) {
    SetCell(*Grid, 0, 0, {});
    SetCell(*Grid, 0, 1, {});
    return;
  }
  Grid->removeRow(row);
}
