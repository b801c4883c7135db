// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"
#include "TextProperties.h"

#include <QString>
#include <optional>

// The view settings that all pages share and the interface colours the canvas paints with.
// The values are those of a fresh installation; the settings file and the settings dialog
// overwrite them at start-up and when the user changes them.
struct TEditorSettings {
  int GridContrast = 2; // 0 no grid, 1 light, 2 medium, 3 dark
  int GridMarks = 2;    // major marks: 0 none, 1 every 4th, 2 every 5th, 3 every 10th step
  bool DotGrid = true;  // false draws lines
  bool RulersShown = true;
  bool GridSnap = true;
  bool RubberBand = true;
  bool ConnectionSnap = true;
  int AngleSnap = 450;         // tenths of a degree, 0 off
  int RotationAngleSnap = 150; // tenths of a degree, 0 off
  // The magnetic lines of every page are hidden (neither drawn nor attracting), or fixed
  // (drawn grey, neither grabbed nor moved). Kept while the program runs, never stored.
  bool MagnetLinesHidden = false;
  bool MagnetLinesFixed = false;

  // What the rotate and scale dialogs offer: the values last entered while the program runs.
  double LastRotateAngle = 90;   // degrees
  double LastScalePercent = 100; // percent
  // The kind of dimension the dimension tool draws: 0 standard, 1 radial, 2 diameter,
  // 3 angle, as last chosen at the tool's button.
  int DimensionType = 0;
  // The text dialog keeps its fields from one use to the next: the text tool offers them
  // again for the next new text of a page. None until the dialog was first confirmed.
  std::optional<TTextFields> LastTextFields;
  // The line height last confirmed in the text-rectangle dialog, which new text rectangles
  // take after the first one of a page.
  std::optional<int32_t> LastTextRectHeight;
  // The file of the colour picker's custom colours ("VELTO_COLORS.DAT" in the data folder);
  // empty keeps them only while the program runs.
  QString CustomColorFile;

  TColor PageColor = 0xF2FEFF;
  // Behind the form-sheet layer while it is edited and behind a component being edited, so
  // that the user sees at once that the normal drawing is not what is being worked on.
  TColor BackgroundEditColor = 0xE6E6E6;
  TColor ExternalLinkColor = 0xCCCCF6;
};

// The one set of settings the program runs with.
TEditorSettings& EditorSettings();

// Grid steps between major marks for a "marks" setting: 0 (none), 4, 5 or 10.
int GridMarkInterval(int marks);
