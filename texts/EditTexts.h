// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of selecting and editing on a page: read-outs, the editing dialogs and the menus
// the page opens itself.

// The status read-out of a rotation drag, before the angle.
inline constexpr TUiText txRotateReadout{u"Drehen:", u"Rotate:", u"Rotation:"};
// Before the length of the polyline under the pointer or being edited.
inline constexpr TUiText txLengthLabel{u"Länge:", u"Length:", u"Longueur:"};

// The numeric input dialog.
inline constexpr TUiText txValueEntryCaption{u"Eingabe", u"Input", u"Saisie"};
// %1 and %2: the smallest and the largest value accepted.
inline constexpr TUiText txValueOutOfRange{u"Der Wert muss zwischen %1 ... %2 liegen.",
                                           u"The value must be %1 ... %2 .",
                                           u"The value must be %1 ... %2 ."};
// The "..." marks where the entered number goes, and the trailing sign gives its unit: degrees
// here, percent in txScaleToTitle.
inline constexpr TUiText txRotateByTitle{u"Drehen um ... °", u"Rotate ... °", u"Rotation ... °"};
// A percentage of the present size, so 100 keeps it, 50 halves it and 200 doubles it.
inline constexpr TUiText txScaleToTitle{u"Skalieren auf ... %", u"Scale ... %", u"Echelle ... %"};

// The pen-width dialog.
inline constexpr TUiText txPenWidthCaption{u"Strichstärke verändern", u"Adjust pen width",
                                           u"Adjust pen width"};
// Heading over the two choices below: a fixed width, or a change by a percentage.
inline constexpr TUiText txPenWidthGroup{u"Neue Strichstärke", u"New pen width", u"New pen width"};
inline constexpr TUiText txPenWidthFixed{u"Auf festen Wert setzen", u"Set to fixed value",
                                         u"Set to fixed value"};
inline constexpr TUiText txPenWidthPercent{u"Prozentual ändern", u"Adjust percentage",
                                           u"Adjust percentage"};
// In tenths of a millimetre, so a fixed value of 5 means 0.5 mm and 10 means 1 mm.
inline constexpr TUiText txPenWidthUnit{u"[1/10 mm]", u"[1/10 mm]", u"[1/10 mm]"};
inline constexpr TUiText txPercentUnit{u"%", u"%", u"%"};
// OK is the same word in every language; Help has access key H in German and English and A in
// French.
inline constexpr TUiText txDialogOk{u"OK", u"OK", u"OK"};
inline constexpr TUiText txDialogCancel{u"Abbrechen", u"&Cancel", u"&Cancel"};
inline constexpr TUiText txDialogHelp{u"&Hilfe", u"&Help", u"&Aide"};

// The node menu of a polyline or polygon.
inline constexpr TUiText txNodeRemove{u"Knoten entfernen", u"Remove node", u"Supprimer le nœud"};
// Splits the polyline at the node the menu belongs to, where txNodeRemove drops that node instead.
inline constexpr TUiText txNodeCutLine{u"Linie auftrennen", u"Cut line", u"Couper la ligne"};
// Unlike the two entries above, this works on every node of the line at once, not only on one.
inline constexpr TUiText txNodesToGrid{u"Alle Knoten am Raster ausrichten",
                                       u"Snap all nodes to grid",
                                       u"Aligner tous les nœuds sur la grille"};

// The page's context menu.
inline constexpr TUiText txPageMenuProperties{u"Eigenschaften...", u"Properties...",
                                              u"Propriétés..."};
// Cut to Delete end in no ellipsis, as they act at once; Properties, Rotate, Scale and Colorize
// end in one, as they ask for more first.
inline constexpr TUiText txPageMenuCut{u"Ausschneiden", u"Cut", u"Couper"};
inline constexpr TUiText txPageMenuCopy{u"Kopieren", u"Copy", u"Copier"};
inline constexpr TUiText txPageMenuPaste{u"Einfügen", u"Paste", u"Coller"};
inline constexpr TUiText txPageMenuDuplicate{u"Duplizieren", u"Duplicate", u"Dupliquer"};
inline constexpr TUiText txPageMenuDelete{u"Löschen", u"Delete", u"Effacer"};
// Moves the selection in the drawing order, to the top or to the bottom of the stack.
inline constexpr TUiText txPageMenuToFront{u"Nach vorne stellen", u"Set to front",
                                           u"Mettre au premier plan"};
inline constexpr TUiText txPageMenuToBack{u"Nach hinten stellen", u"Set to back",
                                          u"Mettre à l´arrière-plan"};
inline constexpr TUiText txPageMenuRotate{u"Drehen...", u"Rotate...", u"Rotation..."};
inline constexpr TUiText txPageMenuScale{u"Skalieren...", u"Scale...", u"Echelle..."};
inline constexpr TUiText txPageMenuMirrorH{u"Horizontal spiegeln", u"Mirror horizontal",
                                           u"Miroir horizontal"};
inline constexpr TUiText txPageMenuMirrorV{u"Vertikal spiegeln", u"Mirror vertical",
                                           u"Miroir vertical"};
inline constexpr TUiText txPageMenuColorize{u"Elemente einfärben...", u"Colorize elements...",
                                            u"Colorer éléments..."};
inline constexpr TUiText txPageMenuGroup{u"Gruppe bilden", u"Build group", u"Grouper"};
inline constexpr TUiText txPageMenuUngroup{u"Gruppe auflösen", u"Split group", u"Dégrouper"};
// Keeps the untranslated "Parent" and "Childs" of txComponentAcceptsChildren, so the menu and the
// properties dialog use the same terms.
inline constexpr TUiText txPageMenuAssignParent{u"Setze Parent", u"Assign Parent",
                                                u"Définir un parent"};
inline constexpr TUiText txPageMenuShowChilds{u"Zeige Childs", u"Show Childs", u"Afficher childs"};
inline constexpr TUiText txPageMenuFixDimension{u"Bemassung fixieren", u"Fix dimension",
                                                u"Fixer dimension"};
inline constexpr TUiText txPageMenuUnfixDimension{u"Bemassung Fixierung aufheben",
                                                  u"Unfix dimension", u"Effacer fix dimension"};
// "(e)" and "(s)" let one caption cover either one component or several.
inline constexpr TUiText txPageMenuAddToLibrary{u"Bauteil(e) in die Bibliothek kopieren",
                                                u"Add component(s) to library",
                                                u"Ajouter composant(s) à la librairie"};
