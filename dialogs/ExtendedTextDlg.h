// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class TUserTexts;
class TUserVariables;
struct TUiText;

// "Erweiterte Texteingabe": one line of text and three menus that insert a fixed variable, a
// user variable or a text constant at the caret. The variables are the document's, the
// constants the user's; "Definieren..." hands over to the settings dialog.
class TExtendedTextDlg : public QDialog {
public:
  TExtendedTextDlg(int language, const QString& text, TUserVariables& variables,
                   const TUserTexts& constants, QWidget* parent = nullptr);

  QString Text() const;
  // Puts the text in place of the selection, or at the caret, and gives the line the focus.
  // The system clipboard is not used, so what the user keeps there stays.
  void InsertAtCaret(const QString& text);

  // The help topic of the dialog.
  static constexpr int HelpContext = 6730;
  // Opens the help at a topic; unset, the help button does nothing.
  std::function<void(int context)> OnHelp;
  // Open the settings dialog at its page of user variables or of text constants; the menus
  // show what it leaves behind. Unset, the "Definieren..." buttons are hidden.
  std::function<void()> OnDefineVariables;
  std::function<void()> OnDefineTextConstants;
  // Tells the user that a menu has nothing to offer; unset, a message box says it.
  std::function<void(const QString& text)> OnTell;

  QLineEdit* E_Text;
  QPushButton* B_FixedVariable;
  QPushButton* B_UserVariable;
  QPushButton* B_DefineVariables;
  QPushButton* B_TextConstant;
  QPushButton* B_DefineTextConstants;

protected:
  void showEvent(QShowEvent* event) override;

private:
  // Drops a menu of the captions below the button and inserts the one chosen; an empty caption
  // is a separator. Without captions the user is told `none` instead.
  void Offer(QPushButton* button, const QStringList& captions, const TUiText* none);
  void Tell(const QString& text);

  int Language;
  TUserVariables& Variables;
  const TUserTexts& Constants;
};
