// SPDX-License-Identifier: GPL-3.0-or-later
// Placing mode: pasted and duplicated elements hang on the pointer until dropped.
#include "Editor.h"

void TEditor::StartPlacing() {}
