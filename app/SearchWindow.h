// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComponentSearch.h"

#include <QRect>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Where the search window first appears: beside the page area, right of it where the screen
// has room, else left of it, else over its right edge. A found component is shown in the middle
// of the page area, so the window never covers it. Global coordinates throughout.
QPoint SearchWindowPlace(const QRect& pageArea, const QSize& window, const QRect& screen);

// The component search: a window that stays open beside the page while the user works. It
// lists what the search finds; showing a component and writing an edited value are left to
// the main window, which knows the pages.
class TF_Suchen : public QWidget {
public:
  TF_Suchen(int language, QWidget* parent = nullptr);

  // Runs a search.
  std::function<std::vector<TSearchRow>(const TSearchQuery&)> OnSearch;
  // A row was double-clicked.
  std::function<void(const TSearchRow&)> OnShow;
  // A value was edited in place; false when it could not be given to the component, and
  // the cell shows its old text again.
  std::function<bool(const TSearchRow&, const QString&)> OnValueEdited;

  void StartSearch();
  const std::vector<TSearchRow>& Rows() const { return Found; }
  // The row whose value is being edited in place, or -1.
  int EditedRow() const { return EditRow; }

  QLineEdit* E_Bezeichner;
  QLineEdit* E_Wert;
  QCheckBox* CB_AlleBlaetter;
  QPushButton* B_Start;
  QPushButton* B_Close;
  QTableWidget* LV_Liste;
  QLabel* L_Status;
  // The in-place editor of a value cell, shown over the cell.
  QLineEdit* E_Edit;

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Clear();
  void OpenEdit(int row);
  // Closes the in-place editor; with `write` its text goes to the cell and the component.
  void CloseEdit(bool write);
  // The editor is closed when the list moved under it.
  void CheckEdit();

  int Lang;
  std::vector<TSearchRow> Found;
  int EditRow = -1;
  bool Closing = false;
  QTimer EditWatch;
};
