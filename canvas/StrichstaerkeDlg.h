// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PenWidthChange.h"

#include <QDialog>
#include <functional>

class QLabel;
class QRadioButton;
class QSpinBox;

// Asks how the pen widths of the selection change: to a fixed width or by a percentage. The
// program keeps one and shows it again with the values last chosen.
class TStrichstaerkeDlg : public QDialog {
public:
  explicit TStrichstaerkeDlg(QWidget* parent = nullptr);

  // The help topic of the dialog.
  static constexpr int HelpContext = 3000;
  // Opens the help at a topic; unset, the help button does nothing.
  std::function<void(int context)> OnHelp;

  TPenWidthChange Change() const;
  void SetChange(const TPenWidthChange& change);

private:
  void EnableFields();

  QRadioButton* FixedChoice;
  QRadioButton* PercentChoice;
  QSpinBox* FixedWidth;
  QLabel* FixedUnit;
  QSpinBox* Percent;
  QLabel* PercentUnit;
};
