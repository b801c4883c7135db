// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Settings.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TColorButton;

// The fields of the dimension page, to tell which ones the user changed.
enum TDimensionField : unsigned {
  dfArrowAngle = 1u << 0,
  dfArrowLength = 1u << 1,
  dfDecimalPlaces = 1u << 2,
  dfDecimalPoint = 1u << 3,
  dfExtensionColor = 1u << 4,
  dfLineColor = 1u << 5,
  dfTextColor = 1u << 6,
  dfFontName = 1u << 7,
  dfFontHeight = 1u << 8,
  dfBold = 1u << 9,
  dfItalic = 1u << 10,
};

// The look of dimensions: arrows, number format, colours and font, with a preview. The
// settings dialog shows it for the presets of new dimensions; the dimension dialog can show
// the same page for the dimensions it edits, where with MultiEdit each field the user changes
// turns sky blue and is remembered as changed.
class TDimensionPage : public QWidget {
public:
  explicit TDimensionPage(int language, QWidget* parent = nullptr);

  void Fill(const TDimensionPresets& presets);
  TDimensionPresets Read() const;

  void SetMultiEdit(bool on) { MultiEdit = on; }
  // The fields changed since the marks were last cleared (TDimensionField bits).
  unsigned ChangedFields() const { return Changed; }
  void ClearMarks();

  // "Alle Bemassungen ändern": the fields are to become the presets and be given to every
  // dimension of the current page at once. Hidden while unset.
  std::function<void(const TDimensionPresets&)> OnChangeAll;
  // Where the colour buttons keep their custom colours.
  void SetCustomColorFile(const QString& file);

  QSpinBox* SE_Pfeilwinkel;
  QSpinBox* SE_Pfeillaenge;
  QComboBox* CB_Nachkomma;
  QCheckBox* CB_Dezimalpunkt;
  TColorButton* B_Hilfslinie;
  TColorButton* B_Masslinie;
  TColorButton* B_Text;
  QComboBox* CB_Font; // editable: a font this system lacks keeps its name
  QSpinBox* SE_Hoehe;
  QCheckBox* CB_Fett;
  QCheckBox* CB_Kursiv;
  QLabel* PB_Vorschau;
  QPushButton* B_Default;
  QPushButton* B_AlleAendern;

protected:
  void showEvent(QShowEvent* event) override;

private:
  // A field the user changed: marked with MultiEdit, and the preview follows.
  void Edited(QWidget* field, unsigned bit);
  void Mark(QWidget* field, bool marked);
  void RefreshPreview();

  bool MultiEdit = false;
  bool Filling = false;
  unsigned Changed = 0;
};
