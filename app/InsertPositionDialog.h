// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QRadioButton;
class QSpinBox;

// Where a new, copied or loaded page goes in the page list.
struct TInsertPosition {
  enum TChoice { First, Last, Before, After };
  TChoice Choice = Last;
  int Number = 1; // the page counted from 1 that "before" and "after" refer to
};

// The index, counted from 0, the page gets in a list of `pageCount` pages before it is added.
int InsertIndex(const TInsertPosition& position, int pageCount);

// The dialog "Blatt einfügen": four choices and the page number, which counts only for
// "before" and "after".
class TInsertPositionDialog : public QDialog {
public:
  TInsertPositionDialog(int language, int pageCount, const TInsertPosition& start,
                        QWidget* parent = nullptr);

  TInsertPosition Position() const;

  QRadioButton* RB_First;
  QRadioButton* RB_Last;
  QRadioButton* RB_Before;
  QRadioButton* RB_After;
  QSpinBox* SE_Number;

private:
  void EnableNumber();
};
