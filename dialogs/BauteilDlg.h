// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComponentProperties.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class QWidget;

// The component properties dialog: identifier, value and options of one component, and the
// names and texts of its contacts in a grid that the "Kontakte" button shows beside the
// fields. Opened on one of several selected components (MultiEdit), it marks every field
// the user changes in sky blue; the caller applies only those to the others.
class TBauteilDlg : public QDialog {
public:
  // The result when the component editor closed with OK: the dialog's fields went into the
  // component with its drawing.
  static constexpr int EditedInEditor = 2;

  TBauteilDlg(int language, const TComponentFields& fields, bool multiEdit, bool parentEnabled,
              QWidget* parent = nullptr);

  // The fields as the user left them.
  TComponentFields Fields() const;
  // The fields the user changed while MultiEdit was set.
  TComponentFieldMarks Marks() const { return Changed; }
  bool MultiEdit() const { return Multi; }
  // The contacts grid stands beside the fields.
  bool ContactsShown() const;
  void ShowContacts(bool shown);

  // "&Editor...": edits the drawing with the current fields. True when the editor closed with
  // OK; the dialog then closes with EditedInEditor, else it is cancelled. Unset, the button
  // is hidden.
  std::function<bool(const TComponentFields& fields)> OnEditor;
  // The extended text entry for a text with its selection; nothing when cancelled.
  std::function<std::optional<QString>(const QString& text, int selectionStart,
                                       int selectionLength)>
      OnExtendedText;
  // Tells the user something; unset, a message box says it.
  std::function<void(const QString& text)> OnTell;

  QLineEdit* E_Bezeichner;
  QPushButton* B_Bezeichner;
  QCheckBox* CB_BezeichnerSichtbar;
  QCheckBox* CB_AutoNummer;
  QLineEdit* E_Wert;
  QPushButton* B_Wert;
  QCheckBox* CB_WertSichtbar;
  QCheckBox* CB_Nachfragen;
  QCheckBox* CB_Parent;
  QCheckBox* CB_Stueckliste;
  QLineEdit* E_Stuecklistentext;
  QLineEdit* E_Unterschrift;
  QPushButton* B_Editor;
  QToolButton* B_Kontakte;
  QTableWidget* SG_Kontakte;
  QPushButton* B_Edit;
  QPushButton* B_Zwischenablage;

  // What the identifier field takes by typing; the extended text entry may give more.
  static constexpr int IdentifierTyped = 200;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void Fill(const TComponentFields& fields);
  // Marks the field as changed (only while MultiEdit is set) and paints its control sky blue.
  void Mark(TComponentField field, QWidget* control);
  void ConnectMarks();
  void EditExtended(QLineEdit* edit, TComponentField field);
  void EditCell();
  void CopyContacts();
  void OpenEditor();
  void Tell(const QString& text);

  int Language;
  bool Multi;
  TComponentFieldMarks Changed = 0;
  QWidget* ContactPanel;
};
