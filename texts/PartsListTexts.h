// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of the component list: the command, the list text itself, its window, the export
// dialog and their messages.

inline constexpr TUiText txCmdPartsList{u"&Stückliste erstellen...", u"Create component &list...",
                                        u"Créer &liste composants..."};
// Shorter than the command above, with neither mnemonic nor ellipsis; in all three languages its
// words match the list title further down.
inline constexpr TUiText txPartsListHint{u"Stückliste", u"Component list", u"Liste composants"};
// The command's own words without its '&' and trailing dots, so the text reads as a plain caption
// in each language.
inline constexpr TUiText txPartsListPagesTitle{u"Stückliste erstellen", u"Create component list",
                                               u"Créer liste composants"};

// The list text. The title is also the window's caption and the print job's name.
inline constexpr TUiText txPartsListTitle{u"Stückliste", u"Component list", u"Liste composants"};
// %1 the date, %2 the time.
inline constexpr TUiText txPartsListDate{u"Vom:\t%1 um %2 Uhr", u"Date:\t%1 Time: %2",
                                         u"Date:\t%1 Heure: %2"};
// Set out like the date line above: the label, a tab, then the value.
inline constexpr TUiText txPartsListFile{u"Datei:\t%1", u"File:\t%1", u"File:\t%1"};
// The page's name stands between double quotes in every language, so a name with spaces, or an
// empty one, still shows where it begins and ends.
inline constexpr TUiText txPartsListPage{u"Blatt:\t\"%1\"", u"Page:\t\"%1\"", u"Page:\t\"%1\""};

// The list window.
inline constexpr TUiText txPartsListFileData{u"&Dateidaten ", u"&File data", u"&Fichier données"};
// The character after '&' is the one Qt shows as the mnemonic when this text labels a widget, and
// each language picks its own letter.
inline constexpr TUiText txPartsListCollect{u"Gleiche &Werte zus.", u"Collect &values",
                                            u"Collecter &valeurs"};
// Only the English and French forms have a mnemonic; the German form carries no '&'.
inline constexpr TUiText txPartsListQuantity{u"Häufigkeit", u"&Quantity", u"&Quantité"};
// Paired with the quantity text above and split the same way: a mnemonic in English and French,
// none in German.
inline constexpr TUiText txPartsListAlphabetical{u"Alphabetisch", u"&Alphabetical",
                                                 u"&Alphabétique"};
// Both position labels end in a colon in every language, so they can stand directly before their
// value.
inline constexpr TUiText txPartsListTop{u"Oben:", u"Top:", u"Haut:"};
inline constexpr TUiText txPartsListLeft{u"Links:", u"Left:", u"Gauche:"};
// Four of the button texts (print, open, save, export) end in an ellipsis; copy and close do not.
inline constexpr TUiText txPartsListPrint{u"&Drucken...", u"&Print...", u"&Imprimer..."};
// The German form says copy, while English and French name the clipboard; each keeps a mnemonic.
inline constexpr TUiText txPartsListCopy{u"&Kopieren", u"Clip&board", u"Presse&papier"};
// The German mnemonic falls on the second letter, after the umlaut.
inline constexpr TUiText txPartsListOpen{u"Ö&ffnen...", u"&Open...", u"&Ouvrir..."};
inline constexpr TUiText txPartsListSave{u"&Speichern...", u"&Save...", u"&Sauvegarder..."};
// Among the button texts from print to close, the only one with no '&' in any language.
inline constexpr TUiText txPartsListExport{u"Exportieren...", u"Export...", u"Exporter..."};
inline constexpr TUiText txPartsListClose{u"&Schliessen", u"&Close", u"&Fermer"};
// %1 the number of lines.
inline constexpr TUiText txPartsListLines{u" Zeilen: %1", u" Lines: %1", u" Lignes: %1"};
// Only the label before the parentheses is translated; the pattern (*.rtf) is identical in all
// three, so a Qt file dialog matches the same files whatever the language.
inline constexpr TUiText txPartsListRtfFilter{u"Stücklisten (*.rtf)", u"Component lists (*.rtf)",
                                              u"Listes composants (*.rtf)"};
// %1 the file.
inline constexpr TUiText txPartsListNotRtf{u"Die Datei \"%1\" ist keine lesbare RTF-Datei.",
                                           u"The file \"%1\" is no readable RTF file.",
                                           u"Le fichier \"%1\" n´est pas un fichier RTF lisible."};
// Identical in all three languages to the general print failure text among the printing texts, yet
// kept as its own constant.
inline constexpr TUiText txPartsListPrintFailed{u"Der Druck konnte nicht gestartet werden.",
                                                u"Printing could not be started.",
                                                u"L´impression n´a pas pu être lancée."};

// The export dialog.
inline constexpr TUiText txPartsExportTitle{u"Export", u"Export", u"Exporter"};
inline constexpr TUiText txPartsExportSeparator{u"Trennzeichen", u"Separator", u"Séparateur"};
// Semicolon and tab are the two values the command-line bom's --separator takes, as its help text
// lists them; only the German forms have mnemonics here.
inline constexpr TUiText txPartsExportSemicolon{u"Se&mikolon", u"Semicolon", u"Point-virgule"};
inline constexpr TUiText txPartsExportTab{u"&Tabulator", u"Tabulator", u"Tabulateur"};
inline constexpr TUiText txPartsExportFieldNames{
    u"&Feldnamen als 1. Zeile", u"Field names in 1. row", u"Noms champs en 1. ligne"};
// As with the separator choices and the field-names box, the mnemonic exists only in German.
inline constexpr TUiText txPartsExportEmptyLines{u"&Leerzeilen einfügen", u"Insert empty lines",
                                                 u"Insérer lignes vides"};
// Save and cancel, unlike the options above them, have mnemonics in all three languages.
inline constexpr TUiText txPartsExportSave{u"&Speichern...", u"&Save...", u"&Sauver..."};
inline constexpr TUiText txPartsExportCancel{u"&Abbrechen", u"&Cancel", u"&Annuler"};
// The pattern (*.txt) is the same in every language; only the label is translated.
inline constexpr TUiText txPartsExportFilter{u"Textdateien (*.txt)", u"Textfiles (*.txt)",
                                             u"Texte (*.txt)"};

// The field names of the three columns, with and without collected values.
inline constexpr TUiText txPartsFieldIdentifier{u"Bezeichner", u"Identifier", u"Identificateur"};
// Heads the count column; its French word is the list window's quantity choice without the '&'.
inline constexpr TUiText txPartsFieldNumber{u"Anzahl", u"Number", u"Quantité"};
// Heads the value column; the dimension dialog's value text uses the same three words.
inline constexpr TUiText txPartsFieldValue{u"Wert", u"Value", u"Valeur"};
inline constexpr TUiText txPartsFieldComment{u"Kommentar", u"Comment", u"Commentaire"};

// velto-cli bom.
inline constexpr TUiText txCliHelpBom{
    u"\n"
    u"Stückliste:\n"
    u"  bom EIN [--pages LISTE] [--collect] [--separator semicolon|tab] [--names]\n"
    u"                   Schreibt die Stückliste der Blätter als Text mit Trennzeichen auf\n"
    u"                   die Standardausgabe, wie der Export der Stückliste. LISTE nennt\n"
    u"                   Blätter ab 1, etwa 1,3-5; ohne Angabe alle Blätter. --collect fasst\n"
    u"                   gleiche Werte zusammen, --names schreibt die Feldnamen als 1. Zeile.\n",
    u"\n"
    u"Component list:\n"
    u"  bom IN [--pages LIST] [--collect] [--separator semicolon|tab] [--names]\n"
    u"                   Writes the component list of the pages as delimited text to the\n"
    u"                   standard output, as the component list's export does. LIST names\n"
    u"                   pages from 1, such as 1,3-5; without it all pages. --collect\n"
    u"                   collects equal values, --names writes the field names first.\n",
    u"\n"
    u"Liste des composants :\n"
    u"  bom ENTRÉE [--pages LISTE] [--collect] [--separator semicolon|tab] [--names]\n"
    u"                   Écrit la liste des composants des pages en texte délimité sur la\n"
    u"                   sortie standard, comme l´export de la liste. LISTE nomme des pages\n"
    u"                   à partir de 1, par exemple 1,3-5 ; sans elle toutes les pages.\n"
    u"                   --collect collecte les valeurs égales, --names écrit d´abord les\n"
    u"                   noms des champs.\n"};
// Shown when bom gets no input file or more than one, as the word for "exactly" in each language
// says.
inline constexpr TUiText txCliBomArguments{u"bom braucht genau eine Eingabedatei",
                                           u"bom needs exactly one input file",
                                           u"bom demande exactement un fichier d´entrée"};
// %1 the list as given.
inline constexpr TUiText txCliBomBadPages{
    u"die Blattliste \"%1\" ist keine Liste von Zahlen ab 1",
    u"the page list \"%1\" is no list of numbers from 1 on",
    u"la liste de pages \"%1\" n´est pas une liste de nombres à partir de 1"};
// The words semicolon and tab stay untranslated in every language, because they are the values the
// --separator option takes, as the bom help text lists them.
inline constexpr TUiText txCliBomBadSeparator{
    u"das Trennzeichen \"%1\" ist weder semicolon noch tab",
    u"the separator \"%1\" is neither semicolon nor tab",
    u"le séparateur \"%1\" n´est ni semicolon ni tab"};
