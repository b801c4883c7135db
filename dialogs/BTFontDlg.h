// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Inscription.h"

#include <QDialog>
#include <functional>
#include <optional>

class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

// "Beschriftung...": the fonts and heights of the identifiers, values and contacts of
// components, shown on a resistor as they would look, and which components take them.
class TBTFontDlg : public QDialog {
public:
  TBTFontDlg(int language, const TInscriptionFonts& start, QWidget* parent = nullptr);

  TInscriptionFonts Fonts() const;
  TInscriptionScope Scope() const;

  // Asks for a font in place of the font dialog; nothing when cancelled.
  std::function<std::optional<TTextFont>(const TTextFont& start)> OnChooseFont;

  // The character height of a preview label in pixels for a text height in drawing units:
  // 13 pixels to the millimetre, of which the characters take a third.
  static int PreviewPixels(int height);

  QSpinBox* SE_Bezeichner;
  QSpinBox* SE_Wert;
  QSpinBox* SE_Kontakt;
  QPushButton* B_Bezeichner;
  QPushButton* B_Wert;
  QPushButton* B_Kontakt;
  QRadioButton* RB_Projekt;
  QRadioButton* RB_Seite;
  QRadioButton* RB_Markiert;
  QWidget* PB_Vorschau;

private:
  void ChooseFont(TTextFont& font);
  std::optional<TTextFont> AskFont(const TTextFont& start);

  // The fonts chosen; their heights are those of the spin edits.
  TInscriptionFonts Chosen;
};
