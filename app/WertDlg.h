// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;

// The value request when a component that asks for its value is dropped from the library.
class TWertDlg : public QDialog {
public:
  TWertDlg(const QString& value, int language, QWidget* parent = nullptr);

  QString Value() const;

  QLineEdit* E_Wert;

protected:
  void showEvent(QShowEvent* event) override;
};
