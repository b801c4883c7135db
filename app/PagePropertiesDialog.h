// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageFormat.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

// The dialog "Blatt einrichten": paper format, size and orientation, name and extended
// description of one page.
class TPagePropertiesDialog : public QDialog {
public:
  TPagePropertiesDialog(int language, const TPageProperties& start, QWidget* parent = nullptr);

  TPageProperties Properties() const;

  static constexpr int HelpContext = 1400;
  // The Help button asks for the help at `HelpContext`.
  std::function<void(int context)> OnHelp;

  QComboBox* CB_Format;
  QSpinBox* SE_Width;
  QSpinBox* SE_Height;
  QRadioButton* RB_Portrait;
  QRadioButton* RB_Landscape;
  QLineEdit* E_Name;
  QPlainTextEdit* M_Description;

private:
  void FormatChosen(int index);
  void OrientationChosen();
  void SizeEdited();

  bool Filling = false; // sizes set by the dialog itself do not make the format free
  bool ShownPortrait = false;
};
