// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of the main window and names the program gives.

// The title of every message box.
inline constexpr TUiText txMessageTitle{u"Velto", u"Velto", u"Velto"};

// Names given by the program.
inline constexpr TUiText txNewPageName{u"Neues Blatt", u"New page", u"Nouvelle page"};
// %1: the name of the page copied.
inline constexpr TUiText txCopyOf{u"Kopie von %1", u"Copy of %1", u"Copie de %1"};

// Folders inside the data folder, without the final separator.
inline constexpr TUiText txTemplateFolder{u"Vorlagen", u"Templates", u"Templates"};
inline constexpr TUiText txFilesFolder{u"Dateien", u"Files", u"Fichiers"};

// Titles of the main menu.
inline constexpr TUiText txMenuFile{u"&Datei", u"&File", u"&Fichier"};
inline constexpr TUiText txMenuEdit{u"&Bearbeiten", u"&Edit", u"&Editer"};
inline constexpr TUiText txMenuPage{u"B&latt", u"&Page", u"&Page"};
inline constexpr TUiText txMenuForms{u"&Formblatt", u"Fo&rms", u"Fo&rmulaires"};
inline constexpr TUiText txMenuFunctions{u"&Funktionen", u"&Functions", u"&Fonctions"};
inline constexpr TUiText txMenuOptions{u"&Optionen", u"Options", u"Options"};
inline constexpr TUiText txMenuComponents{u"B&auteil", u"&Components", u"&Composants"};
inline constexpr TUiText txMenuLibrary{u"B&ibliothek", u"&Library", u"&Librairie"};
inline constexpr TUiText txMenuHelp{u"&?", u"&?", u"&?"};

// The main window's title; a document with a file name adds " - [path]".
inline constexpr TUiText txWindowTitle{u"Velto 7.0", u"Velto 7.0", u"Velto 7.0"};

// The save-changes question. %1: the document's file name without its folder.
inline constexpr TUiText txSaveChangesTo{u"Änderungen in \"%1\" speichern?",
                                         u"Save changes to \"%1\" ?",
                                         u"Sauvegarder changement en \"%1\" ?"};
inline constexpr TUiText txSaveChanges{u"Änderungen speichern?", u"Save changes?",
                                       u"Sauvegarder les changements ?"};

// The banner above the page while its form sheet is edited.
inline constexpr TUiText txFormSheetBanner{u"Formblatt bearbeiten", u"Edit form",
                                           u"Editer formulaire"};
// The button where the rulers meet.
inline constexpr TUiText txOriginHint{u"Nullpunkt", u"Origin", u"Origine"};

// %1: the path of the help page.
inline constexpr TUiText txHelpMissing{u"Die Hilfe \"%1\" ist nicht vorhanden.",
                                       u"The help \"%1\" is missing.",
                                       u"L´aide \"%1\" est absente."};
inline constexpr TUiText txHelpCannotOpen{u"Die Hilfe \"%1\" kann nicht geöffnet werden.",
                                          u"The help \"%1\" can not be opened.",
                                          u"L´aide \"%1\" n´a pas pu être ouverte."};

// An error no operation handled, when it brings no text of its own.
inline constexpr TUiText txUnknownError{u"Unbekannter Fehler", u"Unknown error",
                                        u"Erreur inconnue"};

// The about box and the title window.
inline constexpr TUiText txAboutCaption{u"Info", u"About", u"A propos"};
inline constexpr TUiText txAboutText{
    u"Ein Editor für Schaltpläne und technische Zeichnungen.",
    u"An editor for circuit diagrams and technical drawings.",
    u"Un éditeur de schémas électriques et de dessins techniques."};
inline constexpr TUiText txAboutLicense{
    u"Freie Software unter der GNU General Public License, Version 3 oder später.",
    u"Free software under the GNU General Public License, version 3 or later.",
    u"Logiciel libre sous la GNU General Public License, version 3 ou ultérieure."};
