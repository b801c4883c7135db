// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of links between texts and of parent-child relations between components: following a
// link, its hover labels, the target menu of the text dialog, and the page menu's "Setze
// Parent" and "Zeige Childs".

// Following a link. The blanks after "Nicht verlinkt" belong to the message.
inline constexpr TUiText txNotLinked{u"Nicht verlinkt    ", u"Not linked    ", u"Not linked    "};
// %1 the name of the missing target.
inline constexpr TUiText txLinkNotFound{u"Link nicht gefunden: %1", u"Link not found: %1",
                                        u"Lien non trouvé: %1"};
inline constexpr TUiText txExternalLinkTitle{u"Externen Link ausführen", u"Execute external link",
                                             u"Execute external link"};
// %1 the link's target.
inline constexpr TUiText txExternalLinkQuestion{u"%1\n", u"%1\n", u"%1\n"};
inline constexpr TUiText txExternalLinkFailed{
    u"Fehler beim Ausführen des externen Links:\n\n\"%1\"",
    u"Can not execute the external link:\n\n\"%1\"",
    u"Can not execute the external link:\n\n\"%1\""};
// A link that names a program, a script or a desktop launcher, or an address of another kind
// than the web or mail; %1 the link's target.
inline constexpr TUiText txExternalLinkRefused{
    u"Dieser Link wird nicht geöffnet:\n\n\"%1\"\n\nVelto öffnet aus Links nur Web-Adressen "
    u"(http, https, mailto), Dokumente und Ordner, aber keine Programme oder Skripte.",
    u"This link is not opened:\n\n\"%1\"\n\nFrom links Velto opens web addresses (http, https, "
    u"mailto), documents and folders only, never programs or scripts.",
    u"Ce lien n´est pas ouvert:\n\n\"%1\"\n\nVelto n´ouvre depuis des liens que des adresses web "
    u"(http, https, mailto), des documents et des dossiers, jamais des programmes ou des "
    u"scripts."};

// The label over a hovered external-link band, followed by the link.
inline constexpr TUiText txExternalLinkLabel{u"Externer Link: ", u"External link: ",
                                             u"External link: "};

// The target menu of the text dialog.
inline constexpr TUiText txDeleteLinkTarget{u"Ziel entfernen", u"Delete target", u"Effacer lien"};
inline constexpr TUiText txNoLinkTargets{u"Es sind keine möglichen Ziele definiert.",
                                         u"There are no possible targets defined.",
                                         u"Il n´y a aucun lien possible de défini."};

// "Zeige Childs": the submenu's caption by the number of children.
inline constexpr TUiText txNoChilds{u"Keine Childs", u"No Childs", u"Pas des enfants"};
inline constexpr TUiText txOneChild{u"1 Child", u"1 Child", u"1 Enfant"};
// %1 the number of children.
inline constexpr TUiText txSomeChilds{u"%1 Childs", u"%1 Childs", u"%1 Enfants"};

// "Setze Parent".
inline constexpr TUiText txNoParentComponents{u"Keine Parent-Bauteile definiert",
                                              u"No parent-components defined",
                                              u"No parent-components defined"};
inline constexpr TUiText txDeleteParent{u"Enferne Parent", u"Delete parent", u"Delete parent"};

// Commands.
inline constexpr TUiText txCmdFollowLink{u"Link folgen", u"Follow link", u"Suivre le lien"};
inline constexpr TUiText txCmdParentChildColors{u"Parent/Child einfärben", u"Color parent/child",
                                                u"Colorer parent/enfant"};
