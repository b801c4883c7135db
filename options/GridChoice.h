// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TDocumentModel;
struct TPageData;

// The grid pitches offered wherever the user picks a grid from a list (the status bar's grid
// text, the tool bar's grid button), so that every such list offers and does the same.

// In drawing units (10 = 1 mm), in the order shown.
inline constexpr int GridPitchChoices[] = {1, 2, 5, 10, 20, 25, 50, 100};

// The caption of a pitch: millimetres in the language's way of writing decimals ("2,5 mm").
QString GridPitchCaption(int units, int language);

// Gives the page the pitch (at least one unit). The pitch is stored with the document, so a
// change goes through the model. True when the pitch changed; the caller repaints the page
// and refreshes the grid text and the rulers.
bool ChooseGridPitch(TDocumentModel& model, TPageData& page, int units);
