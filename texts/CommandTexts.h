// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Captions and tool-bar hints of the main window's commands. A hint names the command and,
// in German, its shortcut in brackets.

// Menu "Datei".
inline constexpr TUiText txCmdExit{u"&Beenden", u"E&xit", u"&Quitter"};

// Menu "Bearbeiten".
inline constexpr TUiText txCmdUndo{u"&Rückgängig", u"&Undo", u"&Annuler"};
// An & marks the caption's mnemonic letter, the convention Qt uses for action texts; a caption
// without it has no mnemonic in that language.
inline constexpr TUiText txCmdRedo{u"Wiederherstellen", u"&Redo", u"&Rétablir"};
inline constexpr TUiText txCmdCut{u"&Ausschneiden", u"&Cut", u"Co&uper"};
inline constexpr TUiText txCmdCopy{u"&Kopieren", u"&Copy", u"&Copier"};
inline constexpr TUiText txCmdPaste{u"&Einfügen", u"&Paste", u"C&oller"};
inline constexpr TUiText txCmdDuplicate{u"&Duplizieren", u"Du&plicate", u"&Dupliquer"};
// Only the German hints name the shortcut in brackets, as the file's opening comment says; English
// and French give the bare command name.
inline constexpr TUiText txHintUndo{u"Rückgängig [Strg-Z]", u"Undo", u"Annuler"};
inline constexpr TUiText txHintRedo{u"Wiederherstellen [Strg-Y]", u"Redo", u"Rétablir"};
inline constexpr TUiText txHintCut{u"Ausschneiden [Strg-X]", u"Cut", u"Couper"};
inline constexpr TUiText txHintCopy{u"Kopieren [Strg-C]", u"Copy", u"Copier"};
inline constexpr TUiText txHintPaste{u"Einfügen [Strg-V]", u"Paste", u"Coller"};
// Strg is the German label of the Ctrl key, so these hints read as Ctrl-Z, Ctrl-Y, Ctrl-X, Ctrl-C,
// Ctrl-V and Ctrl-D.
inline constexpr TUiText txHintDuplicate{u"Duplizieren [Strg-D]", u"Duplicate", u"Dupliquer"};

// The zoom button of the tool bar and its drop-down menu.
inline constexpr TUiText txCmdZoomMenu{u"Zoom", u"Zoom", u"Zoom"};
// The drop-down entries keep the word Zoom in all three languages and add what is zoomed to: the
// page, all elements or only the selected ones.
inline constexpr TUiText txCmdZoomPage{u"Zoom Blatt", u"Zoom page", u"Zoom page"};
inline constexpr TUiText txCmdZoomElements{u"Zoom Elemente", u"Zoom elements", u"Zoom éléments"};
inline constexpr TUiText txCmdZoomSelection{u"Zoom markierte Elemente", u"Zoom selected elements",
                                            u"Zoom éléments sélectionnés"};

// Menu "Bearbeiten".
inline constexpr TUiText txCmdDelete{u"Löschen", u"&Delete", u"&Effacer"};
// The chosen mnemonic letters differ per language, so each translation picks its own letter within
// its own words.
inline constexpr TUiText txCmdSelectAll{u"Alles &markieren", u"Select &all", u"Sélectionner &tout"};

// Menu "Funktionen".
inline constexpr TUiText txCmdToFront{u"Nach v&orne stellen", u"Set to &front",
                                      u"Mettre au &premier plan"};
// The French caption uses the acute accent where an apostrophe would stand, as the other French
// texts here do.
inline constexpr TUiText txCmdToBack{u"Nach h&inten stellen", u"Set to &back",
                                     u"Mettre à l´&arrière-plan"};
// Rotate 90° acts at once and carries no ellipsis. The captions ending in three dots, such as
// Rotate... and Scale..., follow the convention for commands that ask for more input first.
inline constexpr TUiText txCmdRotate90{u"Rotieren 90°", u"Rotate 90°", u"Rotation 90°"};
inline constexpr TUiText txCmdRotate{u"&Drehen...", u"&Rotate...", u"&Rotation..."};
inline constexpr TUiText txCmdScale{u"Skalieren...", u"Scale...", u"Echelle..."};
inline constexpr TUiText txCmdMirrorHorizontal{u"&Horizontal spiegeln", u"Mirror &horizontal",
                                               u"Miroir &horizontal"};
inline constexpr TUiText txCmdMirrorVertical{u"&Vertikal spiegeln", u"Mirror &vertical",
                                             u"Miroir &vertical"};
// Build group and Split group are paired; their hints below name Strg-G and Strg-U in German.
inline constexpr TUiText txCmdGroup{u"&Gruppe bilden", u"B&uild group", u"&Grouper"};
inline constexpr TUiText txCmdUngroup{u"Gr&uppe auflösen", u"S&plit group", u"&Dégrouper"};
inline constexpr TUiText txCmdColorize{u"&Elemente einfärben...", u"&Colorize elements...",
                                       u"&Colorer éléments..."};
// The pen-width caption ends in three dots like the other commands that open a dialog.
inline constexpr TUiText txCmdPenWidth{u"Strichstärke verändern...", u"Adjust pen width...",
                                       u"Modifier l´épaisseur du trait..."};

// Menu "Bauteil".
inline constexpr TUiText txCmdDissolveComponent{u"Bauteil &auflösen", u"&Split component",
                                                u"&Dissoudre composant"};

// The align button of the tool bar and its drop-down menu.
inline constexpr TUiText txCmdAlignMenu{u"Ausrichten", u"Align", u"Aligner"};
// Entries of the align drop-down: four edges and the two centre lines. The French texts use verbs
// of placing rather than the word for aligning for the centres.
inline constexpr TUiText txCmdAlignTop{u"Oben ausrichten", u"Align top", u"Aligner en haut"};
inline constexpr TUiText txCmdAlignBottom{u"Unten ausrichten", u"Align bottom", u"Aligner en bas"};
inline constexpr TUiText txCmdAlignLeft{u"Links ausrichten", u"Align left", u"Aligner à gauche"};
inline constexpr TUiText txCmdAlignRight{u"Rechts ausrichten", u"Align right", u"Aligner à droite"};
inline constexpr TUiText txCmdAlignHorizontalCentre{
    u"Horizontal-Mittig ausrichten", u"Align horizontal centres", u"Centrer horizontalement"};
inline constexpr TUiText txCmdAlignVerticalCentre{
    u"Vertikal-Mittig ausrichten", u"Align vertical centres", u"Centrer verticalement"};

// Hints of the tool bar's command buttons.
inline constexpr TUiText txHintDelete{u"Löschen [Entf]", u"Delete", u"Effacer"};
// The hints for to front and to back give no shortcut in any language, unlike most other hints
// here.
inline constexpr TUiText txHintToFront{u"Nach vorn setzen", u"Set to front",
                                       u"Mettre au premier plan"};
inline constexpr TUiText txHintToBack{u"Nach hinten setzen", u"Set to back",
                                      u"Mettre à l´arrière-plan"};
// The German hint ties Rotate 90° to Strg-R.
inline constexpr TUiText txHintRotate90{u"Rotieren 90° [Strg-R]", u"Rotate 90°", u"Rotation 90°"};
inline constexpr TUiText txHintMirrorHorizontal{u"Horizontal spiegeln [Strg-M]",
                                                u"Mirror horizontal", u"Miroir horizontal"};
// Vertical mirroring adds Alt to the horizontal shortcut, Strg-Alt-M beside Strg-M.
inline constexpr TUiText txHintMirrorVertical{u"Vertikal Spiegeln [Strg-Alt-M]", u"Mirror vertical",
                                              u"Miroir vertical"};
inline constexpr TUiText txHintGroup{u"Gruppieren [Strg-G]", u"Build group", u"Grouper"};
inline constexpr TUiText txHintUngroup{u"Gruppe auflösen [Strg-U]", u"Split group", u"Dégrouper"};

// Menu "?".
inline constexpr TUiText txCmdHelp{u"&Hilfethemen...", u"&Contents...", u"&Sommaire..."};
// The help and about entries both end in three dots and each has a mnemonic in every language.
inline constexpr TUiText txCmdAbout{u"Inf&o...", u"&About...", u"&A propos..."};

// Menu "Optionen".
inline constexpr TUiText txCmdLinePreset{u"Linien-Voreinstellung...", u"Line preset...",
                                         u"Préréglage des lignes..."};
// Fill preset pairs with the line preset above; both captions end in three dots and have no
// mnemonic.
inline constexpr TUiText txCmdFillPreset{u"Flächen-Voreinstellung...", u"Fill preset...",
                                         u"Préréglage des surfaces..."};
