// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingsDialogData.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabBar;
class TColorButton;

// The fonts of new texts: one tab per kind of text, the fields below editing the tab's preset.
// The fields are enabled only when the presets are fixed at program start.
class TFontPresetsPage : public QWidget {
public:
  explicit TFontPresetsPage(int language, QWidget* parent = nullptr);
  void Fill(const TFontPresetChoice& fonts);
  TFontPresetChoice Read() const;
  void SetCustomColorFile(const QString& file);

  QRadioButton* RB_Merken;
  QRadioButton* RB_Vorbelegen;
  QTabBar* TC_Art;
  QComboBox* CB_Font;
  TColorButton* B_Farbe;
  QSpinBox* SE_Hoehe;
  QCheckBox* CB_Fett;
  QCheckBox* CB_Kursiv;
  QLabel* PB_Vorschau;

private:
  void ShowPreset(int tab);
  void StoreFields();
  void RefreshPreview();
  void RefreshEnabling();

  int Language;
  TTextPresets Presets = DefaultTextPresets();
  int Shown = tpText; // the preset the fields show
  bool Loading = false;
};
