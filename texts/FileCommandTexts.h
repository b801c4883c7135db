// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UiText.h"

// The commands of the menu "Datei" that work on the document as a whole, their file dialogs
// and what they tell the user.

// Menu captions.
inline constexpr TUiText txCmdNew{u"&Neu", u"&New", u"&Nouveau"};
inline constexpr TUiText txCmdOpen{u"&Öffnen...", u"&Open...", u"&Ouvrir..."};
inline constexpr TUiText txCmdSave{u"&Speichern", u"&Save", u"&Enregistrer"};
inline constexpr TUiText txCmdSaveAs{u"Speichern &unter...", u"Save &as...",
                                     u"Enregistrer &sous..."};
inline constexpr TUiText txMenuTemplate{u"Vorlage", u"Template...", u"Modèle..."};
inline constexpr TUiText txCmdNewFromTemplate{u"Neu von Vorlage", u"New from template...",
                                              u"Nouveau depuis modèle..."};
inline constexpr TUiText txCmdSaveAsTemplate{u"Als Vorlage Speichern...", u"Save as template...",
                                             u"Enregistrer comme modèle..."};
inline constexpr TUiText txCmdExploreTemplates{u"Explorer...", u"Explorer...", u"Explorateur..."};
inline constexpr TUiText txCmdImportPicture{u"Bild einfügen...", u"Import picture...",
                                            u"Importer une image..."};

// Tool-bar hints: the command and, in German, its shortcut.
inline constexpr TUiText txHintNew{u"Neu [Strg-N]", u"New", u"Nouveau"};
inline constexpr TUiText txHintOpen{u"Öffnen [Strg-O]", u"Open", u"Ouvrir"};
inline constexpr TUiText txHintSave{u"Speichern [Strg-S]", u"Save", u"Enregistrer"};

// File dialog filters: pairs of a description and its patterns, separated by vertical bars.
inline constexpr TUiText txOpenDocumentFilter{
    u"Alle Schaltpläne (*.vlt*)|*.vlt*|Nur 7.0 Schaltpläne (*.vlt7)|*.vlt7|"
    u"Nur alte Schaltpläne (*.vlt)|*.vlt",
    u"All circuit diagrams (*.vlt*)|*.vlt*|Only 7.0 circuit diagrams (*.vlt7)|*.vlt7|"
    u"Only old circuit diagrams (*.vlt)|*.vlt",
    u"Tout schémas (*.vlt*)|*.vlt*|Seuls les 7.0 schémas (*.vlt7)|*.vlt7|"
    u"Seuls les anciens schémas (*.vlt)|*.vlt"};
inline constexpr TUiText txSaveDocumentPairs{u"Schaltpläne (*.vlt*)|*.vlt7;*.vlt*",
                                             u"Circuit diagrams (*.vlt7)|*.vlt7",
                                             u"Schémas (*.vlt7)|*.vlt7"};
inline constexpr TUiText txPictureFilter{
    u"Bitmaps (*.BMP;*.JPG;*.PNG;*.GIF)|*.BMP;*.JPG;*.JPEG;*.PNG;*.GIF",
    u"Bitmaps (*.BMP;*.JPG;*.PNG;*.GIF)|*.BMP;*.JPG;*.JPEG;*.PNG;*.GIF",
    u"Bitmaps (*.BMP;*.JPG;*.PNG;*.GIF)|*.BMP;*.JPG;*.JPEG;*.PNG;*.GIF"};

// A picture file that is not a picture, or too large to take.
inline constexpr TUiText txPictureCannotLoad{u"Die Bitmap kann nicht eingelesen werden.",
                                             u"Error while loading the bitmap.",
                                             u"Error while loading the bitmap."};

// Saving a document of the earlier format moves its file to the current extension; a file
// of that name that is there already is not replaced unasked. %1: that file's full path.
inline constexpr TUiText txReplaceCurrentFormatFile{
    u"Die Datei \"%1\" existiert bereits. Soll sie ersetzt werden?",
    u"The file \"%1\" already exists. Do you want to replace it?",
    u"Le fichier \"%1\" existe déjà. Voulez-vous le remplacer ?"};

// The automatic backup could not be written; said once in the status bar, not in a box
// every few minutes. %1: the backup's full path.
inline constexpr TUiText txBackupFailed{
    u"Die automatische Sicherung \"%1\" kann nicht geschrieben werden.",
    u"The automatic backup \"%1\" can not be written.",
    u"La sauvegarde automatique \"%1\" n´a pas pu être écrite."};
