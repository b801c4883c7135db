// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// Texts of the library folders page of the settings and of the library management dialog.

inline constexpr TUiText txLibFolderName{u"Name:", u"Name:", u"Nom:"};
inline constexpr TUiText txLibFolderPath{u"Ordner:", u"Directory:", u"Répertoire:"};
inline constexpr TUiText txLibFolderNew{u"&Neu", u"New", u"Nouveau"};
inline constexpr TUiText txLibFolderDelete{u"&Löschen", u"Delete", u"Effacer"};
inline constexpr TUiText txLibFolderSelect{u"&Auswählen", u"Select", u"Sélectionner"};
inline constexpr TUiText txLibFolderManage{u"&Verwalten...", u"Manage...", u"Administration..."};
inline constexpr TUiText txLibFolderUp{u"Nach &oben", u"Move &up", u"Monter"};
inline constexpr TUiText txLibFolderDown{u"Nach &unten", u"Move &down", u"Descendre"};
// The name of a record just added.
inline constexpr TUiText txLibFolderNewName{u"Neu", u"New", u"Nouveau"};
inline constexpr TUiText txLibChooseFolder{
    u"Wählen Sie einen Ordner mit Bibliotheks-Dateien (*.lib):",
    u"Select a directory with library files (*.lib):",
    u"Sélectionner un répertoire avec des librairies (*.lib):"};
// %1: the record's name.
inline constexpr TUiText txLibAskRemoveFolder{u"Eintrag \"%1\" wirklich entfernen?",
                                              u"Delete entry \"%1\" ?", u"Effacer saisie \"%1\" ?"};
// After the name of a record whose folder is not there or cannot be read.
inline constexpr TUiText txLibFolderMissingMark{u" (fehlt)", u" (missing)", u" (manquant)"};
inline constexpr TUiText txLibFolderUnreadableMark{u" (nicht lesbar)", u" (not readable)",
                                                   u" (illisible)"};

// The management dialog.
inline constexpr TUiText txLibManageTitle{u"Bibliotheken verwalten", u"Manage libraries",
                                          u"Administration librairies"};
inline constexpr TUiText txLibManagePane1{u"Bibliothek 1", u"Library 1", u"Librairie 1"};
inline constexpr TUiText txLibManagePane2{u"Bibliothek 2", u"Library 2", u"Librairie 2"};
inline constexpr TUiText txLibManagePageColumn{u"Seite", u"Page", u"Page"};
inline constexpr TUiText txLibManageFileColumn{u"Datei", u"File", u"Fichier"};
inline constexpr TUiText txLibManageDelete{u"Löschen", u"Delete", u"Effacer"};
inline constexpr TUiText txLibManageCopy{u"Kopieren", u"Copy", u"Copier"};
inline constexpr TUiText txLibManageMove{u"Verschieben", u"Move", u"Déplacer"};
inline constexpr TUiText txLibManageClose{u"&Schliessen", u"&Close", u"&Fermer"};
// %1: the folder of a pane that is not there or cannot be read.
inline constexpr TUiText txLibManageFolderMissing{u"Ordner fehlt: %1", u"Folder missing: %1",
                                                  u"Répertoire manquant : %1"};
inline constexpr TUiText txLibManageFolderUnreadable{
    u"Ordner nicht lesbar: %1", u"Folder not readable: %1", u"Répertoire illisible : %1"};
// %1: the full path of the file.
inline constexpr TUiText txLibAskDeleteFile{u"Datei \"%1\" wirklich löschen?",
                                            u"Delete file \"%1\" ?", u"Effacer \"%1\" ?"};
// %1: the file, %2: the folder it was to go to, %3: what went wrong.
inline constexpr TUiText txLibCopyFailed{
    u"Die Datei \"%1\" konnte nicht nach \"%2\" kopiert werden.\n%3",
    u"The file \"%1\" could not be copied to \"%2\".\n%3",
    u"Le fichier \"%1\" n´a pas pu être copié dans \"%2\".\n%3"};
// %1: the file that stays beside its copy %2, %3: what went wrong.
inline constexpr TUiText txLibMoveNotRemoved{
    u"Die Datei \"%1\" wurde nach \"%2\" kopiert, konnte aber nicht entfernt werden.\n%3",
    u"The file \"%1\" was copied to \"%2\" but could not be removed.\n%3",
    u"Le fichier \"%1\" a été copié dans \"%2\" mais n´a pas pu être effacé.\n%3"};
