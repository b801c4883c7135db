// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of the page list: the commands of the menu "Blatt", their dialogs and messages.

inline constexpr TUiText txCmdNewPage{u"Neues Blatt...", u"New page...", u"Nouvelle page..."};
// The ampersand marks the access key, which falls on a different letter in each language.
inline constexpr TUiText txCmdLoadPage{u"Blatt la&den...", u"&Load page...", u"&Charger page..."};
inline constexpr TUiText txCmdSavePage{u"Blatt &speichern...", u"&Save page...",
                                       u"&Enregistrer page..."};
// The page commands from here on act on the page list.
inline constexpr TUiText txCmdCopyPage{u"Blatt kopieren...", u"Copy page...", u"Copier page..."};
inline constexpr TUiText txCmdDeletePage{u"Blatt löschen...", u"Delete page...",
                                         u"Effacer page..."};
inline constexpr TUiText txCmdSortPages{u"Sortieren...", u"Sort...", u"Trier..."};

// Shown in place of txAskDeletePage when only one page is left.
inline constexpr TUiText txLastPageNotDeleted{u"Das letzte Blatt kann nicht gelöscht werden.",
                                              u"You can not delete the last page.",
                                              u"Vous ne pouvez pas effacer la dernière page."};
// %1: the page's name.
inline constexpr TUiText txAskDeletePage{u"Blatt \"%1\" wirklich löschen?", u"Delete page \"%1\" ?",
                                         u"Effacer page \"%1\" ?"};

// File dialog filter; the pattern *.blt stays the same and only the description is translated.
inline constexpr TUiText txPageFileFilter{u"Blätter (*.blt)", u"Pages (*.blt)", u"Pages (*.blt)"};

// The insert position dialog.
inline constexpr TUiText txInsertPageTitle{u"Blatt einfügen", u"Insert page", u"Insérer page"};
// Caption over the four insert choices.
inline constexpr TUiText txInsertPosition{u"Position", u"Position", u"Position"};
inline constexpr TUiText txInsertFirst{u"&Erstes Blatt", u"First page", u"Première page"};
inline constexpr TUiText txInsertLast{u"&Letztes Blatt", u"Last page", u"Dernière page"};
// "Before" and "After" refer to the page number labelled by txInsertPageNumber.
inline constexpr TUiText txInsertBefore{u"&Vor", u"Before", u"Avant"};
inline constexpr TUiText txInsertAfter{u"&Nach", u"After", u"Après"};
// Label of the page number that "Before" and "After" use.
inline constexpr TUiText txInsertPageNumber{u"Blatt:", u"Page:", u"Page:"};

// The sort dialog. The doubled ampersand stands for one.
inline constexpr TUiText txSortPagesTitle{u"Blätter sortieren", u"Sort pages", u"Trier pages"};
inline constexpr TUiText txSortPagesHeading{u"Liste mit Drag && Drop sortieren:",
                                            u"Use drag && drop to sort list:",
                                            u"Utilisez drag && drop pour trier la liste:"};

// The page properties dialog.
inline constexpr TUiText txCmdPageProperties{u"Eigenschaften...", u"Properties...",
                                             u"Propriétés..."};
// Title of the properties dialog; German names it by setting up the page.
inline constexpr TUiText txPagePropertiesTitle{u"Blatt einrichten", u"Page properties",
                                               u"Propriétés page"};
inline constexpr TUiText txPageFormatGroup{u"Blattformat", u"Format", u"Format"};
// Width and height of the page format; portrait and landscape follow below.
inline constexpr TUiText txPageWidth{u"Breite:", u"Width:", u"Largeur:"};
inline constexpr TUiText txPageHeight{u"Höhe:", u"Height:", u"Hauteur:"};
inline constexpr TUiText txPagePortrait{u"&Hochformat", u"&Portrait", u"&Portrait"};
inline constexpr TUiText txPageLandscape{u"&Querformat", u"&Landscape", u"&Paysage"};
// Caption over the page name; the extended description goes with it.
inline constexpr TUiText txPageNameGroup{u"Blattname", u"Name", u"Nom"};
inline constexpr TUiText txPageDescription{u"Erweiterte Beschreibung:", u"Extended description:",
                                           u"Description étendue:"};

// The menu "Formblatt".
inline constexpr TUiText txCmdEditFormSheet{u"Formblatt bearbeiten", u"Edit form",
                                            u"Modifier formulaire"};
// Loads and saves form sheets, whose files use txFormSheetFilter.
inline constexpr TUiText txCmdLoadFormSheet{u"Formblatt &laden...", u"&Load form...",
                                            u"&Charger formulaire..."};
inline constexpr TUiText txCmdSaveFormSheet{u"Formblatt &speichern...", u"&Save form...",
                                            u"&Enregistrer formulaire..."};
// Goes with the question txAskRemoveFormSheet.
inline constexpr TUiText txCmdRemoveFormSheet{u"Formblatt entfernen...", u"Remove form...",
                                              u"Enlever formulaire..."};
// Asked before the form sheet is removed from the schematic; English and French ask only "Remove
// form?".
inline constexpr TUiText txAskRemoveFormSheet{
    u"Soll das Formblatt wirklich vom Schaltplan entfernt werden?", u"Remove form?",
    u"Enlever formulaire?"};
// File dialog filter for form sheets, built like txPageFileFilter but with the pattern *.sbk.
inline constexpr TUiText txFormSheetFilter{u"Formblätter (*.sbk)", u"Forms (*.sbk)",
                                           u"Formulaires (*.sbk)"};

// The submenu of the menu "Blatt" and of the tab context menu that lists the pages.
inline constexpr TUiText txGoToPage{u"Gehe zu Blatt", u"Goto Page", u"Aller à la page"};
