// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExportSettings.h"

#include <QDialog>
#include <iterator>

class QRadioButton;

// The dialog "Kopieren in die Zwischenablage": the resolution of the picture and whether it
// shows all elements or the selection, which it offers and preselects only when something is
// selected.
class TClipboardExportDialog : public QDialog {
public:
  TClipboardExportDialog(int language, const TClipboardExportSettings& start, bool hasSelection,
                         QWidget* parent = nullptr);

  TClipboardExportSettings Settings() const;

  // One button per resolution, in the order of ClipboardDpis.
  QRadioButton* RB_Dpi[std::size(ClipboardDpis)];
  QRadioButton* RB_All;
  QRadioButton* RB_Selection;
};
