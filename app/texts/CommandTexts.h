// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Captions and tool-bar hints of the main window's commands. A hint names the command and,
// in German, its shortcut in brackets.

// Menu "Datei".
inline constexpr TUiText txCmdExit{u"&Beenden", u"E&xit", u"&Quitter"};

// The zoom button of the tool bar and its drop-down menu.
inline constexpr TUiText txCmdZoomMenu{u"Zoom", u"Zoom", u"Zoom"};
inline constexpr TUiText txCmdZoomPage{u"Zoom Blatt", u"Zoom page", u"Zoom page"};
inline constexpr TUiText txCmdZoomElements{u"Zoom Elemente", u"Zoom elements", u"Zoom éléments"};
inline constexpr TUiText txCmdZoomSelection{u"Zoom markierte Elemente", u"Zoom selected elements",
                                            u"Zoom éléments sélectionnés"};

// Menu "?".
inline constexpr TUiText txCmdHelp{u"&Hilfethemen...", u"&Contents...", u"&Sommaire..."};
inline constexpr TUiText txCmdAbout{u"Inf&o...", u"&About...", u"&A propos..."};
