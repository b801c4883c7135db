// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of the parent-child list, the contact list and the link list: their commands,
// dialogs, column headings and messages, and velto-cli's "lists".

inline constexpr TUiText txCmdParentChildList{u"Parent-Child-Liste erstellen...",
                                              u"Create parent-child list...",
                                              u"Créer liste parent-enfant..."};
// The three list commands end in an ellipsis in every language, and none of them carries a
// mnemonic.
inline constexpr TUiText txCmdContactList{u"Kontaktliste erstellen...", u"Create contact list...",
                                          u"Créer liste de contacts..."};
inline constexpr TUiText txCmdLinkList{u"Linkliste erstellen...", u"Create link list...",
                                       u"Créer liste de liens..."};

// The parent-child list.
inline constexpr TUiText txParentChildListTitle{u"Parent-Child-Liste", u"Parent-Child list",
                                                u"Liste Parent-Enfant"};
// The check texts of the parent-child window have no mnemonic in any language.
inline constexpr TUiText txOnlyCurrentPage{u"Nur aktuelle Seite", u"Only current page",
                                           u"Seulement page courante"};
// The help text below says --contacts adds the children's contacts to the parent-child list, the
// command-line counterpart of this check.
inline constexpr TUiText txShowContacts{u"Kontake anzeigen", u"Show contacts", u"Montrer contacts"};
inline constexpr TUiText txFullExpand{u"Ausgeklappt", u"Full expand", u"Expension totale"};
// All three forms end in an ellipsis; only German has a mnemonic.
inline constexpr TUiText txParentChildClipboard{u"&Zwischenablage...", u"Clipboard...",
                                                u"Presse-Papiers..."};
// Put after a child on another page than its parent, in every language; %1 that page.
inline constexpr TUiText txOnOtherPage{u" auf Seite \"%1\"", u" auf Seite \"%1\"",
                                       u" auf Seite \"%1\""};
// Has no placeholder; the contact list and the link list have their own copied texts below.
inline constexpr TUiText txParentChildCopied{u"Die Daten wurden in die Zwischenablage kopiert",
                                             u"The data is now in the clipboard",
                                             u"Les données sont maintenant dans le presse-papiers"};

// The contact list.
inline constexpr TUiText txContactListTitle{u"Kontaktliste", u"Contact list", u"Liste de contacts"};
// The command's words without the ellipsis in German and English; in French the caption says
// Création where the command says Créer.
inline constexpr TUiText txContactListPagesTitle{u"Kontaktliste erstellen", u"Create contact list",
                                                 u"Création liste contacts"};
// Only German adds an ellipsis; every form has a mnemonic, each on a different letter.
inline constexpr TUiText txListClipboard{u"&Zwischenablage...", u"Clip&board", u"&Presse-papiers"};
// Spelled with ss in German, as the component list's close button is, unlike the print preview's.
inline constexpr TUiText txListClose{u"&Schliessen", u"&Close", u"&Fermer"};
// The four contact columns run page, component, contact and name.
inline constexpr TUiText txContactColumnPage{u"Blatt", u"Page", u"Page"};
inline constexpr TUiText txContactColumnComponent{u"Bauteil", u"Component", u"Composant"};
inline constexpr TUiText txContactColumnContact{u"Kontakt", u"Contact", u"Contact"};
// Name reads the same in German and English.
inline constexpr TUiText txContactColumnName{u"Name", u"Name", u"Nom"};
inline constexpr TUiText txContactListCopied{
    u"Die Kontaktdaten wurden in die Zwischenablage kopiert",
    u"The contact data is now in the clipboard",
    u"Les données du contact sont maintenant dans le presse-papiers"};

// The link list.
inline constexpr TUiText txLinkListTitle{u"Linkliste", u"Link list", u"Liste de liens"};
// The link list has two columns, page and link; its page heading matches the contact list's in all
// three languages.
inline constexpr TUiText txLinkColumnPage{u"Blatt", u"Page", u"Page"};
// Link stays untranslated in German.
inline constexpr TUiText txLinkColumnLink{u"Link", u"Link", u"Lien"};
// The French sentence is split over two adjacent literals, which C++ joins into one.
inline constexpr TUiText txLinkListCopied{u"Die Linkliste wurde in die Zwischenablage kopiert",
                                          u"The link list is now in the clipboard",
                                          u"La liste des liaison est maintenant dans le "
                                          u"presse-papiers"};

// velto-cli lists.
inline constexpr TUiText txCliHelpLists{
    u"\n"
    u"Parent-Child-, Kontakt- und Linkliste:\n"
    u"  lists EIN --kind parents|contacts|links [--pages LISTE] [--contacts]\n"
    u"                   Schreibt die Parent-Child-Liste, die Kontaktliste oder die Linkliste\n"
    u"                   als Text mit Tabulatoren auf die Standardausgabe, wie ihre Dialoge\n"
    u"                   sie in die Zwischenablage kopieren. LISTE nennt Blätter ab 1, etwa\n"
    u"                   1,3-5; ohne Angabe alle Blätter. --contacts nimmt in die\n"
    u"                   Parent-Child-Liste die Kontakte der Childs auf.\n",
    u"\n"
    u"Parent-child, contact and link lists:\n"
    u"  lists IN --kind parents|contacts|links [--pages LIST] [--contacts]\n"
    u"                   Writes the parent-child list, the contact list or the link list as\n"
    u"                   tab-separated text to the standard output, as their dialogs copy it\n"
    u"                   to the clipboard. LIST names pages from 1, such as 1,3-5; without it\n"
    u"                   all pages. --contacts adds the children's contacts to the\n"
    u"                   parent-child list.\n",
    u"\n"
    u"Listes parent-enfant, de contacts et de liens :\n"
    u"  lists ENTRÉE --kind parents|contacts|links [--pages LISTE] [--contacts]\n"
    u"                   Écrit la liste parent-enfant, la liste de contacts ou la liste de\n"
    u"                   liens en texte séparé par des tabulations sur la sortie standard,\n"
    u"                   comme leurs dialogues la copient dans le presse-papiers. LISTE nomme\n"
    u"                   des pages à partir de 1, par exemple 1,3-5 ; sans elle toutes les\n"
    u"                   pages. --contacts ajoute les contacts des enfants à la liste\n"
    u"                   parent-enfant.\n"};
// The kind values parents, contacts and links stay in English in every language, because they are
// the words --kind takes.
inline constexpr TUiText txCliListsArguments{
    u"lists braucht genau eine Eingabedatei und --kind parents, contacts oder links",
    u"lists needs exactly one input file and --kind parents, contacts or links",
    u"lists a besoin d´exactement un fichier d´entrée et de --kind parents, contacts ou links"};
// %1 the kind given.
inline constexpr TUiText txCliListsBadKind{u"unbekannte Liste \"%1\": parents, contacts oder links",
                                           u"unknown list \"%1\": parents, contacts or links",
                                           u"liste inconnue \"%1\": parents, contacts ou links"};
// %1 the page list given.
inline constexpr TUiText txCliListsBadPages{u"ungültige Blattauswahl \"%1\"",
                                            u"invalid page selection \"%1\"",
                                            u"sélection de pages invalide \"%1\""};
