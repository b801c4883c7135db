// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of the element property dialogs and the drawing presets.

// Asked after a dialog that edited several elements, when the user changed something.
inline constexpr TUiText txApplyToAllSelected{
    u"Änderungen für alle markierten Elemente übernehmen?",
    u"Apply changes for all selected elements?",
    u"Appliquer les modifications pour tous les éléments sélectionnés?"};

// Shared by several dialogs.
inline constexpr TUiText txDefaultValues{u"&Defaultwerte", u"&Default", u"&Défaut"};
// Ends in a colon in each language, as the width label does, so it can stand before its field.
inline constexpr TUiText txColorLabel{u"Farbe:", u"Color:", u"Couleur:"};
inline constexpr TUiText txWidthLabel{u"Breite:", u"Width:", u"Epaisseur:"};
// Only German spells the word out; English and French write a digit and a hyphen.
inline constexpr TUiText txTwoColored{u"Zweifarbig", u"2-Colored", u"2-Couleurs"};
// A unit label in tenths of a millimetre, the same in every language.
inline constexpr TUiText txTenthMillimetres{u"[1/10 mm]", u"[1/10 mm]", u"[1/10 mm]"};
inline constexpr TUiText txBold{u"Fett", u"Bold", u"Gras"};
inline constexpr TUiText txItalic{u"Kursiv", u"Italic", u"Italique"};
// The sample reads the same in every language.
inline constexpr TUiText txFontSample{u"Abc", u"Abc", u"Abc"};
// Less and more form a pair; neither has a mnemonic in any language.
inline constexpr TUiText txLess{u"Weniger", u"Less", u"Moins"};
inline constexpr TUiText txMore{u"Mehr", u"More", u"Plus"};
// Has no mnemonic and no colon in any language.
inline constexpr TUiText txChooseColor{u"Farbe wählen", u"Choose color", u"Choisir la couleur"};

// The line dialog.
inline constexpr TUiText txLineDialogCaption{u"Linieneigenschaften", u"Line properties",
                                             u"Propriétés ligne"};
// Group heading of the line dialog; the arrow size choices that follow are small, medium and
// large.
inline constexpr TUiText txLineGroup{u"Linie", u"Line", u"Ligne"};
inline constexpr TUiText txArrowSize{u"Pfeilgröße:", u"Arrow size:", u"Taille flèche:"};
inline constexpr TUiText txArrowSmall{u"Klein", u"Small", u"Petite"};
inline constexpr TUiText txArrowMedium{u"Mittel", u"Medium", u"Moyenne"};
inline constexpr TUiText txArrowLarge{u"Gross", u"Large", u"Grande"};
// The three hints name the line's start, style and end, in that order.
inline constexpr TUiText txLineStartHint{u"Linienanfang", u"Line start", u"Début de ligne"};
inline constexpr TUiText txLineStyleHint{u"Linienstil", u"Line style", u"Style de ligne"};
inline constexpr TUiText txLineEndHint{u"Linienende", u"Line end", u"Fin de ligne"};

// The outline-and-fill dialog.
inline constexpr TUiText txOutlineFillCaption{u"Umriss und Füllung", u"Pen and brush",
                                              u"Stylo et pinceau"};
// The English and French forms put the outline in parentheses after pen, where German uses one
// word.
inline constexpr TUiText txOutlineGroup{u"Umrisslinie", u"Pen (Outline)", u"Stylo (Contour)"};
inline constexpr TUiText txOutlineStyle{u"Stil:", u"Style:", u"Stylo:"};
// Only German has a mnemonic for turning the outline off, as for the fill below.
inline constexpr TUiText txNoOutline{u"kein &Umriss", u"No outline", u"Aucun contour"};
inline constexpr TUiText txFillGroup{u"Füllung", u"Brush (Fill)", u"Pinceau (Remplir)"};
inline constexpr TUiText txFillStyle{u"Stil:", u"Style:", u"Style:"};
inline constexpr TUiText txNoFill{u"keine &Füllung", u"No fill", u"Aucun remplissage"};
// The French form shortens preview with a trailing dot.
inline constexpr TUiText txPreviewGroup{u"Vorschau", u"Preview", u"Pré-visu."};

// The text dialog.
inline constexpr TUiText txTextDialogCaption{u"Texteigenschaften", u"Label properties",
                                             u"Propriété texte"};
inline constexpr TUiText txTextGroup{u"Text", u"Text", u"Texte"};
// Ends in a colon in every language, as a label before the height value.
inline constexpr TUiText txTextHeight{u"Höhe:", u"Height:", u"Hauteur:"};
// The text dialog's alignment words are longer in English and French than the text-rectangle
// dialog's further down, such as "Left justified" here against plain "Left" there.
inline constexpr TUiText txAlignLeft{u"Linksbündig", u"Left justified", u"Aligner à gauche"};
inline constexpr TUiText txAlignCentre{u"Zentriert", u"Center", u"Centrer"};
inline constexpr TUiText txAlignRight{u"Rechtsbündig", u"Right justified", u"Aligner à droite"};
inline constexpr TUiText txExternalLinkGroup{u"Externer Link", u"External link", u"Lien externe"};
inline constexpr TUiText txLinkFile{u"Datei...", u"File...", u"Fichier..."};
// The pattern (*) matches any file name and is the same in each language.
inline constexpr TUiText txLinkFileFilter{u"Alle Dateien (*)", u"All files (*)",
                                          u"Tous les fichiers (*)"};
inline constexpr TUiText txInternalLinkGroup{u"Interner Link", u"Internal link", u"Lien interne"};
inline constexpr TUiText txLinkTargetBox{u"Als Ziel freigeben", u"Available as target",
                                         u"Actif comme cible"};
// Ends in dots in each language, like the file button of the external link.
inline constexpr TUiText txChooseTarget{u"Ziel bestimmen...", u"Select target..",
                                        u"Sélectionner cible.."};

// The text-rectangle dialog.
inline constexpr TUiText txTextRectCaption{u"Mengentext", u"Textrect", u"Texte-Long"};
// German and English both use the word Font; French writes Fonte, as the contact dialog's font
// button does.
inline constexpr TUiText txFontGroup{u"Font", u"Font", u"Fonte"};
inline constexpr TUiText txTextHeightGroup{u"Texthöhe", u"Height", u"Hauteur"};
inline constexpr TUiText txAlignmentGroup{u"Ausrichtung", u"Alignment", u"Alignement"};
// In English and French these alignment words are shorter than the text dialog's; German uses the
// same words as there.
inline constexpr TUiText txRectAlignLeft{u"Linksbündig", u"Left", u"Gauche"};
inline constexpr TUiText txRectAlignCentre{u"Zentriert", u"Center", u"Centrer"};
inline constexpr TUiText txRectAlignRight{u"Rechtsbündig", u"Right", u"Droite"};

// The contact dialog.
inline constexpr TUiText txContactCaption{u"Kontakt", u"Contact", u"Contact"};
// German heads the group with Bezeichnung, where English and French say Properties.
inline constexpr TUiText txContactGroup{u"Bezeichnung", u"Properties", u"Propriétés"};
inline constexpr TUiText txContactName{u"Name:", u"Name:", u"Nom:"};
inline constexpr TUiText txContactText{u"Text:", u"Text:", u"Texte:"};
// The font button ends in an ellipsis and has a mnemonic in every language.
inline constexpr TUiText txContactFont{u"&Schrift...", u"&Font...", u"&Fonte..."};

// The target menu of the text dialog.
inline constexpr TUiText txDeleteTarget{u"Ziel entfernen", u"Delete target", u"Effacer lien"};
// A full sentence with no placeholder, in each language.
inline constexpr TUiText txNoTargets{u"Es sind keine möglichen Ziele definiert.",
                                     u"There are no possible targets defined.",
                                     u"Il n´y a aucun lien possible de défini."};

// The dimension dialog.
inline constexpr TUiText txDimensionCaption{u"Bemassung", u"Dimension", u"Dimension"};
// The dimension texts from diameter to auto have no colon; the arrow labels and the decimal-places
// label after them do.
inline constexpr TUiText txDimDiameter{u"Durchmesser", u"Diameter", u"Diamètre"};
inline constexpr TUiText txDimPrefix{u"Präfix", u"Prefix", u"Préfixe"};
inline constexpr TUiText txDimValue{u"Wert", u"Value", u"Valeur"};
inline constexpr TUiText txDimSuffix{u"Suffix", u"Suffix", u"Suffixe"};
inline constexpr TUiText txDimTolerances{u"Toleranzen", u"Tolerances", u"Tolérances"};
// Auto is the same word in all three languages.
inline constexpr TUiText txDimAuto{u"Auto", u"Auto", u"Auto"};
inline constexpr TUiText txDimArrowAngle{u"Pfeilwinkel:", u"Arrow angle:", u"Angle de flèche:"};
inline constexpr TUiText txDimArrowLength{u"Pfeillänge:", u"Arrow length:", u"Longueur de flèche:"};
inline constexpr TUiText txDimDecimals{u"Nachkommastellen:", u"Decimal places:", u"Décimales:"};
// Only German spells out "point instead of comma"; English and French name just the decimal point.
inline constexpr TUiText txDimDecimalPoint{u"Dezimalpunkt statt Komma", u"Decimal point",
                                           u"Point décimal"};
// The three colour labels name the extension lines, the dimension line and the text, each ending
// in a colon.
inline constexpr TUiText txDimExtensionColor{u"Hilfslinien:", u"Extension lines:",
                                             u"Lignes d'attache:"};
inline constexpr TUiText txDimLineColor{u"Maßlinie:", u"Dimension line:", u"Ligne de cote:"};
inline constexpr TUiText txDimTextColor{u"Text:", u"Text:", u"Texte:"};
