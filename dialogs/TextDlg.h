// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FieldMarks.h"
#include "PropertyPrompts.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class TFontNameBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class TColorSwatch;

// "Texteigenschaften": the text, its height, alignment and font, and its links. The dialog is
// kept for the whole run: "Weniger"/"Mehr" stays as the user left it.
class TTextDlg : public QDialog {
public:
  TTextDlg(int language, QWidget* parent = nullptr);

  // Fills the dialog for a text; a locked text (a component's label, a contact's font) offers
  // only its font, height, colour and alignment.
  void Open(const TTextDialogRequest& request);
  TTextFields Fields() const;
  TFieldMarks& Marks() { return FieldMarks; }

  static constexpr int HelpContext = 3100;
  // The Help button asks for the help at `HelpContext`.
  std::function<void(int context)> OnHelp;

  // The extended text entry for the text and its selection; none when cancelled. Unset, "..."
  // is disabled.
  std::function<std::optional<QString>(QWidget* parent, const QString& text)> OnExtendedText;
  // Adds the link targets the document offers to the menu, one submenu per page, leaving out
  // the text being edited. Unset, there are no targets.
  std::function<void(QMenu& menu, const TText* edited)> OnFillTargets;
  // Tells the user that there are no targets; unset, a message box says it.
  std::function<void(const QString& text)> OnTell;

  QLineEdit* E_Text;
  QPushButton* B_ExText;
  QSpinBox* SE_mmHoehe;
  QComboBox* CB_Ausrichtung;
  TFontNameBox* CB_Font;
  QCheckBox* CB_Bold;
  QCheckBox* CB_Italic;
  TColorSwatch* CB_Farbe;
  QLabel* P_Vorschau;
  QGroupBox* G_ExternalLink;
  QLineEdit* E_Link;
  QPushButton* B_LinkFile;
  QGroupBox* G_InternalLink;
  QCheckBox* CB_Link;
  QLabel* L_LinkZiel;
  QPushButton* L_Ziel;
  QPushButton* B_Mehr;
  QMenu* TargetMenu;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void ShowLinks(bool shown);
  void ShowSample();
  void OpenTargetMenu();
  void SetTarget(const QString& target);

  int Language;
  TFieldMarks FieldMarks;
  bool LinksShown = true;
  bool Showing = false;
  const TText* Edited = nullptr;
};
