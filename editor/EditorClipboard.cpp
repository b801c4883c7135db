// SPDX-License-Identifier: GPL-3.0-or-later
// Cut, copy, paste and duplicate through the system clipboard.
#include "Editor.h"

void TEditor::Copy() {}
void TEditor::Cut() {}
void TEditor::Paste() {}
void TEditor::Duplicate() {}
