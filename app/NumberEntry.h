// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>

class QDialogButtonBox;
class QLineEdit;

// A small dialog that asks for one number within a range. The number is typed with the
// system's decimal separator; a point is understood too, since people type it everywhere.
class TNumberEntry : public QDialog {
public:
  TNumberEntry(QWidget* parent, const QString& title, double value, double min, double max);

  QLineEdit* Edit() const { return E_Value; }
  // The number typed, when it lies in the range.
  std::optional<double> Value() const;

private:
  void TextChanged();

  QLineEdit* E_Value;
  QDialogButtonBox* Buttons;
  double Min, Max;
};

// The number in the text: in the locale's own notation or with a decimal point; nothing for
// anything else. Group separators are not accepted, so "1.000" never reads as a thousand
// where the point is a decimal separator elsewhere.
std::optional<double> ParseNumber(const QString& text);
// The number as the entry shows it: the fewest decimals needed, at most four.
QString EntryText(double value);
