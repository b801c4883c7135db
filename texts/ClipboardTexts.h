// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Messages of the editor clipboard.

// Followed by a blank and what was found wrong.
inline constexpr TUiText txClipboardCannotRead{
    u"Die Elemente in der Zwischenablage können nicht gelesen werden, es wurde nichts "
    u"eingefügt.",
    u"The elements on the clipboard can not be read, nothing was pasted.",
    u"Les éléments du presse-papiers n´ont pas pu être lus, rien n´a été collé."};
