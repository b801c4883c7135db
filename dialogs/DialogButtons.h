// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialogButtonBox>
#include <functional>

class QDialog;
class QPushButton;

// The buttons that end Velto's own dialogs, captioned in the program's language rather than
// Qt's, so a dialog reads the same as the menus that opened it.
struct TDialogButtons {
  QDialogButtonBox* Box = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
};

// OK (the default button) and Cancel, accepting and rejecting `dialog`. Buttons a dialog adds
// of its own go into the returned box.
TDialogButtons AddDialogButtons(QDialog& dialog, int language,
                                Qt::Orientation orientation = Qt::Horizontal);

// A Help button in `box`; a click calls `onHelp` (the dialog's help topic is its business).
QPushButton* AddHelpButton(QDialogButtonBox& box, int language, std::function<void()> onHelp);
