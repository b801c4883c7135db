// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Captions and tool-bar hints of the main window's commands. A hint names the command and,
// in German, its shortcut in brackets.

// Menu "Datei".
inline constexpr TUiText txCmdExit{u"&Beenden", u"E&xit", u"&Quitter"};

// Menu "Bearbeiten".
inline constexpr TUiText txCmdUndo{u"&Rückgängig", u"&Undo", u"&Annuler"};
inline constexpr TUiText txCmdRedo{u"Wiederherstellen", u"&Redo", u"&Rétablir"};
inline constexpr TUiText txCmdCut{u"&Ausschneiden", u"&Cut", u"Co&uper"};
inline constexpr TUiText txCmdCopy{u"&Kopieren", u"&Copy", u"&Copier"};
inline constexpr TUiText txCmdPaste{u"&Einfügen", u"&Paste", u"C&oller"};
inline constexpr TUiText txCmdDuplicate{u"&Duplizieren", u"Du&plicate", u"&Dupliquer"};
inline constexpr TUiText txHintUndo{u"Rückgängig [Strg-Z]", u"Undo", u"Annuler"};
inline constexpr TUiText txHintRedo{u"Wiederherstellen [Strg-Y]", u"Redo", u"Rétablir"};
inline constexpr TUiText txHintCut{u"Ausschneiden [Strg-X]", u"Cut", u"Couper"};
inline constexpr TUiText txHintCopy{u"Kopieren [Strg-C]", u"Copy", u"Copier"};
inline constexpr TUiText txHintPaste{u"Einfügen [Strg-V]", u"Paste", u"Coller"};
inline constexpr TUiText txHintDuplicate{u"Duplizieren [Strg-D]", u"Duplicate", u"Dupliquer"};

// The zoom button of the tool bar and its drop-down menu.
inline constexpr TUiText txCmdZoomMenu{u"Zoom", u"Zoom", u"Zoom"};
inline constexpr TUiText txCmdZoomPage{u"Zoom Blatt", u"Zoom page", u"Zoom page"};
inline constexpr TUiText txCmdZoomElements{u"Zoom Elemente", u"Zoom elements", u"Zoom éléments"};
inline constexpr TUiText txCmdZoomSelection{u"Zoom markierte Elemente", u"Zoom selected elements",
                                            u"Zoom éléments sélectionnés"};

// Menu "?".
inline constexpr TUiText txCmdHelp{u"&Hilfethemen...", u"&Contents...", u"&Sommaire..."};
inline constexpr TUiText txCmdAbout{u"Inf&o...", u"&About...", u"&A propos..."};
