// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Making components, their properties dialog, the component editor and the fonts of their
// labels ("Beschriftung").

// Commands of the menu "Bauteil".
inline constexpr TUiText txCmdCreateComponent{u"&Bauteil aus Markierung erstellen...",
                                              u"&Create component from selection...",
                                              u"&Créer composant à partir de la sélection..."};
// The command that opens the label-font dialog whose texts are the txInscription group at the end
// of this file; its German caption is the "Beschriftung..." that group's heading names.
inline constexpr TUiText txCmdInscription{u"Beschriftung...", u"Inscription...", u"Inscription..."};

// The properties dialog.
inline constexpr TUiText txComponentDlgCaption{u"Bauteil-Eigenschaften", u"Component properties",
                                               u"Propriétés composant"};
// Same words as txInscriptionIdentifier, but a separate constant, so either dialog's label can be
// reworded without touching the other.
inline constexpr TUiText txComponentIdentifier{u"Bezeichner", u"Identifier", u"Identificateur"};
// German uses the same "&sichtbar" here and in txComponentShowValue, so both boxes share the
// access key s; English splits them as V&isible here and &Visible there, with keys i and v.
inline constexpr TUiText txComponentShowIdentifier{u"&sichtbar", u"V&isible", u"V&isible"};
inline constexpr TUiText txComponentAutoNumber{u"automatisch &Nummerieren", u"Automatic &numbering",
                                               u"Numérotation automatique"};
// German says only "Wert", while English and French name both type and value, as
// txComponentAskValue does too.
inline constexpr TUiText txComponentValue{u"Wert", u"Type/Value", u"Type/Valeur"};
inline constexpr TUiText txComponentShowValue{u"&sichtbar", u"&Visible", u"&Visible"};
inline constexpr TUiText txComponentAskValue{u"beim &Reinziehen nachfragen", u"&Request type/value",
                                             u"&Rechercher type/valeur"};
// "Parent" and "Childs" stay untranslated here, as in txPageMenuAssignParent and
// txPageMenuShowChilds, so the same terms meet the user in the dialog and in the page menu.
inline constexpr TUiText txComponentAcceptsChildren{
    u"Parent (akzeptiere Childs)", u"Parent (accept childs)", u"Parent (accept enfants)"};
inline constexpr TUiText txComponentInPartsList{u"Bauteil in &Stückliste aufnehmen",
                                                u"&Add to components list",
                                                u"&Ajouter à la liste de composants"};
// Ends in a colon, as a label placed before a field of its own, like txComponentLibraryCaption and
// txInscriptionHeight.
inline constexpr TUiText txComponentPartsListText{u"Zusatztext für Stückliste:",
                                                  u"Additional text for component list:",
                                                  u"Texte additionnel liste composants:"};
inline constexpr TUiText txComponentLibraryCaption{u"Unterschrift in der Bibliothek:",
                                                   u"Description for library:",
                                                   u"Description pour librairie:"};
// The ellipsis marks that the button opens another window, the component editor whose texts follow
// below.
inline constexpr TUiText txComponentEditorButton{u"&Editor...", u"&Editor...", u"Editeur..."};
inline constexpr TUiText txComponentContacts{u"Kontakte", u"Contacts", u"Contacts"};
inline constexpr TUiText txComponentContactName{u"Name", u"Name", u"Nom"};
inline constexpr TUiText txComponentContactText{u"Text", u"Text", u"Texte"};
inline constexpr TUiText txComponentEditCell{u"Edit...", u"Edit...", u"Editer..."};
inline constexpr TUiText txComponentClipboard{u"Zwischenablage", u"Clipboard", u"Presse-papiers"};
inline constexpr TUiText txComponentContactsCopied{
    u"Die Kontaktdaten wurden in die Zwischenablage kopiert",
    u"The contact data is now in the clipboard",
    u"Les données du contact sont maintenant dans le presse-papiers"};
// Holds no %1, so unlike the texts with placeholders it needs no argument before it is shown.
inline constexpr TUiText txComponentApplyToAll{
    u"Änderungen für alle markierten Elemente übernehmen?",
    u"Apply changes for all selected elements?",
    u"Appliquer les modifications pour tous les éléments sélectionnés?"};

// The component editor.
inline constexpr TUiText txComponentEditorCaption{u"Bauteileditor", u"Component editor",
                                                  u"Editeur composants"};
// The menu caption, with access key B, C or E by language; txComponentEditorCaption is the window
// title and has none.
inline constexpr TUiText txMenuComponentEditor{u"&Bauteileditor", u"&Component editor",
                                               u"&Editeur composants"};
inline constexpr TUiText txCmdEditorSaveAndClose{u"Speichern und &Beenden", u"&Save and Close",
                                                 u"&Sauvegarder et Fermer"};
inline constexpr TUiText txCmdEditorCancel{u"&Abbrechen", u"&Cancel", u"&Annuler"};
// Hints of the editor's OK and cancel commands; OK is the same word in all three languages.
inline constexpr TUiText txHintEditorOk{u"OK", u"OK", u"OK"};
inline constexpr TUiText txHintEditorCancel{u"Abbruch", u"Cancel", u"Annuler"};
inline constexpr TUiText txEditorContactTool{u"Kontakt", u"Contact", u"Contact"};
inline constexpr TUiText txEditorSaveChanges{u"Änderungen speichern?", u"Save changes?",
                                             u"Sauvegarder changements ?"};
// A new contact is named by this letter and its number: K0, K1 ... (C0 in English and French).
inline constexpr TUiText txEditorContactPrefix{u"K", u"C", u"C"};
// What stands for the identifier and the value while the component is edited.
inline constexpr TUiText txIdentifierPlaceholder{u"[Bez]", u"[ID]", u"[ID]"};
// Paired with txIdentifierPlaceholder: both put the word in square brackets and are translated, so
// the placeholder shown follows the chosen language.
inline constexpr TUiText txValuePlaceholder{u"[Wert]", u"[Value]", u"[Valeur]"};

// The fonts of the labels ("Beschriftung...").
inline constexpr TUiText txInscriptionCaption{u"Bauteilbeschriftung", u"Inscription",
                                              u"Inscription"};
inline constexpr TUiText txInscriptionIdentifier{u"Bezeichner", u"Identifier", u"Identificateur"};
inline constexpr TUiText txInscriptionValue{u"Wert", u"Value", u"Valeur"};
inline constexpr TUiText txInscriptionContact{u"Kontakt", u"Contact", u"Contact"};
inline constexpr TUiText txInscriptionHeight{u"Höhe:", u"Height:", u"Hauteur:"};
// Only the German caption has an access key; the ellipsis marks that it opens a font choice.
inline constexpr TUiText txInscriptionFont{u"&Schriftart...", u"Font...", u"Fonte..."};
// Heading over the three scopes that follow, from widest to narrowest: whole project, current
// page, selected components.
inline constexpr TUiText txInscriptionApplyTo{u"Anwenden auf", u"Apply to", u"Appliquer à"};
inline constexpr TUiText txInscriptionWholeProject{u"Gesamtes Projekt", u"Whole project",
                                                   u"Tout le projet"};
inline constexpr TUiText txInscriptionCurrentPage{u"Aktuelle Seite", u"Current site",
                                                  u"Site courant"};
inline constexpr TUiText txInscriptionSelected{u"Markierte Bauteile", u"Selected components",
                                               u"Composants sélectionnés"};
