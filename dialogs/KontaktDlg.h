// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ContactProperties.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

// "Kontakt": the name and the text of a contact. "&Schrift..." edits its font in the text
// dialog.
class TKontaktDlg : public QDialog {
public:
  TKontaktDlg(int language, const TContactFields& fields, QWidget* parent = nullptr);

  TContactFields Fields() const;

  static constexpr int HelpContext = 7000;
  // The Help button asks for the help at `HelpContext`.
  std::function<void(int context)> OnHelp;

  // The extended text entry for the text; unset, "..." is disabled.
  std::function<std::optional<QString>(QWidget* parent, const QString& text)> OnExtendedText;
  // "&Schrift...".
  std::function<void()> OnFont;

  QLineEdit* E_Name;
  QLineEdit* E_Text;
  QPushButton* B_ExText;
  QPushButton* B_Font;

protected:
  void showEvent(QShowEvent* event) override;
};
