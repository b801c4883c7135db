// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UserVariables.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QPushButton;
class QTableWidget;

// The two tables of the settings dialog that texts draw from: the text constants (one
// column) and the document's user variables (name and text). Rows are added at the end and
// removed where selected; the variables keep at least one row.
class TTextTablePage : public QWidget {
public:
  // One column for text constants, two (with headings) for user variables.
  TTextTablePage(int language, bool variables, QWidget* parent = nullptr);

  void FillTexts(const QStringList& texts);
  QStringList ReadTexts() const;
  void FillVariables(const TUserVariables& variables);
  TUserVariables ReadVariables() const;

  // Trims the variable names in the table and tells each name defined twice; true when
  // there was one. Done whenever another cell is chosen and before the page is left.
  bool CheckDuplicates();
  // Told the name of a variable defined twice.
  std::function<void(const QString& name)> OnDuplicate;

  QTableWidget* Grid;
  QPushButton* B_ZeileLoeschen;
  QPushButton* B_NeueZeile;

private:
  void AddRow();
  void DeleteRow();
  void SetRowCount(int rows);

  bool Variables;
  bool Checking = false;
};
