// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ValueEntry.h"

#include <QDialog>
#include <functional>

class QLineEdit;

// Asks for one number. The caller sets the caption and, where it needs them, the limits; a
// number outside them keeps the dialog open with a message naming them.
class TWertEingabeDlg : public QDialog {
public:
  explicit TWertEingabeDlg(QWidget* parent = nullptr);

  double Minimum = ValueEntryMinimum;
  double Maximum = ValueEntryMaximum;
  // Tells that the number was refused; a message box over the dialog unless replaced.
  std::function<void(const QString& message)> OnRefused;

  void SetValue(double value);
  // The number accepted with OK.
  double Value() const { return Accepted; }

  // Asks with the caption, the limits and the preset; the number, or none on Cancel.
  static std::optional<double> Ask(QWidget* parent, const QString& caption, double minimum,
                                   double maximum, double preset);

  void accept() override;

  QLineEdit* Edit;

protected:
  void showEvent(QShowEvent* event) override;

private:
  double Accepted = 0;
};
