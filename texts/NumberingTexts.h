// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Automatic numbering, renumbering, the component search and the value request.

// Commands, with their tool-bar hints.
inline constexpr TUiText txCmdRenumber{u"&Bauteile neu nummerieren...", u"&Renumber components...",
                                       u"&Renuméroter composants..."};
// Short tool-bar hint for txCmdRenumber.
inline constexpr TUiText txCmdRenumberHint{u"Nummerieren", u"Renumber", u"Numéroter"};
// Menu command that opens the component search window further down; its tool-bar hint follows.
inline constexpr TUiText txCmdSearchComponents{u"Bauteile suchen...", u"&Search components...",
                                               u"&Rechercher composants..."};
inline constexpr TUiText txCmdSearchComponentsHint{u"Bauteile suchen", u"Search components",
                                                   u"Rechercher composants"};

// The page selection of the renumbering.
inline constexpr TUiText txRenumberPagesCaption{u"Automatische Bauteilnummerierung",
                                                u"Select pages", u"Sélectionner pages"};
// Label over the list of pages to renumber; the two buttons below select and clear every entry.
inline constexpr TUiText txRenumberPagesLabel{u"Blätter auswählen", u"Pages", u"Pages"};
inline constexpr TUiText txRenumberSelectAll{u"&Alle auswählen", u"&Select all",
                                             u"&Sélectionner tout"};
inline constexpr TUiText txRenumberDeselectAll{u"Auswahl &entfernen", u"&Deselect all",
                                               u"&Désélectionner tout"};

// The sort choice of the renumbering.
inline constexpr TUiText txRenumberSortCaption{u"Bauteilnummerierung", u"Renumber",
                                               u"Numérotation automatique"};
// Caption of the three sort choices that follow.
inline constexpr TUiText txRenumberSortGroup{u"Geometrische Sortierung", u"Geometrical sort",
                                             u"Tri géométrique"};
// The three choices match the words none, columns and rows that velto-cli accepts, as txCliBadSort
// lists them.
inline constexpr TUiText txRenumberSortNone{u"keine Sortierung", u"&None", u"&Aucun"};
inline constexpr TUiText txRenumberSortColumns{u"Spaltenweise", u"C&olumns", u"&Colonnes"};
inline constexpr TUiText txRenumberSortRows{u"Zeilenweise", u"&Rows", u"&Lignes"};
// velto-cli takes the grid as a whole number from 5 to 50, as txCliBadGrid says.
inline constexpr TUiText txRenumberGridGroup{u"Geometrisches Raster", u"Geometrical grid",
                                             u"Grille géométrique"};
// The progress title while a page is renumbered. %1: the page caption.
inline constexpr TUiText txRenumberProgressPage{u"Blatt \"%1\"", u"Page \"%1\"", u"Page \"%1\""};

// Buttons of the small dialogs.
inline constexpr TUiText txNumberingOk{u"OK", u"OK", u"OK"};
// Used with txNumberingOk by the small dialogs of numbering.
inline constexpr TUiText txNumberingCancel{u"&Abbrechen", u"&Cancel", u"&Annuler"};

// The component search window.
inline constexpr TUiText txSearchCaption{u"Bauteilsuche", u"Component search",
                                         u"Recherche composant"};
// Search fields: identifier and value; English and French call the value "Type/Value".
inline constexpr TUiText txSearchIdentifier{u"Bezeichner:", u"Identifier:", u"Identificateur:"};
inline constexpr TUiText txSearchValue{u"Wert:", u"Type/Value:", u"Type/Valeur:"};
// Widens the search from one page to all pages.
inline constexpr TUiText txSearchAllPages{u"Alle Blätter", u"&All pages", u"&Toutes les pages"};
inline constexpr TUiText txSearchStart{u"Suche starten", u"&Start search", u"&Démarrer recherche"};
inline constexpr TUiText txSearchClose{u"&Schliessen", u"&Close", u"&Fermer"};
// Hint under the results; a double click shows the component, or txSearchGone if it is no longer
// there.
inline constexpr TUiText txSearchHint{u"Doppelklick zeigt das Bauteil an.",
                                      u"Double click to show component",
                                      u"Double-clic pour afficher le composant"};
// Column headings of the result list, one row per component found.
inline constexpr TUiText txSearchColumnIdentifier{u"Bezeichner", u"Identifier", u"Identificateur"};
inline constexpr TUiText txSearchColumnValue{u"Wert", u"Value", u"Valeur"};
inline constexpr TUiText txSearchColumnPage{u"Blatt", u"Page", u"Page"};
// %1: the number of components found.
inline constexpr TUiText txSearchFound{u" Gefunden: %1 Bauteile", u" Found: %1 components",
                                       u" Trouvé(s): %1 composant(s)"};
// Shown when a result is double-clicked but its component no longer exists.
inline constexpr TUiText txSearchGone{u"Das Bauteil ist nicht mehr vorhanden.",
                                      u"The component does not exist.",
                                      u"Le composant n´existe pas."};

// The value request when a component is dropped from the library.
inline constexpr TUiText txValueRequestCaption{u"Automatische Werteingabe", u"Request type/value",
                                               u"Type/valeur"};

// velto-cli renumber. %1: the value as given.
inline constexpr TUiText txCliRenumberArguments{
    u"renumber braucht eine Eingabe- und eine Ausgabedatei",
    u"renumber needs an input and an output file",
    u"renumber demande un fichier d´entrée et un fichier de sortie"};
// %1 is the sort as given, e.g. "diagonal" gives: the sort "diagonal" is not none, columns or
// rows.
inline constexpr TUiText txCliBadSort{u"die Sortierung \"%1\" ist nicht none, columns oder rows",
                                      u"the sort \"%1\" is not none, columns or rows",
                                      u"le tri \"%1\" n´est pas none, columns ou rows"};
// Rejects, for example, "4", "60" or "7.5".
inline constexpr TUiText txCliBadGrid{u"das Raster \"%1\" ist keine ganze Zahl von 5 bis 50",
                                      u"the grid \"%1\" is not a whole number from 5 to 50",
                                      u"la grille \"%1\" n´est pas un nombre entier de 5 à 50"};
// Rejects, for example, "0,2", since numbering starts at 1, or "a,b".
inline constexpr TUiText txCliBadPages{
    u"die Blätter \"%1\" sind keine Liste von Zahlen ab 1 wie 1,3",
    u"the pages \"%1\" are not a list of numbers from 1 on such as 1,3",
    u"les pages \"%1\" ne sont pas une liste de nombres à partir de 1 comme 1,3"};
// %1: how many components got a new number, other than one.
inline constexpr TUiText txCliRenumbered{u"%1 Bauteile neu nummeriert", u"%1 components renumbered",
                                         u"%1 composants renumérotés"};
// Used only when exactly one component got a new number; every other count, zero included, goes
// through txCliRenumbered.
inline constexpr TUiText txCliRenumberedOne{u"1 Bauteil neu nummeriert", u"1 component renumbered",
                                            u"1 composant renuméroté"};
