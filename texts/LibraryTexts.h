// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of the library panel: its buttons, its context menu, its dialogs and messages.

inline constexpr TUiText txLibColumnMinus{u"Spalte minus", u"Delete column", u"Colonne moins"};
// Counterpart of txLibColumnMinus; German and French name the pair by minus and plus, English by
// what each button does.
inline constexpr TUiText txLibColumnPlus{u"Spalte plus", u"Add column", u"Colonne plus"};
inline constexpr TUiText txLibCaptions{u"Bauteil-Unterschriften", u"Component description",
                                       u"Description des composants"};
// Same texts as txCmdPreviousLibrary further down, yet a separate constant, so changing one leaves
// the other as it is.
inline constexpr TUiText txLibPrevious{u"Vorherige Bibliothek", u"Previous library",
                                       u"Librairie précédente"};
// Same texts as txCmdNextLibrary further down, kept apart in the same way.
inline constexpr TUiText txLibNext{u"Nächste Bibliothek", u"Next library", u"Librairie suivante"};
// The ellipsis follows the usual convention for an entry that opens a dialog.
inline constexpr TUiText txLibFolders{u"Bibliotheken...", u"Libraries...", u"Librairies..."};

// The panel's context menu starts here; entries ending in an ellipsis follow the same convention.
inline constexpr TUiText txLibEditComponent{u"Bauteil bearbeiten...", u"Edit component...",
                                            u"Modifier composant..."};
inline constexpr TUiText txLibNewComponent{
    u"Neues Bauteil erstellen...", u"Create new component...", u"Créer nouveau composant..."};
// The one component entry here without an ellipsis.
inline constexpr TUiText txLibCopyComponent{u"Bauteil kopieren", u"Copy component",
                                            u"Copier composant"};
// Goes with the question txLibAskDeleteComponent.
inline constexpr TUiText txLibDeleteComponent{u"Bauteil löschen...", u"Delete component...",
                                              u"Effacer composant..."};
// The page entries from here on work on one library page, which is one library file.
inline constexpr TUiText txLibNewPage{u"Neue Bibliothek-Seite erstellen...", u"New library page...",
                                      u"Nouvelle page de librairie..."};
inline constexpr TUiText txLibCopyPage{u"Bibliothek-Seite kopieren...", u"Copy library page...",
                                       u"Copier page de librairie..."};
// Opens the page name dialog titled txLibNameDialog.
inline constexpr TUiText txLibRenamePage{
    u"Bibliothek-Seite umbenennen...", u"Rename library page...", u"Renommer page de librairie..."};
// Goes with txLibAskDeletePage, or txLibLastPage when only one page is left.
inline constexpr TUiText txLibDeletePage{u"Bibliothek-Seite löschen...", u"Delete library page...",
                                         u"Effacer page de librairie..."};
// Opens the dialog titled txLibInfoDialog with the lines of txLibInfoText.
inline constexpr TUiText txLibPageInfo{u"Bibliothek-Seite-Info...", u"Info library page...",
                                       u"Info page de librairie..."};
// German and English use the same word here.
inline constexpr TUiText txLibExplorer{u"Explorer...", u"Explorer...", u"Explorateur..."};

// The page name dialog and the page information dialog.
inline constexpr TUiText txLibNameDialog{u"Bibliotheksseite", u"Library entry",
                                         u"Page de librairie"};
// Label of the single name field in the page name dialog.
inline constexpr TUiText txLibNameLabel{u"Name", u"Name", u"Nom"};
// German says page where English and French say entry, as in txLibNameDialog's own titles.
inline constexpr TUiText txLibNewPageName{u"Neue Seite", u"New entry", u"Nouvelle entrée"};
// Title of the dialog that shows txLibInfoText.
inline constexpr TUiText txLibInfoDialog{u"Bibliotheksinformation", u"Library", u"Librairie"};
// %1 name, %2 number of entries, %3 file name, %4 folder.
inline constexpr TUiText txLibInfoText{u"Name: %1\nBauteile: %2\nDatei: %3\nOrdner: %4",
                                       u"Name: %1\nSymbols: %2\nFile: %3\nPath: %4",
                                       u"Nom: %1\nSymboles: %2\nFichier: %3\nDossier: %4"};

// %1: the folder as stored in the library folder entry.
inline constexpr TUiText txLibFolderMissing{
    u"Das Bibliotheks-Vezeichnis \"%1\" ist nicht vorhanden.",
    u"The library-folder \"%1\" does not exist.",
    u"Le dossier de la librairie \"%1\" n´existe pas."};
// Unlike txLibFolderMissing it takes no %1, so it names no file.
inline constexpr TUiText txLibFileMissing{
    u"Die ausgewählte Bibliotheksdatei kann nicht gefunden werden.",
    u"The selected library file can not be found.", u"The selected library file can not be found."};
// A plain yes or no question without a component name.
inline constexpr TUiText txLibAskDeleteComponent{
    u"Soll das Bauteil aus der Bibliothek gelöscht werden?", u"Delete component from the library?",
    u"Effacer composant de la librairie ?"};
// Shown in place of txLibAskDeletePage when the library has only one page, so no page is removed.
inline constexpr TUiText txLibLastPage{
    u"Die letzte Bibliotheksseite kann nicht gelöscht werden.",
    u"You can not delete the last page of the library.",
    u"Vous ne pouvez pas effacer la dernière page de la librairie."};
// %1: the page name.
inline constexpr TUiText txLibAskDeletePage{u"Seite \"%1\" ganz aus der Bibliothek löschen?",
                                            u"Remove page \"%1\" from the library?",
                                            u"Enlever page \"%1\" de la librairie ?"};
// %1: the names of the files left out, one per line.
inline constexpr TUiText txLibSkippedFiles{
    u"Diese Bibliotheksdateien sind beschädigt und werden nicht gezeigt:\n%1",
    u"These library files are damaged and are not shown:\n%1",
    u"Ces fichiers de librairie sont endommagés et ne sont pas affichés :\n%1"};
// %1: the file that could not be deleted.
inline constexpr TUiText txLibCannotDelete{u"Die Datei \"%1\" kann nicht gelöscht werden.",
                                           u"The file \"%1\" can not be deleted.",
                                           u"Le fichier \"%1\" ne peut pas être effacé."};

// The command of the "Component" menu and of the page's context menu.
inline constexpr TUiText txCmdAddToLibrary{u"Bauteil(e) in die Bibliothek &kopieren",
                                           u"&Add component(s) to library",
                                           u"&Ajouter composant(s) à la librairie"};
// Menu command texts; the wording matches txLibPrevious and txLibNext, the panel's buttons.
inline constexpr TUiText txCmdPreviousLibrary{u"Vorherige Bibliothek", u"Previous library",
                                              u"Librairie précédente"};
// Counterpart of txCmdPreviousLibrary.
inline constexpr TUiText txCmdNextLibrary{u"Nächste Bibliothek", u"Next library",
                                          u"Librairie suivante"};

// A library page that could not be read whole is never written. The panel says so while the
// page is chosen.
inline constexpr TUiText txLibPageLocked{
    u"Diese Bibliotheksseite konnte nicht vollständig gelesen werden. Sie bleibt unverändert; "
    u"Befehle, die sie ändern würden, sind gesperrt.",
    u"This library page could not be read in full. It stays unchanged; commands that would "
    u"change it are disabled.",
    u"Cette page de librairie n´a pas pu être lue en entier. Elle reste inchangée ; les "
    u"commandes qui la modifieraient sont désactivées."};
// Entry for a page shown with txLibPageLocked; the question that follows depends on how many
// components could be read.
inline constexpr TUiText txLibTakeReadable{u"Lesbare Bauteile in neue Seite übernehmen...",
                                           u"Take readable components into a new page...",
                                           u"Reprendre les composants lisibles dans une nouvelle "
                                           u"page..."};
// %1: a number of two or more.
inline constexpr TUiText txLibAskTakeReadableOne{
    u"1 Bauteil dieser Seite konnte gelesen werden. Soll es in eine neue Bibliotheksseite "
    u"übernommen werden? Die Datei bleibt unverändert.",
    u"1 component of this page could be read. Take it into a new library page? The file stays "
    u"unchanged.",
    u"1 composant de cette page a pu être lu. Le reprendre dans une nouvelle page de librairie "
    u"? Le fichier reste inchangé."};
// Plural form for %1 of two or more, e.g. 5 gives "5 components of this page could be read...";
// one readable component uses txLibAskTakeReadableOne, which has the number written in.
inline constexpr TUiText txLibAskTakeReadable{
    u"%1 Bauteile dieser Seite konnten gelesen werden. Sollen sie in eine neue Bibliotheksseite "
    u"übernommen werden? Die Datei bleibt unverändert.",
    u"%1 components of this page could be read. Take them into a new library page? The file "
    u"stays unchanged.",
    u"%1 composants de cette page ont pu être lus. Les reprendre dans une nouvelle page de "
    u"librairie ? Le fichier reste inchangé."};
// %1: the folder as stored in the library folder entry; %2: why it cannot be read.
inline constexpr TUiText txLibFolderUnreadable{
    u"Das Bibliotheks-Verzeichnis \"%1\" kann nicht gelesen werden: %2",
    u"The library folder \"%1\" can not be read: %2",
    u"Le dossier de la librairie \"%1\" ne peut pas être lu : %2"};
