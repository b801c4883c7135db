// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Why a file could not be read, as its readers find it; each follows the message naming the
// file. Offsets count bytes from the start of the data read.

// %1: the bytes wanted, %2: the offset, %3: the size of the data.
inline constexpr TUiText txReadEndsEarly{
    u"die Daten enden zu früh (%1 Bytes verlangt an Position %2 von %3)",
    u"the data ends too early (%1 bytes wanted at offset %2 of %3)",
    u"les données se terminent trop tôt (%1 octets demandés à la position %2 sur %3)"};
// %1: the number of characters, %2: the offset.
inline constexpr TUiText txReadTextLength{u"ein Text gibt an Position %2 %1 Zeichen an",
                                          u"a text claims %1 characters at offset %2",
                                          u"un texte annonce %1 caractères à la position %2"};
inline constexpr TUiText txReadVariableLength{
    u"eine Benutzervariable gibt an Position %2 %1 Zeichen an",
    u"a user variable claims %1 characters at offset %2",
    u"une variable utilisateur annonce %1 caractères à la position %2"};

// %1: what is counted, one of the items below; %2: the count; %3: the offset.
inline constexpr TUiText txReadCountTooLarge{
    u"die Anzahl der %1 (%2) an Position %3 ist größer, als die Daten fassen",
    u"the %1 count %2 at offset %3 is more than the data holds",
    u"le nombre de %1 (%2) à la position %3 dépasse ce que contiennent les données"};
inline constexpr TUiText txReadItemPoints{u"Punkte", u"point", u"points"};
inline constexpr TUiText txReadItemElements{u"Elemente", u"element", u"éléments"};
inline constexpr TUiText txReadItemTextLines{u"Textzeilen", u"text line", u"lignes de texte"};
inline constexpr TUiText txReadItemPages{u"Blätter", u"page", u"pages"};
inline constexpr TUiText txReadItemUserVariables{u"Benutzervariablen", u"user variable",
                                                 u"variables utilisateur"};
inline constexpr TUiText txReadItemMagneticLines{u"Magnetlinien", u"magnetic line",
                                                 u"lignes magnétiques"};
inline constexpr TUiText txReadItemDescriptionChars{
    u"Zeichen der Beschreibung", u"description character", u"caractères de la description"};
inline constexpr TUiText txReadItemJpegBytes{u"JPEG-Bytes", u"JPEG byte", u"octets JPEG"};

// %1: the version text as read.
inline constexpr TUiText txReadVersionText{u"der Versionstext \"%1\" ist keine Zahl",
                                           u"the version text \"%1\" is not a number",
                                           u"le texte de version \"%1\" n´est pas un nombre"};
// %1: the offset.
inline constexpr TUiText txReadElementBeyond{
    u"das Element an Position %1 liegt außerhalb jeder Zeichnung",
    u"the element at offset %1 lies beyond any drawing",
    u"l´élément à la position %1 est hors de tout dessin"};
// %1: the kind code, %2: the offset.
inline constexpr TUiText txReadUnknownKind{u"unbekannte Elementart %1 an Position %2",
                                           u"unknown element kind %1 at offset %2",
                                           u"type d´élément inconnu %1 à la position %2"};
// %1: the deepest nesting allowed, %2: the offset.
inline constexpr TUiText txReadNested{
    u"Elementlisten sind an Position %2 tiefer als %1 Ebenen verschachtelt",
    u"element lists are nested more than %1 deep at offset %2",
    u"les listes d´éléments sont imbriquées sur plus de %1 niveaux à la position %2"};
// %1: the type code, %2: the offset.
inline constexpr TUiText txReadDimensionType{u"eine Bemaßung unbekannter Art %1 an Position %2",
                                             u"a dimension of unknown type %1 at offset %2",
                                             u"une cote de type inconnu %1 à la position %2"};

// Pictures. %1: the offset; %2: the bytes claimed.
inline constexpr TUiText txReadNotBmp{u"das Bild an Position %1 ist kein BMP",
                                      u"the picture at offset %1 is not a BMP",
                                      u"l´image à la position %1 n´est pas un BMP"};
inline constexpr TUiText txReadBmpClaims{u"das Bild an Position %1 gibt %2 Bytes an",
                                         u"the picture at offset %1 claims %2 bytes",
                                         u"l´image à la position %1 annonce %2 octets"};
// %1: the offset, %2: what is wrong with the data.
inline constexpr TUiText txReadPictureDamagedWhy{
    u"die Bilddaten an Position %1 sind beschädigt: %2",
    u"the picture data at offset %1 is damaged: %2",
    u"les données de l´image à la position %1 sont endommagées : %2"};

inline constexpr TUiText txReadNoMemory{u"sie braucht mehr Speicher, als vorhanden ist",
                                        u"it needs more memory than there is",
                                        u"il faut plus de mémoire qu´il n´y en a"};
