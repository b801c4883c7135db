// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberEntry.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

// The system locale is tried first and the C locale second, so "2.5" still reads as 2.5 where the
// comma is the decimal separator. Both reject group separators, and a result that is infinite or
// not a number counts as no number.
std::optional<double> ParseNumber(const QString& text) {
  const QString trimmed = text.trimmed();
  QLocale locale;
  locale.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  double value = locale.toDouble(trimmed, &ok);
  if (!ok) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    value = c.toDouble(trimmed, &ok);
  }
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Four decimals, then trimmed: in a comma locale 2.5 gives "2,5000" and then "2,5", and 100 gives
// "100,0000", then "100," and then "100". Trimming stops at the decimal separator, so the zeros of
// the integer part stay.
QString EntryText(double value) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  QString text = locale.toString(value, 'f', 4);
  // Trailing zeros say nothing to the user.
  const QString point = locale.decimalPoint();
  if (text.contains(point)) {
    while (text.endsWith(u'0'))
      text.chop(1);
    if (text.endsWith(point)) text.chop(point.size());
  }
  return text;
}

TNumberEntry::TNumberEntry(QWidget* parent, const QString& title, double value, double min,
                           double max)
    : QDialog(parent), Min(min), Max(max) {
  setWindowTitle(title);
  E_Value = new QLineEdit(EntryText(value), this);
  // With the whole text selected, typing replaces the value shown.
  E_Value->selectAll();
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(E_Value, &QLineEdit::textChanged, this, [this] { TextChanged(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(E_Value);
  layout->addWidget(Buttons);
  // The start value may already lie outside the range, so the OK button's state is set once before
  // any typing.
  TextChanged();
}

// Min and Max are both allowed values.
std::optional<double> TNumberEntry::Value() const {
  const std::optional<double> value = ParseNumber(E_Value->text());
  if (!value || *value < Min || *value > Max) return std::nullopt;
  return value;
}

void TNumberEntry::TextChanged() {
  // A number outside the range cannot be confirmed: the old value stays.
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(Value().has_value());
}
