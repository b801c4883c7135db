// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExportSettings.h"

#include <QDialog>
#include <iterator>

class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The dialog "Schaltplan exportieren": file type, colour, resolution and area, with the size
// of the picture shown as the choices change. It fills from and reads back a
// TExportSettings; ExportDialogView decides what it shows.
class TExportDialog : public QDialog {
public:
  TExportDialog(int language, const TExportSettings& start, const TExportSubject& subject,
                QWidget* parent = nullptr);

  TExportSettings Settings() const { return Current; }

  // One button per file type, in the order of ExportFileTypes.
  QRadioButton* RB_Type[std::size(ExportFileTypes)];
  QGroupBox* GB_Color;
  QRadioButton* RB_BlackWhite;
  QRadioButton* RB_Colored;
  QGroupBox* GB_Size;
  QSlider* TB_Dpi;
  QLabel* L_Original;
  QLabel* L_DpiCaption;
  QLabel* L_Dpi;
  QLabel* L_PixelsCaption;
  QLabel* L_Pixels;
  QRadioButton* RB_WholePage;
  QRadioButton* RB_AllElements;
  QRadioButton* RB_Selection;

private:
  void Show();

  TExportSubject Subject;
  TExportSettings Current;
  bool Showing = false; // controls set by Show do not count as the user's choices
};
