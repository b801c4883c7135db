// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of the text variables: the user-variable messages and the extended text entry.

// Asked when a file brings a user variable the document already has with another value.
// %1: the variable's name, %2: the new value. The quotation marks belong to the text.
inline constexpr TUiText txAskReplaceVariable{
    u"Die Variable \"%1\" ist bereits definiert.\nSoll der neue Inhalt \"%2\" übernommen werden?",
    u"The variable \"%1\" is already defined.\nReplace with the new content \"%2\" ?",
    u"La variable \"%1\" est déjà définie.\nRemplacer avec la nouvelle valeur \"%2\" ?"};

// Told for every pair of user variables with the same name. %1: the name.
inline constexpr TUiText txVariableDefinedTwice{
    u"Die Variable \"%1\" ist doppelt definiert.\nDoppelte Definitionen sind nicht erlaubt.\n"
    u"Entfernen Sie bitte eine der Variablen oder benennen Sie diese um.",
    u"The variable \"%1\" is defined twice.\nMultiple definitions are not allowed.\n"
    u"Please delete or rename the variable.",
    u"La variable \"%1\" est définie deux fois.\nLes définitions multiples ne sont pas permises.\n"
    u"Effacez ou renommez la variable s´il vous plaît."};

// The extended text entry.
inline constexpr TUiText txExtendedTextTitle{u"Erweiterte Texteingabe", u"Extended text edit",
                                             u"Editer texte étendu"};
inline constexpr TUiText txInsertFixedVariable{u"Feste Variable einfügen", u"Insert fixed variable",
                                               u"Insérer variable fixe"};
inline constexpr TUiText txInsertUserVariable{
    u"Anwender-Variable einfügen", u"Insert user variable", u"Insérer variable utilisateur"};
inline constexpr TUiText txInsertTextConstant{u"Textkonstante einfügen", u"Insert text constant...",
                                              u"Insérer constante texte..."};
inline constexpr TUiText txDefineVariables{u"Definieren...", u"Define...", u"Définir..."};
inline constexpr TUiText txNoUserVariables{u"Es sind keine Anwender-Variablen definiert.",
                                           u"There are no user variables defined.",
                                           u"Il n´y a aucune variable de définie."};
inline constexpr TUiText txNoTextConstants{u"Es sind keine Textkonstanten definiert.",
                                           u"There are no text constants defined.",
                                           u"Il n´y a aucune constante Texte de définie."};
