// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Color.h"

class QComboBox;
class QFont;
class QLabel;
class QSpinBox;
class QWidget;

// The font fields the settings pages share.

// An editable list of the system's font families. A name the system lacks stays as it is
// written, so that opening and confirming a dialog never changes a stored font.
QComboBox* NewFontNameBox(QWidget* parent);
// A text height in 0.1 mm, 1 to 5000.
QSpinBox* NewTextHeightBox(QWidget* parent);
// Shows the sample of a text dialog in `font` at a fixed pixel size, bold, italic and in the
// colour as chosen: the sample shows the look, not the size.
void ShowFontSample(QLabel& sample, QFont font, int pixelSize, bool bold, bool italic,
                    TColor color);
// The colour behind a field the user changed while several elements are edited: sky blue.
inline constexpr unsigned ChangedFieldColor = 0xA6CAF0; // 0xRRGGBB
